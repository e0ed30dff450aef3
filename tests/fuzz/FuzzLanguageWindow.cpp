// A language pack on fuzzed contents, loaded the way the program loads one
// (LangLoadFile): the texts are applied to the main window, or the built-in
// English texts take over.
//
// Findings besides crashes and sanitizer reports: a pack that parses but is
// not made current, or one that does not parse but is; the invalid-pack
// message shown for another outcome than a pack of another format.
#include "platform/SettingsStore.h"
#include "tests/fuzz/FuzzMainWindow.h"
#include "texts/LanguagePack.h"
#include "texts/TextCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MainWindow& window = fuzz::MainWindow::Get();
    const QString pack = window.PatientFolder() + "Pack.txt";
    fuzz::PutFile(pack, data, size);
    window.ClearMessages();

    window.Form().LangLoadFile(pack);

    const PackResult parsed =
        ParseLanguagePack(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const bool loaded = parsed.Outcome == PackOutcome::Loaded;
    const QString chosen = SettingsStore::GetText(QStringLiteral("LangFilePath"));
    fuzz::Check(loaded ? chosen == pack : chosen == QStringLiteral("English"), "the pack chosen is not the one read");
    fuzz::Check(!window.Messages().empty() == ShowsInvalidPackMessage(parsed.Outcome),
                "the invalid-pack message does not match the outcome");
    return 0;
}

// libFuzzer target for the language-pack parser: any bytes must parse
// without a fault, and a pack that loads must come back unchanged when its
// texts are written as a pack and read again.
#include "texts/LanguagePack.h"

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool SameTexts(const TextCollection& a, const TextCollection& b) {
    if (a.Count() != b.Count()) return false;
    for (qsizetype i = 0; i < a.Count(); ++i) {
        if (a.Entries()[i].Key != b.Entries()[i].Key || a.Entries()[i].Text != b.Entries()[i].Text) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PackResult result = ParseLanguagePack(bytes);
    if (result.Outcome != PackOutcome::Loaded) {
        Check(result.Texts.Count() == 0);
        return 0;
    }
    for (const TextCollection::Entry& entry : result.Texts.Entries()) {
        Check(entry.Key.startsWith(u'x'));
        Check(!entry.Key.contains(QLatin1String("::")));
        Check(!entry.Text.contains(u'\r') && !entry.Text.contains(u'\n'));
    }
    const PackResult again = ParseLanguagePack(LanguagePackBytes(result.Texts));
    Check(again.Outcome == PackOutcome::Loaded);
    Check(SameTexts(result.Texts, again.Texts));
    return 0;
}

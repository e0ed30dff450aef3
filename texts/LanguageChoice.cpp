/*
 * Switches the current texts in colLangText between the built-in English set and a parsed language
 * pack, and records the choice under LangFilePath. UseLanguagePack falls back to UseBuiltInEnglish
 * on any outcome other than Loaded, so a failed pack leaves the setting at "English". The
 * remaining functions build the chooser's entries from the ".txt" files of a folder.
 */
#include "texts/LanguageChoice.h"

#include "platform/FileNames.h"
#include "platform/ListOrder.h"
#include "platform/SettingsStore.h"
#include "texts/BuiltInEnglish.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

void UseBuiltInEnglish() {
    SettingsStore::SaveText(kLangFilePathKey, kEnglishLanguage);
    colLangText.Replace(BuiltInEnglishTexts(), TextSource::BuiltInEnglish);
}

PackOutcome UseLanguagePack(const QString& path) {
    PackResult pack = ReadLanguagePack(path);
    if (pack.Outcome != PackOutcome::Loaded) {
        UseBuiltInEnglish();
        return pack.Outcome;
    }
    colLangText.Replace(std::move(pack.Texts), TextSource::LanguagePack);
    // The path is saved only after the pack's texts are current, and exactly as the caller passed
    // it.
    SettingsStore::SaveText(kLangFilePathKey, path);
    return PackOutcome::Loaded;
}

QString LanguageFolder(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("Lang")); }

QList<LanguagePackFile> ListLanguagePacks(const QString& folder) {
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    // Files only: no folders, no pipes or devices (the "system" entries), no
    // hidden files. The pattern matches ".txt" in any letter case.
    QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::NoSort);
    SortInListOrder(names);
    QList<LanguagePackFile> packs;
    for (const QString& name : std::as_const(names)) packs.append({name, dir.filePath(name)});
    return packs;
}

QList<LanguageChoice> LanguageChoices(const QList<LanguagePackFile>& packs) {
    // The built-in English entry always comes first, with an empty PackPath, so row 0 of the
    // chooser means the built-in texts.
    QList<LanguageChoice> choices{{kEnglishLanguage, QString()}};
    for (const LanguagePackFile& pack : packs) {
        // The comparison is case-sensitive, so a file named "english.txt" still gets an entry of
        // its own.
        if (pack.FileName == QLatin1String("English.txt")) continue;
        choices.append({NameWithoutExtension(pack.FileName), pack.Path});
    }
    return choices;
}

bool IsSerbianLanguage(const QString& langFilePath) {
    return QFileInfo(langFilePath).fileName().contains(QLatin1String("srpski"), Qt::CaseInsensitive);
}

// Choosing the language: the built-in English texts or a language pack from
// the program's "Lang" folder. The choice is remembered in the setting
// LangFilePath: "English", or the path of the pack that was loaded last.
#pragma once

#include "texts/LanguagePack.h"

#include <QList>
#include <QString>

// Missing or empty: no language chosen yet, so start-up offers the chooser.
inline const QString kLangFilePathKey = QStringLiteral("LangFilePath");
inline const QString kEnglishLanguage = QStringLiteral("English");

// Makes the built-in English texts current and saves LangFilePath "English".
// Applying them to the windows is the caller's part.
void UseBuiltInEnglish();

// Makes the pack at path current and saves LangFilePath = path exactly as
// given. A pack that cannot be used leaves the built-in English texts
// current instead (and LangFilePath "English", so it is not tried again at
// the next start). Returns what happened; the caller shows
// kInvalidPackMessage when ShowsInvalidPackMessage(outcome).
PackOutcome UseLanguagePack(const QString& path);

// The language folder of a program folder.
QString LanguageFolder(const QString& programFolder);

struct LanguagePackFile {
    QString FileName;  // as the file system has it, e.g. "Deutsch.txt"
    QString Path;      // the file's real path, to load it by
};

// The packs of a folder: its ordinary files whose names end in ".txt" in any
// letter case, hidden ones (names starting with ".") left out, in the order
// of a sorted file list (ignoring case). Empty when the folder is missing.
QList<LanguagePackFile> ListLanguagePacks(const QString& folder);

struct LanguageChoice {
    QString Name;      // as the chooser shows it
    QString PackPath;  // empty for the built-in English texts
};

// The chooser's entries for the listed packs: "English" (the built-in texts)
// first, then every pack by its name less the last four characters, except
// a file named exactly "English.txt", which the first entry stands for.
QList<LanguageChoice> LanguageChoices(const QList<LanguagePackFile>& packs);

// True when the Serbian help and credits go with the chosen language: the
// pack's file name (not its folder) contains "srpski" in any letter case.
bool IsSerbianLanguage(const QString& langFilePath);

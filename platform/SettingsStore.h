// The per-user settings store: application "Vantorel", section "Settings",
// every value kept as text. Booleans are written as "True"/"False"; reading
// accepts any letter case. A missing key, or a value that does not parse as
// the reader's type, gives the reader's default. Every save writes the file;
// when it cannot be written the failure teller is called once, and again
// only after a save that was written.
#pragma once

#include <QString>

#include <functional>

namespace SettingsStore {

QString GetText(const QString& key, const QString& defaultValue = QString());
bool GetBool(const QString& key, bool defaultValue);
// Integers are read from decimal text (a fraction is rounded to nearest,
// ties to even); anything else gives the default.
int GetInt(const QString& key, int defaultValue);
double GetDouble(const QString& key, double defaultValue);

void SaveText(const QString& key, const QString& value);
void SaveBool(const QString& key, bool value);
void SaveInt(const QString& key, int value);
// Written as plain decimal text with "." (never locale formatted).
void SaveDouble(const QString& key, double value);

// Called with the settings file's path when it could not be written; returns
// the teller it replaces.
using FailureTeller = std::function<void(const QString& path)>;
FailureTeller SetFailureTeller(FailureTeller teller);

// The text a Boolean is stored as.
inline QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Parses a stored Boolean text; nullopt-like: returns false through ok when
// the text is neither "true" nor "false" in any case.
bool ParseBool(const QString& text, bool* ok);

}  // namespace SettingsStore

#include "platform/SettingsStore.h"

#include "platform/Numbers.h"

#include <QSettings>

namespace {

QSettings& Store() {
    // One store for the run; QSettings writes changes back on its own.
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantorel"));
    return settings;
}

QString KeyPath(const QString& key) { return QStringLiteral("Settings/") + key; }

}  // namespace

namespace SettingsStore {

QString GetText(const QString& key, const QString& defaultValue) {
    const QVariant value = Store().value(KeyPath(key));
    if (!value.isValid()) return defaultValue;
    return value.toString();
}

bool ParseBool(const QString& text, bool* ok) {
    const QString t = text.trimmed().toLower();
    *ok = (t == QLatin1String("true") || t == QLatin1String("false"));
    return t == QLatin1String("true");
}

bool GetBool(const QString& key, bool defaultValue) {
    bool ok = false;
    const bool value = ParseBool(GetText(key), &ok);
    return ok ? value : defaultValue;
}

double GetDouble(const QString& key, double defaultValue) {
    const std::optional<double> value = Numbers::ParseDouble(GetText(key).trimmed().toStdString());
    return value ? *value : defaultValue;
}

int GetInt(const QString& key, int defaultValue) {
    const std::optional<double> value = Numbers::ParseDouble(GetText(key).trimmed().toStdString());
    if (!value) return defaultValue;
    return Numbers::SaturateToInt32(Numbers::RoundHalfEven(*value));
}

void SaveText(const QString& key, const QString& value) {
    Store().setValue(KeyPath(key), value);
    Store().sync();
}

void SaveBool(const QString& key, bool value) { SaveText(key, BoolText(value)); }

void SaveInt(const QString& key, int value) { SaveText(key, QString::number(value)); }

void SaveDouble(const QString& key, double value) {
    SaveText(key, QString::fromStdString(Numbers::FormatDouble(value)));
}

}  // namespace SettingsStore

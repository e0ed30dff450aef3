#include "platform/SettingsStore.h"

#include "platform/Numbers.h"

#include <QSettings>

#include <memory>
#include <utility>

namespace {

std::unique_ptr<QSettings> NewStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantorel"));
}

std::unique_ptr<QSettings>& StoreHolder() {
    static std::unique_ptr<QSettings> settings = NewStore();
    return settings;
}

QSettings& Store() { return *StoreHolder(); }

bool failureTold = false;  // since the last save that was written

SettingsStore::FailureTeller& Teller() {
    static SettingsStore::FailureTeller teller;
    return teller;
}

// Writes the store's changes to its file. A store keeps the first error it
// met for good, so after a failure it is replaced by a new one (changes not
// yet written are held for the file by Qt while any store of it is open, so
// the new one is made before the old one goes): the next save then shows
// whether the file can be written again.
void WriteStore() {
    QSettings& store = Store();
    store.sync();
    if (store.status() == QSettings::NoError) {
        failureTold = false;
        return;
    }
    const QString path = store.fileName();
    StoreHolder() = NewStore();
    if (failureTold || !Teller()) return;
    failureTold = true;
    Teller()(path);
}

QString KeyPath(const QString& key) { return QStringLiteral("Settings/") + key; }

}  // namespace

namespace SettingsStore {

FailureTeller SetFailureTeller(FailureTeller teller) { return std::exchange(Teller(), std::move(teller)); }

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
    WriteStore();
}

void SaveBool(const QString& key, bool value) { SaveText(key, BoolText(value)); }

void SaveInt(const QString& key, int value) { SaveText(key, QString::number(value)); }

void SaveDouble(const QString& key, double value) {
    SaveText(key, QString::fromStdString(Numbers::FormatDouble(value)));
}

}  // namespace SettingsStore

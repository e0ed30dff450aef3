/*
 * Checks how SettingsStore saves and reads booleans, whole numbers, doubles and texts. Raw stored
 * values are read back through a separate INI QSettings in user scope, under the Settings group.
 * The values stay in the user's settings between runs, so each test writes a key before it reads
 * it, apart from the keys that are never written.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace {

// Bypasses SettingsStore so the tests see the exact text it wrote, for example "True" rather than
// a parsed boolean.
QString RawValue(const QString& key) {
    QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantorel"));
    return raw.value(QStringLiteral("Settings/") + key).toString();
}

TEST(SettingsStore, BooleansAreStoredAsTrueAndFalseTexts) {
    SettingsStore::SaveBool("FlagA", true);
    SettingsStore::SaveBool("FlagB", false);
    EXPECT_EQ(RawValue("FlagA"), "True");
    EXPECT_EQ(RawValue("FlagB"), "False");
    EXPECT_TRUE(SettingsStore::GetBool("FlagA", false));
    EXPECT_FALSE(SettingsStore::GetBool("FlagB", true));
}

TEST(SettingsStore, ReadingAcceptsAnyCaseAndFallsBackToTheDefault) {
    // Text that is neither true nor false in any case gives the default: "yes" yields true or
    // false to match the default, and "1" with default false yields false.
    const struct { const char* stored; bool defaultValue; bool expected; } cases[] = {
        {"TRUE", false, true}, {"false", true, false}, {"tRuE", false, true}, {"yes", true, true},
        {"yes", false, false}, {"", true, true}, {"1", false, false},
    };
    for (const auto& c : cases) {
        SettingsStore::SaveText("FlagC", c.stored);
        EXPECT_EQ(SettingsStore::GetBool("FlagC", c.defaultValue), c.expected) << c.stored;
    }
    EXPECT_TRUE(SettingsStore::GetBool("NeverWritten", true));
}

TEST(SettingsStore, NumbersParseOrGiveTheDefault) {
    SettingsStore::SaveText("Num", "12000");
    EXPECT_EQ(SettingsStore::GetInt("Num", -1), 12000);
    SettingsStore::SaveText("Num", "-1");
    EXPECT_EQ(SettingsStore::GetInt("Num", 5), -1);
    SettingsStore::SaveText("Num", "2.5");
    // A fractional text still yields a whole number, 2, rather than the default.
    EXPECT_EQ(SettingsStore::GetInt("Num", 5), 2);
    SettingsStore::SaveText("Num", "junk");
    EXPECT_EQ(SettingsStore::GetInt("Num", 5), 5);
    EXPECT_EQ(SettingsStore::GetInt("Missing", 3), 3);
    SettingsStore::SaveDouble("Dbl", 0.5);
    // SaveDouble writes a leading zero, "0.5", unlike the ".5" of WriteNotation.
    EXPECT_EQ(RawValue("Dbl"), "0.5");
    EXPECT_EQ(SettingsStore::GetText("Missing", "dflt"), "dflt");
}

}  // namespace

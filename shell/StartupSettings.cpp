#include "shell/StartupSettings.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <charconv>

namespace StartupSettings {

namespace {

int16_t ReadInt16(const QString& key, int16_t defaultValue) {
    return Numbers::SaturateToInt16(SettingsStore::GetInt(key, defaultValue));
}

// A single-precision number as the shortest decimal text that reads back
// as the same number, with "." whatever the locale.
QString SingleText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

int ToPixels(int twips, double twipsPerPixel) {
    return Numbers::RoundToInt32(twips / (twipsPerPixel > 0 ? twipsPerPixel : 15.0));
}

}  // namespace

SavedPlacement ReadPlacement() {
    SavedPlacement saved;
    saved.Left = SettingsStore::GetInt(QStringLiteral("MainLeft"), -1);
    saved.Top = SettingsStore::GetInt(QStringLiteral("MainTop"), -1);
    saved.Width = SettingsStore::GetInt(QStringLiteral("MainWidth"), -1);
    saved.Height = SettingsStore::GetInt(QStringLiteral("MainHeight"), -1);
    saved.State = SettingsStore::GetInt(QStringLiteral("MainState"), -1);
    return saved;
}

SavedOptions ReadOptions() {
    using SettingsStore::GetBool;
    SavedOptions o;
    o.MType = ReadInt16(QStringLiteral("MType"), 0);
    o.MouseSlow = GetBool(QStringLiteral("Option1"), false);
    o.ImagesFixed = GetBool(QStringLiteral("Option2"), true);
    o.TextOnImages = GetBool(QStringLiteral("Option3"), true);
    o.ShowRelated = GetBool(QStringLiteral("ShowRelated"), true);
    o.SoftImages = GetBool(QStringLiteral("SoftImages"), true);
    o.TrackSlices = GetBool(QStringLiteral("TrackSlices"), true);
    o.ExpertMode = GetBool(QStringLiteral("ExpertMode"), false);
    o.ShowTips = GetBool(QStringLiteral("ShowTips"), true);
    o.WinBlack = GetBool(QStringLiteral("WinBlack"), true);
    for (int i = 0; i < 5; ++i) {
        o.DefOfset[i] = ReadInt16(QStringLiteral("DefOfset%1").arg(i), 0);
        o.DefScala[i] = ReadInt16(QStringLiteral("DefScala%1").arg(i), -1);
    }
    o.LeftSideWorkspace = GetBool(QStringLiteral("LeftSideWorkspace"), false);
    return o;
}

void SaveWindowState(int state) { SettingsStore::SaveInt(QStringLiteral("MainState"), state); }

void SavePlacement(float leftTwips, float topTwips, float widthTwips, float heightTwips) {
    SettingsStore::SaveText(QStringLiteral("MainLeft"), SingleText(leftTwips));
    SettingsStore::SaveText(QStringLiteral("MainTop"), SingleText(topTwips));
    SettingsStore::SaveText(QStringLiteral("MainWidth"), SingleText(widthTwips));
    SettingsStore::SaveText(QStringLiteral("MainHeight"), SingleText(heightTwips));
}

void SaveClosingOptions(bool mouseSlow, bool imagesFixed, bool textOnImages, bool expertMode) {
    SettingsStore::SaveBool(QStringLiteral("Option1"), mouseSlow);
    SettingsStore::SaveBool(QStringLiteral("Option2"), imagesFixed);
    SettingsStore::SaveBool(QStringLiteral("Option3"), textOnImages);
    SettingsStore::SaveBool(QStringLiteral("ExpertMode"), expertMode);
}

int ReadTabStrip() { return SettingsStore::GetInt(QStringLiteral("TabStrip"), 3); }

void SaveTabStrip(int tab) { SettingsStore::SaveInt(QStringLiteral("TabStrip"), tab); }

QString ReadLangFilePath() { return SettingsStore::GetText(QStringLiteral("LangFilePath")); }

bool ReadQuickGuide() { return SettingsStore::GetBool(QStringLiteral("QuickGuide"), false); }

void SaveLeftSideWorkspace(bool left) { SettingsStore::SaveBool(QStringLiteral("LeftSideWorkspace"), left); }
void SaveQuickGuide(bool doNotShow) { SettingsStore::SaveBool(QStringLiteral("QuickGuide"), doNotShow); }

void SaveCurrentFolder(const QString& folder) { SettingsStore::SaveText(QStringLiteral("CurrentFolder"), folder); }

QRect ApplySavedPlacement(const QRect& start, const SavedPlacement& saved, double twipsPerPixelX,
                          double twipsPerPixelY) {
    QRect rect = start;
    if (saved.Left >= 0) rect.moveLeft(ToPixels(saved.Left, twipsPerPixelX));
    if (saved.Top >= 0) rect.moveTop(ToPixels(saved.Top, twipsPerPixelY));
    if (saved.Width >= 0) rect.setWidth(ToPixels(saved.Width, twipsPerPixelX));
    if (saved.Height >= 0) rect.setHeight(ToPixels(saved.Height, twipsPerPixelY));
    return rect;
}

bool HasSavedPlacement(const SavedPlacement& saved) {
    return saved.Left >= 0 || saved.Top >= 0 || saved.Width >= 0 || saved.Height >= 0;
}

QRect ClampToScreens(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty()) return window;
    QRect screen = screens.front();
    qint64 bestOverlap = 0;
    for (const QRect& candidate : screens) {
        const QRect overlap = candidate.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            screen = candidate;
        }
    }
    QRect rect = window;
    rect.setWidth(std::clamp(rect.width(), 1, std::max(1, screen.width())));
    rect.setHeight(std::clamp(rect.height(), 1, std::max(1, screen.height())));
    rect.moveLeft(std::clamp(rect.left(), screen.left(), screen.left() + screen.width() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), screen.top(), screen.top() + screen.height() - rect.height()));
    return rect;
}

}  // namespace StartupSettings

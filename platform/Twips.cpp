/*
 * Converts the primary screen's logical dots per inch into twips per pixel, using 96 dpi when no
 * screen exists and 15 twips when dpi is not positive.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

double TwipsFromDpi(double dpi) { return dpi > 0 ? 1440.0 / dpi : 15.0; }

}  // namespace

namespace Twips {

double ScreenTwipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TwipsFromDpi(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double ScreenTwipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TwipsFromDpi(screen ? screen->logicalDotsPerInchY() : 96.0);
}

}  // namespace Twips

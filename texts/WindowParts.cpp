/*
 * Helpers that the guide and information windows share: placing twip rectangles on the screen,
 * building plain-text and picture labels, fonts and the logo icon, and reading or setting control
 * captions.
 */
#include "texts/WindowParts.h"

#include "shell/ShellState.h"
#include "texts/GuidePictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPixmap>

namespace WindowParts {

QuickGuideGeometry::Factors ScreenFactors() { return {TwipsPerPixelX, static_cast<double>(TwipsPerPixelY)}; }

QRect ScreenPixels(const QuickGuideGeometry::TwipRect& rect) {
    // Converts with the factors that ScreenFactors returns, so every rectangle placed through here
    // uses the same twips-per-pixel values.
    return QuickGuideGeometry::ToPixels(rect, ScreenFactors());
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps a caption that happens to look like markup from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* PictureLabel(const QImage& picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

QFont DesignFont(const QString& family, bool bold, double pointSize) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(GuidePictures::LogoPicture())); }

void SetControlText(QWidget* control, const QString& text) {
    // The two casts are tried one after the other; a widget that is neither a label nor a button
    // keeps its text.
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
}

QString HelpEntryCaption(const QWidget* owner, int index, const QString& designedCaption) {
    // Looks for a child action named mnuHelp_ plus the index, so index 3 finds mnuHelp_3; a null
    // owner skips the search and gives designedCaption.
    const QAction* entry =
        owner ? owner->findChild<QAction*>(QStringLiteral("mnuHelp_") + QString::number(index)) : nullptr;
    return entry ? entry->text() : designedCaption;
}

}  // namespace WindowParts

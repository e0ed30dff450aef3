// Small parts the quick guide, its panels and the information windows share:
// twips placed on the screen, labels that show their text as plain text,
// pictures on labels, the designed fonts and the windows' icon.
#pragma once

#include "texts/QuickGuideGeometry.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace WindowParts {

// The screen's twips per pixel as start-up read them.
QuickGuideGeometry::Factors ScreenFactors();
// A rectangle in twips on this screen, in pixels.
QRect ScreenPixels(const QuickGuideGeometry::TwipRect& rect);

// A label showing text as it stands (never as markup).
QLabel* PlainLabel(const QString& text, QWidget* parent);
// A label showing picture at its natural size.
QLabel* PictureLabel(const QImage& picture, QWidget* parent);

// family at pointSize (8.25 unless said), bold or not.
QFont DesignFont(const QString& family, bool bold, double pointSize = 8.25);

// The program's logo as a window icon.
QIcon ProgramIcon();

// The caption of the owner's Help menu entry `index` as it stands now (the
// language applied last, gaps kept from the one before); designedCaption
// when the owner has no such entry.
QString HelpEntryCaption(const QWidget* owner, int index, const QString& designedCaption);

// Sets the text of a label or a button (check box); other widgets are left.
void SetControlText(QWidget* control, const QString& text);

}  // namespace WindowParts

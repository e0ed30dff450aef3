/*
 * Turns the stored colour and font into Qt types and applies them to every image window's label,
 * text box, line and shape. ApplyMeasureColour sets only the colours. ApplyDrawingSettings applies
 * the font, the label background and the line width, then calls ApplyMeasureColour, so the colours
 * stay in effect after it. Each window's picture is asked to repaint so that the new border values
 * are shown.
 */
#include "annotate/ToolsPanelPreviews.h"

#include "annotate/ImageWindows.h"
#include "annotate/ToolsSettings.h"
#include "platform/PictureBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace ToolsPanelPreviews {

QColor ToQColor(int32_t colour) {
    return QColor(ToolsSettings::RedOf(colour), ToolsSettings::GreenOf(colour), ToolsSettings::BlueOf(colour));
}

QFont ToQFont(const DrawingFont& font) {
    QFont result(font.Name);
    // A size of 0 or less, such as the value of an unparsable size text, leaves the font's default
    // point size.
    if (font.Size > 0) result.setPointSizeF(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    return result;
}

namespace {

// The palette is copied, changed in one role and set back, which keeps the widget's other colours.
void SetTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

void ApplyMeasureColour(ImageWindows& windows, int32_t colour) {
    const QColor c = ToQColor(colour);
    for (int i = 0; i < kImageWindows; ++i) {
        SetTextColour(*windows.Label1[i], QPalette::WindowText, c);
        SetTextColour(*windows.txtPP[i], QPalette::Text, c);
        windows.Line1[i]->BorderColor = c;
        windows.Shape2[i]->BorderColor = c;
        // The line and shape borders are plain fields, so the picture holding them is asked to
        // repaint.
        windows.Slika[i]->update();
    }
}

void ApplyDrawingSettings(ImageWindows& windows) {
    const QFont font = ToQFont(CurFont);
    const QFontMetrics metrics(font);
    // A width of 0 (no width button) still draws, one pixel wide.
    const int lineWidth = std::max<int>(1, CurLineWidth);
    for (int i = 0; i < kImageWindows; ++i) {
        QLabel* label = windows.Label1[i];
        label->setFont(font);
        // An opaque label shows the image window's background behind its text.
        label->setAutoFillBackground(CurFontTransparent != 0);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, windows.Slika[i]->BackColor());
        label->setPalette(palette);
        // An empty label keeps its size; adjustSize is applied only to a label that has text.
        if (!label->text().isEmpty()) label->adjustSize();

        // The text box stands on the window's background, as a stored label does.
        QLineEdit* box = windows.txtPP[i];
        box->setFrame(false);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, windows.Slika[i]->BackColor());
        box->setPalette(boxPalette);
        box->setFont(font);
        const int width = box->text().isEmpty() ? box->width()
                                                : metrics.horizontalAdvance(box->text() + QStringLiteral("W"));
        box->resize(width, metrics.height());

        windows.Line1[i]->BorderWidth = lineWidth;
        windows.Shape2[i]->BorderWidth = lineWidth;
        windows.Slika[i]->update();
    }
    // Applying the colour last restores the text colours on the labels and boxes whose palettes
    // were changed above.
    ApplyMeasureColour(windows, MColor);
}

}  // namespace ToolsPanelPreviews

// A picture box: a widget that owns a persistent back buffer (its "Image")
// and draws into it with a small set of primitives placed by a current
// position, like the picture boxes the viewer's windows are made of.
//
// - Coordinates are in the box's scale units: pixels by default, or twips
//   when SetScaleUnitsPerPixel(TwipsPerPixel) is used.
// - Text is placed by its top-left corner and drawn on a transparent
//   background in ForeColor; Line leaves out its end point.
// - A "Picture" is a persistent background: Cls restores it, ClearPicture
//   removes it.
// - Line and shape controls (LineControl, ShapeControl) are lightweight
//   overlays drawn above the image; they never touch the back buffer, so
//   moving one needs no redraw of the image.
// - Mouse, focus and double-click events are forwarded as signals with the
//   position in scale units. A double click sends DblClick only (the press
//   of the second click is not repeated), as the viewer expects.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <QFontMetricsF>
#include <QStaticText>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QTimer;
namespace StrokeSpans {
class Cache;
struct Key;
}

class LineControl {
public:
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // scale units of the owner
    QColor BorderColor = Qt::black;
    int BorderWidth = 1;
    bool Visible = false;
};

class ShapeControl {
public:
    enum class Kind { Rectangle, Circle };
    Kind Shape = Kind::Rectangle;
    double Left = 0, Top = 0, Width = 0, Height = 0;  // scale units of the owner
    QColor BorderColor = Qt::black;
    int BorderWidth = 1;
    bool Visible = false;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // --- scale -----------------------------------------------------------
    void SetScaleUnitsPerPixel(double unitsPerPixel);
    double ScaleUnitsPerPixel() const { return unitsPerPixel_; }
    double ScaleWidth() const;   // inner width in scale units
    double ScaleHeight() const;  // inner height in scale units

    // --- persistent image and picture --------------------------------------
    // The back buffer, always of the widget's current size (also before the
    // widget is shown, when Qt has not sent its resize event yet).
    QImage& Image();
    const QImage& Image() const;
    void SetPictureFromImage();  // the drawn result becomes the persistent picture
    // The picture becomes the persistent picture and what the image shows.
    // One of the image's size and format is kept as it is (shared, not
    // copied: a picture is never drawn on) and copied once, into the
    // image; any other is drawn at the top left corner first.
    void ShowPicture(const QImage& picture);
    void ClearPicture();
    bool HasPicture() const { return hasPicture_; }
    // The persistent picture (null when there is none); shared, so holding
    // it costs no copy until either side is drawn on.
    const QImage& Picture() const { return picture_; }
    void Cls();  // back to the picture (or BackColor); CurrentX = CurrentY = 0
    void Refresh();

    // --- drawing state -----------------------------------------------------
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);  // also clears, as a picture box does
    QColor ForeColor = Qt::white;
    int DrawWidth = 1;
    double CurrentX = 0;
    double CurrentY = 0;
    QFont Font() const { return font_; }
    void SetFont(const QFont& font);
    void SetFontName(const QString& family);
    void SetFontSize(double points);
    double FontSize() const { return font_.pointSizeF(); }
    QString FontName() const { return font_.family(); }

    // --- drawing primitives (scale units) -----------------------------------
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Draws text with its top-left corner at (CurrentX, CurrentY); afterwards
    // CurrentX = 0 and CurrentY moves one text line down.
    void Print(const QString& text);
    // A line from (x1, y1) to (x2, y2) in DrawWidth; the end point itself is
    // not drawn when DrawWidth is 1.
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Box(double x1, double y1, double x2, double y2, const QColor& color);
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& color);
    void Circle(double cx, double cy, double radius, const QColor& color);
    // Colour of the image pixel under a point, or -1 outside the image.
    qint64 Point(double x, double y) const;

    // --- painting in one pass ------------------------------------------------
    // Between BeginPainting and EndPainting every primitive draws through one
    // painter kept open on the image, which changes its font only when the
    // text's font differs from the last one: drawing many overlays costs
    // little more than their pixels. Nothing else may paint on the image
    // meanwhile except through Paint. Without a pass each call paints alone.
    void BeginPainting();
    void EndPainting();
    // Runs draw with the image's painter (the pass's one while it is open).
    void Paint(const std::function<void(QPainter&)>& draw);

    // --- overlay controls ----------------------------------------------------
    LineControl* AddLineControl();
    ShapeControl* AddShapeControl();

    // --- conversions -----------------------------------------------------------
    double ToUnits(double pixels) const { return pixels * unitsPerPixel_; }
    double ToPixels(double units) const { return units / unitsPerPixel_; }

signals:
    // button: 1 left, 2 right, 4 middle (for moves: the buttons held).
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void DblClick();
    void Click();
    void GotFocus();
    void LostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ResizeImage(const QSize& size) const;
    void KeepAsSpare(QImage&& previous) const;
    void ReleaseLargerSpare();
    struct FontMeasures {
        QFont font;
        QFontMetricsF metrics;
        std::unordered_map<QString, double> widths;  // pixels, bounded by kMeasuredTexts
        std::unordered_map<QString, QStaticText> layouts;  // likewise
    };
    FontMeasures& Measures() const;
    const QFontMetricsF& Metrics() const { return Measures().metrics; }
    const QStaticText& Layout(const QString& text) const;
    void PlotLineWithoutEnd(int x1, int y1, int x2, int y2, QRgb color);
    bool FillKeptStroke(const StrokeSpans::Key& key, const QRect& area, const QColor& colour,
                        const std::function<void(QPainter&, QColor, QPoint)>& stroke);

    double unitsPerPixel_ = 1.0;
    // The image keeps a spare of the size it had before, so switching
    // between two sizes reuses memory (see TakeBuffer); a spare larger than
    // the image is freed once the size has settled (spareRelease_). The
    // picture keeps none: most pictures are handed over whole (ShowPicture).
    mutable QImage image_;
    mutable QImage imageSpare_;
    QTimer* spareRelease_ = nullptr;
    QImage picture_;
    bool hasPicture_ = false;
    QColor backColor_ = Qt::black;
    QFont font_;
    // Metrics of the last few fonts used, with the widths of texts measured
    // in them: labels of one font are measured between restoring another,
    // building metrics resolves the font, and the same texts are measured
    // on every redraw.
    mutable std::array<std::optional<FontMeasures>, 4> measures_;
    mutable size_t measuresNext_ = 0;
    std::unique_ptr<StrokeSpans::Cache> strokes_;  // pixel runs of the strokes drawn lately
    std::unique_ptr<QPainter> pass_;  // open between BeginPainting and EndPainting
    QFont passFont_;                  // the font pass_ has
    std::vector<std::unique_ptr<LineControl>> lines_;
    std::vector<std::unique_ptr<ShapeControl>> shapes_;
};

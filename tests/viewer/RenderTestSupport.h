// The main-window fixture with its off-screen bitmaps and image windows, whose
// windows get images the way a load would leave them: the file written,
// loaded into the window's library slot, and the record filled. Pixels are
// read back from the windows' pictures.
#pragma once

#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MainWindowFixture.h"
#include "platform/PictureBox.h"
#include "viewer/TessalLibrary.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>

namespace rendertest {

using PixelFn = std::function<uint16_t(int x, int y)>;

inline PixelFn Uniform(uint16_t value) {
    return [value](int, int) { return value; };
}

struct ImageSetup {
    PixelFn pixel = Uniform(0);
    int matrix = 256;
    std::map<int, std::string> texts{};
    float offset = 0;
    float scale = 10;  // with offset 0 a pixel value up to 255 shows as itself
};

class RenderFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MainWindowFixture::SetUp();
        InitViewerState();
        form_->InitDCSlika();
    }

    PictureBox& Window(int window) { return *form_->Slika[window]; }

    // Writes the image, loads it into slot `window` and fills the window's
    // record as a successful load does.
    void Load(int window, const ImageSetup& setup) {
        fixtures::ImageFileSpec spec;
        spec.matrix = setup.matrix;
        spec.texts = setup.texts;
        spec.pixel = setup.pixel;
        const std::string path = dir_.filePath(QStringLiteral("w%1-%2.ima").arg(window).arg(loads_++)).toStdString();
        ASSERT_TRUE(fixtures::WriteImageFile(path, spec));
        ASSERT_EQ(TessalLibrary::LoadIMAFile(static_cast<int16_t>(window), path.c_str()), setup.matrix)
            << "the image library did not load " << path;
        DescribeLoaded(window, setup);
    }

    // The record of a loaded image, without touching the library slot.
    static void DescribeLoaded(int window, const ImageSetup& setup) {
        WindowRec& rec = WinRecs[window];
        rec.Content = 1;
        rec.MatrixSize = static_cast<int16_t>(setup.matrix);
        rec.SrcX = rec.SrcY = 0;
        rec.SrcWidth = rec.SrcHeight = static_cast<int16_t>(setup.matrix);
        rec.DispOffset = setup.offset;
        rec.DispScale = setup.scale;
        for (int row = 0; row < WindowRecLimits::kHeaderTexts; ++row) {
            const auto text = setup.texts.find(row);
            rec.HeaderText[row] = text == setup.texts.end() ? QString() : QString::fromStdString(text->second);
        }
    }

    // Fills a window with a colour no render produces, to see whether it
    // was drawn.
    void MarkUndrawn(int window) { Window(window).Image().fill(kUndrawn); }
    bool IsUndrawn(int window) { return Window(window).Image().pixel(5, 5) == QColor(kUndrawn).rgb(); }

    QImage Picture(int window) { return Window(window).Image().copy(); }

    static constexpr Qt::GlobalColor kUndrawn = Qt::magenta;

private:
    QTemporaryDir dir_;
    int loads_ = 0;
};

// The gray value of a picture pixel, or -1 when it is not gray.
inline int Gray(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) return -1;
    return qRed(pixel);
}

// True when every pixel of the picture is the gray value.
inline bool AllGray(const QImage& image, int value) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Gray(image, x, y) != value) return false;
    return true;
}

// The bounding box of the pixels that are not black.
inline QRect NonBlackBounds(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace rendertest

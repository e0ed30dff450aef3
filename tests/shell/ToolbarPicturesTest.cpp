// The toolbar pictures: every button of the four toolbars finds its picture,
// each renders at 16 and 32 pixels, no two look the same, and the image-list
// indices the toggles switch between name the states they show.
#include "shell/ToolbarPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <map>
#include <string>

namespace {

// The picture each toolbar button starts with (separators have none).
struct ButtonPicture {
    const char* toolbar;
    int button;
    const char* picture;
};
// Each entry is a toolbar, a button index and a picture name. Button numbers skip the separators'
// indices. Some names recur across toolbars (LoadPatient, PrevStudy, Text, Freehand), so the first
// test checks those pictures more than once, each time under its own trace.
const ButtonPicture kButtons[] = {
    {"Toolbar1", 2, "PrevImage"}, {"Toolbar1", 3, "NextImage"}, {"Toolbar1", 5, "PrevStudy"},
    {"Toolbar1", 6, "NextStudy"}, {"Toolbar1", 8, "LoadPatient"},
    {"Toolbar3", 2, "LoadPatient"}, {"Toolbar3", 4, "PrevStudy"}, {"Toolbar3", 5, "NextStudy"},
    {"Toolbar3", 7, "PrevImage"}, {"Toolbar3", 8, "NextImage"},
    {"Toolbar2", 1, "FourWindows"}, {"Toolbar2", 2, "ImagesFixed"}, {"Toolbar2", 3, "MouseFast"},
    {"Toolbar2", 4, "TextOnImages"}, {"Toolbar2", 6, "Reload"}, {"Toolbar2", 7, "ClearWindow"},
    {"Toolbar2", 8, "ClearAllWindows"}, {"Toolbar2", 10, "SendImageToPrintForm"},
    {"Toolbar2", 11, "SaveMeasurements"}, {"Toolbar2", 13, "UndoLine"}, {"Toolbar2", 14, "ClearAllLines"},
    {"Toolbar2", 16, "Line"}, {"Toolbar2", 17, "Circle"}, {"Toolbar2", 18, "Text"},
    {"Toolbar2", 19, "Freehand"}, {"Toolbar2", 20, "Arrow"},
    {"Toolbar4", 1, "Text"}, {"Toolbar4", 2, "Preset1"}, {"Toolbar4", 3, "Preset2"},
    {"Toolbar4", 4, "Preset3"}, {"Toolbar4", 5, "Preset4"}, {"Toolbar4", 6, "Preset5"},
    {"Toolbar4", 7, "Freehand"},
};

// Converting to ARGB32 gives every rendering one pixel layout, whatever format the pixmap came in.
// qAlpha and the byte-for-byte comparisons below depend on that.
QImage Rendered(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of pixels with any paint on them.
double Covered(const QImage& image) {
    // Counts pixels whose alpha is above zero, whatever their colour, and divides by the area. For
    // example, 30 painted pixels of a 16×16 image give 30/256 ≈ 0.117.
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    }
    return double(painted) / (image.width() * image.height());
}

TEST(ToolbarPictures, EveryButtonsPictureRendersAtSixteenAndThirtyTwoPixels) {
    for (const ButtonPicture& b : kButtons) {
        SCOPED_TRACE(testing::Message() << b.toolbar << " button " << b.button << ": " << b.picture);
        const QIcon icon = ToolbarPicture(QString::fromLatin1(b.picture));
        // ASSERT ends the test at the first name without a picture, and the scoped trace reports
        // which toolbar, button and name it was.
        ASSERT_FALSE(icon.isNull());
        for (int size : {16, 32}) {
            const QImage image = Rendered(icon, size);
            // The size is checked first because the coverage bounds below are shares of exactly
            // size×size pixels.
            ASSERT_EQ(image.size(), QSize(size, size));
            // Drawn, and not a filled square either.
            EXPECT_GT(Covered(image), 0.08) << size;
            EXPECT_LT(Covered(image), 0.95) << size;
        }
    }
}

TEST(ToolbarPictures, EveryPictureOfTheImageListsHasItsOwnLookAtSixteenPixels) {
    // Keys are the raw bytes of each 16-pixel rendering. emplace refuses a key already present, so
    // a second picture with identical pixels gets fresh == false, and `where` names the picture
    // that had that look first.
    std::map<QByteArray, QString> seen;
    for (int list = 1; list <= 2; ++list) {
        // Walks each list from index 1 until the name lookup returns an empty string, so the lists
        // must be dense from 1 upward.
        for (int index = 1; !ImageListPictureName(list, index).isEmpty(); ++index) {
            const QString name = ImageListPictureName(list, index);
            const QIcon icon = ImageListPicture(list, index);
            ASSERT_FALSE(icon.isNull()) << name.toStdString();
            // A picture taken from an image list must render, at 32 pixels, the same as the
            // picture looked up under the name that list gives for it.
            EXPECT_EQ(Rendered(ToolbarPicture(name), 32), Rendered(icon, 32)) << name.toStdString();
            const QImage image = Rendered(icon, 16);
            const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            const auto [where, fresh] = seen.emplace(pixels, name);
            EXPECT_TRUE(fresh) << name.toStdString() << " looks like " << where->second.toStdString();
        }
    }
    // When every look was fresh, the map holds one entry per list index. That count must equal the
    // number of picture names.
    EXPECT_EQ(static_cast<int>(seen.size()), ToolbarPictureNames().size());
}

TEST(ToolbarPictures, TheTogglesIndicesNameTheStatesTheyShow) {
    // Pairs in list 2 are the two states of one toggle: 1/2, 3/4 and 6/7. Index 5 is not checked
    // here.
    const struct { int index; const char* name; } states[] = {
        {1, "FourWindows"}, {2, "OneWindow"}, {3, "ImagesFixed"}, {4, "ImagesSerial"},
        {6, "MouseFast"}, {7, "MouseSlow"},
    };
    for (const auto& s : states) EXPECT_EQ(ImageListPictureName(2, s.index), QLatin1String(s.name)) << s.index;
}

TEST(ToolbarPictures, UnknownNamesAndIndicesHaveNoPicture) {
    // Lookup is case-sensitive: "line" finds nothing although "Line" is a picture.
    EXPECT_TRUE(ToolbarPicture(QStringLiteral("line")).isNull());  // names are exact
    EXPECT_TRUE(ToolbarPicture(QString()).isNull());
    // Covers index 0, an index past the end of list 1 (6) and of list 2 (25), a negative index,
    // and lists 0 and 3, which do not exist. Each must give both a null icon and an empty name.
    for (const auto& [list, index] : {std::pair{1, 0}, {1, 6}, {2, 25}, {3, 1}, {0, 1}, {2, -1}}) {
        EXPECT_TRUE(ImageListPicture(list, index).isNull()) << list << "," << index;
        EXPECT_TRUE(ImageListPictureName(list, index).isEmpty());
    }
}

}  // namespace

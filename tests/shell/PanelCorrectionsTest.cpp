// The workspace panel as the program leaves it on a shown main window: the
// contrast pad's marker and the panel's texts, read back from the widgets.
#include "MFormFixture.h"

#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/OpenFormDialog.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class PanelCorrections : public MFormFixture {
protected:
    void SetUp() override {
        MFormFixture::SetUp();
        ASSERT_TRUE(folder_.isValid());
        form->Form_Load();
        form->Timer2->stop();
        form->LoadState = 5;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Writes one patient whose images have the given largest pixel value
    // and opens it through the open-patient dialog, as a user does.
    void OpenPatientWithLargest(uint16_t largest) {
        fixtures::ImageFileSpec spec = fixtures::TypicalImage("PAD", "1", 0, 1);
        spec.pixel = [largest](int x, int y) { return static_cast<uint16_t>((x + y) * 7 % (largest + 1)); };
        ASSERT_TRUE(fixtures::WritePatientFolder(folder_.path().toStdString(), {{"PAD", 0, 1, ".ima", spec}}));
        SettingsStore::SaveText("CurrentFolder", folder_.path());
        SettingsStore::SaveText("OpenAll", "False");
        OpenForm* dialog = new OpenForm(form.get());
        dialog->Form_Load();
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        delete dialog;
        ASSERT_EQ(WinRecs[0].Content, 1);
    }

    QTemporaryDir folder_;
};

// The pixels that are pure black in the pad as it is painted.
QRect BlackBounds(const QImage& image, int* count) {
    QRect box;
    *count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
                box |= QRect(x, y, 1, 1);
                ++*count;
            }
    return box;
}

TEST_F(PanelCorrections, ThePadMarkerIsASixPixelSquareWithABlackBorder) {
    // With the default divisor (largest / 40) a largest value of 810 puts
    // the marker half way up the pad; offset 0 puts it half way across.
    OpenPatientWithLargest(810);
    const QImage pad = form->picC->grab().toImage();

    int black = 0;
    const QRect marker = BlackBounds(pad, &black);
    // 90 twips at 15 twips per pixel.
    EXPECT_EQ(marker.size(), QSize(6, 6));
    EXPECT_EQ(black, 20) << "only the 1-pixel border is black";
    EXPECT_NEAR(marker.center().x() + 0.5, pad.width() / 2.0, 1.0);
    EXPECT_NEAR(marker.center().y() + 0.5, pad.height() / 2.0, 1.0);
    // Inside the border the grey cell shows through.
    const QRgb inside = pad.pixel(marker.center());
    EXPECT_EQ(qRed(inside), qBlue(inside));
    EXPECT_GT(qRed(inside), 80);
}

}  // namespace

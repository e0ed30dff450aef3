// The workspace panel as the program leaves it on a shown main window: the
// contrast pad's marker and the panel's texts, read back from the widgets.
#include "MFormFixture.h"

#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/OpenFormDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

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

    // Writes the images into the folder and opens its first patient through
    // the open-patient dialog, as a user does.
    void OpenFolder(const std::vector<fixtures::FolderImage>& images) {
        ASSERT_TRUE(fixtures::WritePatientFolder(folder_.path().toStdString(), images));
        SettingsStore::SaveText("CurrentFolder", folder_.path());
        SettingsStore::SaveText("OpenAll", "False");
        OpenForm* dialog = new OpenForm(form.get());
        dialog->Form_Load();
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        delete dialog;
        ASSERT_EQ(WinRecs[0].Content, 1);
    }

    // One patient whose image has the given largest pixel value.
    void OpenPatientWithLargest(uint16_t largest) {
        fixtures::ImageFileSpec spec = fixtures::TypicalImage("PAD", "1", 0, 1);
        spec.pixel = [largest](int x, int y) { return static_cast<uint16_t>((x + y) * 7 % (largest + 1)); };
        OpenFolder({{"PAD", 0, 1, ".ima", spec}});
    }

    // One patient with a study of `counts[s]` images for each study s.
    void OpenPatientWithStudies(const std::vector<int>& counts) {
        std::vector<fixtures::FolderImage> images;
        for (int study = 0; study < static_cast<int>(counts.size()); ++study) {
            for (int image = 1; image <= counts[study]; ++image) {
                fixtures::ImageFileSpec spec = fixtures::TypicalImage("LIST", "2", study, image);
                spec.texts[fixtures::kRowOrientation] = "Tra";
                images.push_back({"LIST", study, image, ".ima", spec});
            }
        }
        OpenFolder(images);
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

// The columns of the text drawn in a cell: pixels darker than the list's
// light rows. {-1, -1} when the cell shows no text.
std::pair<int, int> TextColumns(const QImage& shot, const QRect& cell) {
    int first = -1, last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(PanelCorrections, StudyImageCountsStandAtTheRightOfTheirColumn) {
    OpenPatientWithStudies({1, 2});
    QTreeWidget& list = *form->ListView;
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QCoreApplication::processEvents();

    // Row 2 is not the selected one, so its text is dark on the light row.
    QTreeWidgetItem* row = list.topLevelItem(1);
    ASSERT_FALSE(row->isSelected());
    const QImage shot = list.viewport()->grab().toImage();
    const QRect rowRect = list.visualItemRect(row);
    const QRect cell(list.header()->sectionViewportPosition(2), rowRect.top(), list.columnWidth(2), rowRect.height());
    const auto [first, last] = TextColumns(shot, cell);
    ASSERT_GE(first, 0) << "the count is shown";
    EXPECT_LT(cell.right() - last, first - cell.left()) << "the count stands nearer the right edge";
    EXPECT_EQ(list.headerItem()->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(PanelCorrections, AClickOnTheStudyListsBlankSpaceGivesTheFocusBack) {
    OpenPatientWithStudies({1, 1});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    CurWindow = 1;
    QTreeWidget& list = *form->ListView;
    const QRect lastRow = list.visualItemRect(list.topLevelItem(1));
    const QPoint blank(lastRow.center().x(), lastRow.bottom() + 10);
    ASSERT_LT(blank.y(), list.viewport()->height());
    ASSERT_EQ(list.itemAt(blank), nullptr);

    list.setFocus();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, blank);

    EXPECT_TRUE(form->Slika[1]->hasFocus());
    EXPECT_EQ(WinRecs[0].CurStudy, 0) << "a blank click opens no study";
}

}  // namespace

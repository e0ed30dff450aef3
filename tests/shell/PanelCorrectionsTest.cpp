// The workspace panel as the program leaves it on a shown main window: the
// contrast pad's marker and the panel's texts, read back from the widgets.
#include "tests/support/MainWindowFixture.h"

#include "platform/PictureBox.h"
#include "viewer/ViewerState.h"
#include "platform/TabStrip.h"
#include "platform/SettingsStore.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MessageRecorder.h"
#include "viewer/OpenFormDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace {

class PanelCorrections : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(folder_.isValid());
        StartForm({.markStarted = true});
    }

    // Writes the images into the folder and opens its first patient through
    // the open-patient dialog, as a user does.
    void OpenFolder(const std::vector<fixtures::FolderImage>& images) {
        ASSERT_TRUE(fixtures::WritePatientFolder(folder_.path().toStdString(), images));
        SettingsStore::SaveText("CurrentFolder", folder_.path());
        SettingsStore::SaveText("OpenAll", "False");
        OpenForm* dialog = new OpenForm(form_.get());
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

    // One patient with a study of `counts[s]` images for each study s, in
    // the planes in turn.
    void OpenPatientWithStudies(const std::vector<int>& counts) {
        const char* planes[] = {"Tra        ", "Cor        ", "Sag        "};
        std::vector<fixtures::FolderImage> images;
        for (int study = 0; study < static_cast<int>(counts.size()); ++study) {
            for (int image = 1; image <= counts[study]; ++image) {
                fixtures::ImageFileSpec spec = fixtures::TypicalImage("LIST", "2", study, image);
                spec.texts[fixtures::kRowOrientation] = planes[study % 3];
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
    const QImage pad = form_->picC->grab().toImage();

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
    QTreeWidget& list = *form_->ListView;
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
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    CurWindow = 1;
    QTreeWidget& list = *form_->ListView;
    const QRect lastRow = list.visualItemRect(list.topLevelItem(1));
    const QPoint blank(lastRow.center().x(), lastRow.bottom() + 10);
    ASSERT_LT(blank.y(), list.viewport()->height());
    ASSERT_EQ(list.itemAt(blank), nullptr);

    list.setFocus();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, blank);

    EXPECT_TRUE(form_->Slika[1]->hasFocus());
    EXPECT_EQ(WinRecs[0].CurStudy, 0) << "a blank click opens no study";
}

// The room a list cell gives its text: the column less the margins the
// style keeps on either side of an item's text.
int TextRoom(const QTreeWidget& list, int column) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.columnWidth(column) - 2 * margin;
}

// A cell's text as drawn: the blanks that end a header text show nothing.
QString DrawnText(QString text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

// Each tab's caption within the text area its tab gives it.
void ExpectTabCaptionsFit(QTabBar& bar) {
    for (int tab = 0; tab < bar.count(); ++tab) {
        QStyleOptionTab option;
        option.initFrom(&bar);
        option.rect = bar.tabRect(tab);
        option.text = bar.tabText(tab);
        option.shape = bar.shape();
        const QRect textArea = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
        EXPECT_LE(bar.fontMetrics().horizontalAdvance(option.text), textArea.width()) << option.text.toStdString();
    }
}

TEST_F(PanelCorrections, AtEightHundredBySixHundredThePanelsTextsFit) {
    ASSERT_EQ(form_->FormArea->width(), 800) << "the window starts at its smallest size";
    // Five rows (the last column then leaves room for a scroll bar) and a
    // study of 100 images, listed as the 90 it can show (the folder's
    // message about the rest is answered).
    MessageRecorder messages;
    OpenPatientWithStudies({3, 100, 13, 12, 10});
    QTreeWidget& list = *form_->ListView;
    ASSERT_EQ(list.topLevelItemCount(), 5);
    ASSERT_EQ(list.topLevelItem(1)->text(2), "90");
    ASSERT_EQ(messages.seen.size(), 1u);

    const QFontMetrics listMetrics(list.font());
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString text = DrawnText(list.topLevelItem(row)->text(column));
            EXPECT_LE(listMetrics.horizontalAdvance(text), TextRoom(list, column))
                << "row " << row << " column " << column << ": " << text.toStdString();
        }
    }

    // The blanks after a plane's name do not make the list shorten it: the
    // drawn text ends where the name ends.
    QCoreApplication::processEvents();
    const QImage shot = list.viewport()->grab().toImage();
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int row = 1; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        ASSERT_FALSE(item->isSelected());
        const QRect rowRect = list.visualItemRect(item);
        const QRect cell(list.header()->sectionViewportPosition(3), rowRect.top(), list.columnWidth(3),
                         rowRect.height());
        const auto [first, last] = TextColumns(shot, cell);
        ASSERT_GE(first, 0) << "row " << row;
        EXPECT_LE(last, cell.left() + margin + listMetrics.horizontalAdvance(DrawnText(item->text(3))))
            << "row " << row << ": " << item->text(3).toStdString();
    }

    ExpectTabCaptionsFit(*form_->TabStrip1->Bar());
}

// In the shipped Serbian texts too, whose tab captions are the longest.
TEST_F(PanelCorrections, AtEightHundredBySixHundredTheSerbianTabCaptionsFit) {
    ASSERT_EQ(form_->FormArea->width(), 800);
    const QString pack = QCoreApplication::applicationDirPath() + QStringLiteral("/Lang/srpski.txt");
    form_->LangLoadFile(pack);
    QTabBar& bar = *form_->TabStrip1->Bar();
    ASSERT_EQ(bar.tabText(0), QStringLiteral("Beleške"));
    ExpectTabCaptionsFit(bar);
}

}  // namespace

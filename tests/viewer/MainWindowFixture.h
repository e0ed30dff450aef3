// A main window (never shown) whose image windows hold patients opened from
// fixture folders, as the open-patient dialog leaves them: for the tests of
// the procedures that step, page and draw across the image windows.
#pragma once

#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/StudyListView.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>
#include <string>

namespace viewertest {

// Rows of the main window's study list, for runs in which nothing else has
// registered a view of the list.
class TreeStudyList : public StudyListView {
public:
    explicit TreeStudyList(QTreeWidget* list) : list_(list) {}
    void BeginFill() override { list_->clear(); }
    void AddRow(const QString&, const QString& text, const QString& description, const QString& imagesText,
                const QString& orientation) override {
        new QTreeWidgetItem(list_, {text, description, imagesText, orientation});
    }
    void EndFill() override {}

private:
    QTreeWidget* list_;
};

// Turns the wheel over a widget: delta > 0 away from the user.
inline void TurnWheel(QWidget* target, int delta) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Moves the pointer over a widget without a button held.
inline void MovePointer(QWidget* target) {
    QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewerState();
        ResetShellState();
        ResetScanState();
        ImagesFixed = true;
        form_ = std::make_unique<MForm>();
        form_->InitDCSlika();
        form_->InitAll();
        form_->LoadState = 5;
        if (!CurrentStudyListView()) {
            studyList_ = std::make_unique<TreeStudyList>(form_->ListView);
            SetStudyListView(studyList_.get());
        }
    }

    void TearDown() override {
        if (studyList_) SetStudyListView(nullptr);
        form_.reset();
    }

    MForm& form() { return *form_; }
    QTreeWidget& list() { return *form_->ListView; }

    // Opens patient row `patient` (key order) of folder into window, at
    // study row `study` and image `image`, and makes window the active one.
    void OpenPatient(int window, const QString& folder, int patient, int study = 0, int image = 0) {
        CurWindow = static_cast<int16_t>(window);
        ASSERT_FALSE(ScanPatientFolder(folder).isEmpty()) << folder.toStdString();
        WindowRec& rec = WinRecs[window];
        ASSERT_TRUE(TakeScannedPatient(rec, patient));
        ImaInit::FillStudyList(patient, false);
        rec.CurStudy = static_cast<int16_t>(study);
        ASSERT_TRUE(ImaInit::LoadStudyImages(study));
        ASSERT_LT(image, rec.ImageCount);
        rec.CurImage = static_cast<int16_t>(image);
        form_->LoadSlika(static_cast<int16_t>(window), true);
        ASSERT_TRUE(ImaInit::ReadHeaderTexts(window));
        ASSERT_EQ(rec.Content, 1);
    }

    // The file shown in a window, "" for a window without an image.
    static std::string Shown(int window) {
        const WindowRec& rec = WinRecs[window];
        if (rec.Content != 1 || !InRange(rec.CurImage, WindowRecLimits::kImageSlots)) return {};
        return rec.ImageNames[rec.CurImage].toStdString();
    }

    int SelectedRow() {
        const QList<QTreeWidgetItem*> selected = list().selectedItems();
        return selected.isEmpty() ? -1 : list().indexOfTopLevelItem(selected.first());
    }

    void SelectRow(int row) { list().setCurrentItem(list().topLevelItem(row)); }

private:
    std::unique_ptr<MForm> form_;
    std::unique_ptr<TreeStudyList> studyList_;
};

// File name of image `image` (1-based, as the fixture folders number them)
// of study `study` of patient `key`.
inline std::string ImageFile(const std::string& key, int study, int image) {
    return key + "-" + std::to_string(study) + "-" + std::to_string(image) + ".ima";
}

}  // namespace viewertest

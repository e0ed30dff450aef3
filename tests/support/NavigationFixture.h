// A main window (never shown) whose image windows hold patients opened from
// fixture folders, as the open-patient dialog leaves them: for the tests of
// the procedures that step, page and draw across the image windows. The
// folders are written once per suite, not into the fixture's own folder.
#pragma once

#include "platform/PictureBox.h"
#include "tests/support/PatientFolderFixture.h"
#include "tests/support/SuiteFolder.h"
#include "viewer/ImaInit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QWheelEvent>

#include <string>

namespace viewertest {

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

class MainWindowTest : public PatientFolderFixture {
protected:
    void SetUp() override {
        PatientFolderFixture::SetUp();
        ImagesFixed = true;
        form_->InitDCSlika();
        form_->LoadState = 5;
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
};

// File name of image `image` (1-based, as the fixture folders number them)
// of study `study` of patient `key`.
inline std::string ImageFile(const std::string& key, int study, int image) {
    return key + "-" + std::to_string(study) + "-" + std::to_string(image) + ".ima";
}

}  // namespace viewertest

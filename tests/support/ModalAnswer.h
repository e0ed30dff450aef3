// Answers a modal window that the code under test is about to open, from
// that window's own event loop, as a user would: the test then opens the
// window through the program's own path (a menu entry, a button) instead of
// showing it itself.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs answer on the modal window of type Window that the next modal loop
// shows. A window that is not there is not answered; after five seconds
// any modal dialog still open is closed, so no modal loop outlives the test.
// Both are dropped when context is destroyed.
template <typename Window>
void AnswerModal(QObject* context, std::function<void(Window&)> answer) {
    QTimer::singleShot(0, context, [answer = std::move(answer)] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) answer(*window);
    });
    QTimer::singleShot(5000, context, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    });
}

// Message boxes: the default shows a QMessageBox with the text as plain
// text; tests put their own handler in its place.
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

TEST(MessageBox, TheDefaultAsksWithPlainTextTitleAndYesNo) {
    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    // Show blocks in the modal box's own event loop, and this zero-delay timer runs inside that
    // loop once the box is the active modal widget. It records what the box shows and then clicks
    // Yes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        buttons = box->standardButtons();
        box->button(QMessageBox::Yes)->click();
    });
    const MessageBox::Answer answer = MessageBox::Show(
        nullptr, {QStringLiteral("<b>Print</b> ?"), QStringLiteral("Vantorel"), MessageBox::Buttons::YesNo});
    EXPECT_EQ(answer, MessageBox::Answer::Yes);
    EXPECT_EQ(text, QStringLiteral("<b>Print</b> ?"));
    // The markup in the text is kept as literal characters rather than rendered.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("Vantorel"));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST(MessageBox, AHandlerTakesTheBoxsPlaceUntilItIsRemoved) {
    std::vector<QString> asked;
    // While a handler is set, Show calls it instead of opening a box. Here it records the text and
    // answers No.
    MessageBox::SetHandler([&](QWidget*, const MessageBox::Message& message) {
        asked.push_back(message.Text);
        return MessageBox::Answer::No;
    });
    EXPECT_EQ(MessageBox::Show(nullptr, {QStringLiteral("one")}), MessageBox::Answer::No);
    // SetHandler returns the handler it replaces. Setting an empty one brings the default box
    // back.
    const MessageBox::Handler previous = MessageBox::SetHandler({});
    EXPECT_TRUE(previous);
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("one")});

    // The default is back: a box that is closed answers No.
    QTimer::singleShot(0, [] {
        // Rejecting closes the box without pressing a button, which answers No.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    EXPECT_EQ(MessageBox::Show(nullptr, {QStringLiteral("two"), {}, MessageBox::Buttons::YesNo}),
              MessageBox::Answer::No);
    // The removed handler was not called for the second message.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace

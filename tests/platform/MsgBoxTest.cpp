// Message boxes: the default shows a modal QMessageBox with the text as
// plain text; a replacement function takes its place until it is removed.
#include "platform/MsgBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// What the shown box held, read when it is on the screen.
struct ShownBox {
    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads the modal box once it is shown, then lets press answer it.
void AnswerBox(ShownBox& shown, std::function<void(QMessageBox&)> press) {
    QTimer::singleShot(0, [&shown, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = {box->text(), box->windowTitle(), box->textFormat(), box->standardButtons(), box->icon()};
        press(*box);
    });
}

TEST(MsgBox, TheDefaultAsksWithPlainTextTitleIconAndYesNo) {
    ShownBox shown;
    AnswerBox(shown, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    const MsgBox::Answer answer =
        MsgBox::Show({nullptr, QStringLiteral("<b>Print</b> ?\r\nSecond line"), MsgBox::Buttons::YesNo,
                      MsgBox::Icon::Question, QStringLiteral("Vantorel")});
    EXPECT_EQ(answer, MsgBox::Answer::Yes);
    EXPECT_EQ(shown.text, QStringLiteral("<b>Print</b> ?\nSecond line"));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.title, QStringLiteral("Vantorel"));
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(shown.icon, QMessageBox::Question);
}

TEST(MsgBox, ABoxClosedWithoutAButtonAnswersNoOrOk) {
    const struct {
        MsgBox::Buttons buttons;
        MsgBox::Answer expected;
    } cases[] = {{MsgBox::Buttons::YesNo, MsgBox::Answer::No}, {MsgBox::Buttons::OkOnly, MsgBox::Answer::Ok}};
    for (const auto& c : cases) {
        ShownBox shown;
        AnswerBox(shown, [](QMessageBox& box) { box.reject(); });
        EXPECT_EQ(MsgBox::Show({nullptr, QStringLiteral("Closed"), c.buttons}), c.expected);
        EXPECT_EQ(shown.text, QStringLiteral("Closed"));  // it was shown
    }
}

TEST(MsgBox, AFunctionTakesTheBoxsPlaceUntilItIsRemoved) {
    std::vector<QString> asked;
    const MsgBox::Function before = MsgBox::SetFunction([&](const MsgBox::Request& request) {
        asked.push_back(request.prompt);
        return MsgBox::Answer::No;
    });
    EXPECT_EQ(MsgBox::Show({nullptr, QStringLiteral("one"), MsgBox::Buttons::YesNo}), MsgBox::Answer::No);
    const MsgBox::Function replaced = MsgBox::SetFunction(before);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("one")});

    // The box is back: it shows the next message, and the function hears no more.
    ShownBox shown;
    AnswerBox(shown, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(MsgBox::Show({nullptr, QStringLiteral("two")}), MsgBox::Answer::Ok);
    EXPECT_EQ(shown.text, QStringLiteral("two"));
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace

// Message boxes of the program. Every one goes through Show, whose handler
// tests replace, so that no test ever waits on a modal dialog. The default
// handler shows a QMessageBox with the text as plain text.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace MessageBox {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Question, Exclamation, Information, Critical };
enum class Answer { Ok, Yes, No };

struct Message {
    QString Text;
    QString Title;
    Buttons Kind = Buttons::Ok;
    Icon Symbol = Icon::None;
};

using Handler = std::function<Answer(QWidget* owner, const Message& message)>;

// Shows message modally over owner and returns the button chosen; closing
// the box without a button answers No (Yes/No) or Ok.
Answer Show(QWidget* owner, const Message& message);

// Replaces the handler; an empty function restores the QMessageBox. Returns
// the handler that was in place.
Handler SetHandler(Handler handler);

}  // namespace MessageBox

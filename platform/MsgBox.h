// Message boxes with a text, a title, an icon and OK or Yes/No buttons.
// Every message of the program goes through one replaceable function, so
// tests answer (and record) messages without a modal loop ever running.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace MsgBox {

enum class Buttons { OkOnly, YesNo };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Yes, No };

struct Request {
    QWidget* owner = nullptr;
    QString prompt;  // line breaks may be CR LF
    Buttons buttons = Buttons::OkOnly;
    Icon icon = Icon::None;
    QString title;
};

using Function = std::function<Answer(const Request&)>;

// Shows the message through the current function and returns its answer.
Answer Show(const Request& request);

// Makes function the one that shows messages and returns the previous one;
// an empty function brings back the modal message box.
Function SetFunction(Function function);

}  // namespace MsgBox

// Answers every message box while it exists and keeps what was asked, so
// a test never runs a modal loop.
#pragma once

#include "platform/MsgBox.h"

#include <vector>

class MessageRecorder {
public:
    explicit MessageRecorder(MsgBox::Answer answer = MsgBox::Answer::Ok) : answer(answer) {
        previous_ = MsgBox::SetFunction([this](const MsgBox::Request& request) {
            seen.push_back(request);
            return this->answer;
        });
    }
    ~MessageRecorder() { MsgBox::SetFunction(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MsgBox::Answer answer;              // given to every message
    std::vector<MsgBox::Request> seen;  // every message, in order

private:
    MsgBox::Function previous_;
};

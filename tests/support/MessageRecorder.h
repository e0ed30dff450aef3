// Answers every message box while it exists and keeps what was asked, so
// a test never runs a modal loop.
#pragma once

#include "platform/MessageBox.h"

#include <vector>

class MessageRecorder {
public:
    explicit MessageRecorder(MessageBox::Answer answer = MessageBox::Answer::Ok) : answer(answer) {
        previous_ = MessageBox::SetHandler([this](QWidget*, const MessageBox::Message& message) {
            seen.push_back(message);
            return this->answer;
        });
    }
    ~MessageRecorder() { MessageBox::SetHandler(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageBox::Answer answer;              // given to every message
    std::vector<MessageBox::Message> seen;  // every message, in order

private:
    MessageBox::Handler previous_;
};

#pragma once
// The popup without a screen, for tests, the driver and the bot: questions wait in order until a
// test answers the oldest one. A question still open when this object goes is never answered.

#include "platform/NativePopup.h"

#include <deque>

namespace tartlet {

class HeadlessPopup : public NativePopup {
public:
    void Show(PopupRequest request, Answer answer) override;

    /// The oldest open question, if any.
    const PopupRequest* oldest() const;
    std::size_t openCount() const { return open.size(); }
    /// Presses `button` on the oldest question; false when none is open.
    bool AnswerOldest(PopupButton button);

private:
    struct Question {
        PopupRequest request;
        Answer answer;
    };
    std::deque<Question> open;
};

}  // namespace tartlet

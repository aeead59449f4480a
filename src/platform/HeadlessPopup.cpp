#include "platform/HeadlessPopup.h"

namespace tartlet {

void HeadlessPopup::Show(PopupRequest request, Answer answer) {
    open.push_back({std::move(request), std::move(answer)});
}

const PopupRequest* HeadlessPopup::oldest() const {
    return open.empty() ? nullptr : &open.front().request;
}

bool HeadlessPopup::AnswerOldest(PopupButton button) {
    if (open.empty()) return false;
    Answer answer = std::move(open.front().answer);
    open.pop_front();  // first, so the answer may ask a new question
    if (answer) answer(button);
    return true;
}

}  // namespace tartlet

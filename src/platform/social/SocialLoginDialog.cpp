#include "platform/social/SocialLoginDialog.h"

namespace tartlet {

struct SocialLoginAnswer::State {
    std::function<void(SocialLoginReply)> sink;
    bool answered = false;

    void Answer(SocialLoginReply reply) {
        if (answered) return;
        answered = true;
        if (auto take = std::move(sink)) take(std::move(reply));
    }
    ~State() { Answer({SocialLoginReply::Kind::Cancel, {}}); }
};

SocialLoginAnswer::SocialLoginAnswer(std::function<void(SocialLoginReply)> sink) : state_(std::make_shared<State>()) {
    state_->sink = std::move(sink);
}

void SocialLoginAnswer::Answer(SocialLoginReply reply) const {
    state_->Answer(std::move(reply));
}

bool SocialLoginAnswer::answered() const {
    return state_->answered;
}

}  // namespace tartlet

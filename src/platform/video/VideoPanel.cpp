/*
 * Copies of an answer share one State, whose destructor sends the failure through the same Answer
 * as a panel's call.
 */
#include "platform/video/VideoPanel.h"

namespace tartlet {

struct VideoPanelAnswer::State {
    std::function<void(VideoOutcome)> sink;
    bool answered = false;

    void Answer(VideoOutcome outcome) {
        if (answered) return;
        // Marked before the sink runs, so a sink that answers again returns at once.
        answered = true;
        if (auto take = std::move(sink)) take(outcome);
    }
    ~State() { Answer(VideoOutcome::Failed); }
};

VideoPanelAnswer::VideoPanelAnswer(std::function<void(VideoOutcome)> sink) : state_(std::make_shared<State>()) {
    state_->sink = std::move(sink);
}

void VideoPanelAnswer::operator()(VideoOutcome outcome) const {
    state_->Answer(outcome);
}

bool VideoPanelAnswer::answered() const {
    return state_->answered;
}

}  // namespace tartlet

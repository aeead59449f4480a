#pragma once
// The hook through which the rewarded-video service has the game's UI play a video: a panel that
// runs for `lengthSeconds` with a countdown and a skip button, and answers finished when the
// countdown ends, skipped when the player skips or closes it, failed when it cannot play. The
// service calls the hook from its Poll; the panel answers once, whenever it is done. Only the
// first answer counts, and an answer whose last copy is destroyed unanswered (the panel went away
// with its screen) answers failed, so the game is never left waiting.

#include "platform/video/RewardedVideo.h"

#include <functional>
#include <memory>
#include <string>

namespace tartlet {

struct VideoPanelRequest {
    std::string placement;
    float lengthSeconds = 0;
};

class VideoPanelAnswer {
public:
    /// Where the first answer goes; an empty answer is answered failed when it dies.
    explicit VideoPanelAnswer(std::function<void(VideoOutcome)> sink);

    void operator()(VideoOutcome outcome) const;
    bool answered() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

using VideoPanel = std::function<void(const VideoPanelRequest&, VideoPanelAnswer)>;

}  // namespace tartlet

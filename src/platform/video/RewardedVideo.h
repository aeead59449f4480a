#pragma once
// The rewarded-video service: the game asks it to show a placement (only "rewardedVideo" exists)
// and learns how it ended: failed, skipped or finished, numbered as the game's result codes. Only
// a finished video earns the reward. The outcome comes exactly once, from a later Poll on the main
// thread, never inside Show. Show refuses (false, and no outcome ever) when the placement is not
// ready: an unknown placement, or a video already running.

#include <functional>
#include <string_view>

namespace tartlet {

enum class VideoOutcome { Failed = 0, Skipped = 1, Finished = 2 };

inline constexpr std::string_view kRewardedVideoPlacement = "rewardedVideo";

class RewardedVideo {
public:
    using Done = std::function<void(VideoOutcome)>;

    virtual ~RewardedVideo() = default;

    virtual bool IsReady(std::string_view placement) const = 0;
    virtual bool Show(std::string_view placement, Done done) = 0;
    /// Once a frame with the real (unscaled) frame time: the video plays while the game is paused.
    virtual void Poll(float unscaledSeconds) = 0;
};

}  // namespace tartlet

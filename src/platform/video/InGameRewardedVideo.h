#pragma once
// Our rewarded video: a short in-game "video" instead of an advertisement. Show checks that the game
// is online (a video needs the network, so offline it fails), then has the panel that the game's UI
// installed play it (see VideoPanel); without a panel, as in tests and headless runs, the video
// plays unseen and ends with `headlessOutcome` after `headlessSeconds` of Poll time.
//
//   Idle --Show--> Offline ------------------------------------> Ending --Poll--> Idle (outcome)
//          \-----> Starting --Poll: panel asked--> Playing --answer/timer--> Ending
//
// The outcome is delivered by the Poll after the one in which it became known, or by that same
// Poll when it is known there; never inside Show. The state is Idle again before the outcome runs,
// so the outcome may show the next video.

#include "platform/video/RewardedVideo.h"
#include "platform/video/VideoPanel.h"

#include <memory>
#include <optional>

namespace tartlet {

class Settings;

class InGameRewardedVideo : public RewardedVideo {
public:
    static constexpr float kMaxLengthSeconds = 60;

    enum class State { Idle, Offline, Starting, Playing, Ending };

    struct Options {
        float lengthSeconds = 5;
        /// Asked at each Show; an empty function counts as online.
        std::function<bool()> isOnline;
        VideoOutcome headlessOutcome = VideoOutcome::Finished;
        float headlessSeconds = 5;
    };

    /// The video's length from `video.lengthSeconds` (clamped to 1 .. kMaxLengthSeconds); the
    /// headless video ends finished after that time.
    static Options OptionsFrom(const Settings& settings, std::function<bool()> isOnline);

    explicit InGameRewardedVideo(Options options);
    ~InGameRewardedVideo() override;

    /// The game's panel; an empty one plays headless. Applies from the next Show.
    void SetPanel(VideoPanel panel) { panel_ = std::move(panel); }
    const Options& options() const { return options_; }
    Options& options() { return options_; }

    bool IsReady(std::string_view placement) const override;
    bool Show(std::string_view placement, Done done) override;
    void Poll(float unscaledSeconds) override;

    State state() const { return state_; }

private:
    struct Showing;

    void AskPanel();
    void End(VideoOutcome outcome);

    Options options_;
    VideoPanel panel_;
    State state_ = State::Idle;
    std::shared_ptr<Showing> showing_;
};

}  // namespace tartlet

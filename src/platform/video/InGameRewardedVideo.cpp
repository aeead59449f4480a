/*
 * Runs one video at a time as a small state machine that Poll drives. Show only creates a Showing
 * and picks the first state; later Polls ask the panel or count time. Panel and timer both report
 * by setting the Showing's outcome, which Poll picks up, so the caller's function runs in one
 * place.
 */
#include "platform/video/InGameRewardedVideo.h"

#include "engine/Log.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

const char* NameOf(VideoOutcome outcome) {
    switch (outcome) {
    case VideoOutcome::Failed: return "failed";
    case VideoOutcome::Skipped: return "skipped";
    case VideoOutcome::Finished: return "finished";
    }
    return "unknown";
}

}  // namespace

// One run of the video. The service holds the only lasting reference, and an outcome, once set, is
// not replaced.
struct InGameRewardedVideo::Showing {
    Done done;
    std::optional<VideoOutcome> outcome;
    bool headless = true;
    float elapsed = 0;
};

InGameRewardedVideo::Options InGameRewardedVideo::OptionsFrom(const Settings& settings,
                                                              std::function<bool()> isOnline) {
    Options options;
    const float length = settings.GetFloat("video.lengthSeconds", options.lengthSeconds);
    // std::clamp would pass NaN through, so a non-finite setting keeps the default; 0.2 becomes 1
    // and 90 becomes 60.
    options.lengthSeconds = std::isfinite(length) ? std::clamp(length, 1.0f, kMaxLengthSeconds) : options.lengthSeconds;
    options.headlessSeconds = options.lengthSeconds;
    options.isOnline = std::move(isOnline);
    return options;
}

InGameRewardedVideo::InGameRewardedVideo(Options options) : options_(std::move(options)) {}

// A panel still holding its answer after this point answers into a Showing that nobody polls.
InGameRewardedVideo::~InGameRewardedVideo() = default;

bool InGameRewardedVideo::IsReady(std::string_view placement) const {
    return state_ == State::Idle && placement == kRewardedVideoPlacement;
}

bool InGameRewardedVideo::Show(std::string_view placement, Done done) {
    if (!IsReady(placement)) {
        Log::Warning("InGameRewardedVideo - '{}' is not ready; nothing shown", placement.substr(0, 64));
        return false;
    }
    showing_ = std::make_shared<Showing>();
    showing_->done = std::move(done);
    const bool online = !options_.isOnline || options_.isOnline();
    state_ = online ? State::Starting : State::Offline;
    Log::Info("InGameRewardedVideo - show {}{}", placement, online ? "" : " while offline");
    return true;
}

void InGameRewardedVideo::Poll(float unscaledSeconds) {
    if (state_ == State::Idle) return;
    if (state_ == State::Offline) End(VideoOutcome::Failed);
    // The Poll that starts the video adds no time: with headlessSeconds 5 and frames of 0.5 s, the
    // 11th Poll ends it.
    if (state_ == State::Starting) {
        state_ = State::Playing;
        if (panel_) AskPanel();
    } else if (state_ == State::Playing && showing_->headless && std::isfinite(unscaledSeconds) &&
               unscaledSeconds > 0) {
        showing_->elapsed += unscaledSeconds;
        if (showing_->elapsed >= options_.headlessSeconds) showing_->outcome = options_.headlessOutcome;
    }
    // Not an else branch, so a panel that answers while it is being asked ends the video in this
    // same Poll.
    if (state_ == State::Playing) {
        if (const std::optional<VideoOutcome> known = showing_->outcome) End(*known);
    }
    if (state_ != State::Ending) return;

    // Moved out first, because done may call Show, which fills showing_ again; the local also
    // keeps done alive while it runs.
    auto ended = std::move(showing_);
    state_ = State::Idle;
    const VideoOutcome outcome = ended->outcome.value_or(VideoOutcome::Failed);
    Log::Info("InGameRewardedVideo - the video {}", NameOf(outcome));
    if (ended->done) ended->done(outcome);
}

void InGameRewardedVideo::AskPanel() {
    showing_->headless = false;
    // A weak reference, so an answer given after the outcome was delivered finds nothing to lock
    // and is dropped.
    std::weak_ptr<Showing> target = showing_;
    VideoPanelAnswer answer([target](VideoOutcome outcome) {
        if (auto showing = target.lock(); showing && !showing->outcome) showing->outcome = outcome;
    });
    panel_(VideoPanelRequest{std::string(kRewardedVideoPlacement), options_.lengthSeconds}, std::move(answer));
}

void InGameRewardedVideo::End(VideoOutcome outcome) {
    if (!showing_->outcome) showing_->outcome = outcome;
    state_ = State::Ending;
}

}  // namespace tartlet

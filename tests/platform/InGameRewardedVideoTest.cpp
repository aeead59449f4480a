/*
 * Checks the life of a rewarded video: Show accepts or refuses a request, and Poll later starts
 * it, advances it and delivers a single outcome. Without a panel the video ends by itself after
 * the headless time. With a panel, the outcome comes from the answer object the panel was given,
 * or is Failed if that object goes away unused. No outcome is delivered from inside Show or from
 * the panel's answer.
 */
#include "platform/Settings.h"
#include "platform/video/InGameRewardedVideo.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tartlet;

namespace {

/// Records every outcome, so a test sees how many came and when.
struct Outcomes {
    std::vector<VideoOutcome> seen;
    RewardedVideo::Done Sink() {
        // The callback holds a pointer to this object, so the Outcomes must still exist when the
        // outcome arrives.
        return [this](VideoOutcome outcome) { seen.push_back(outcome); };
    }
};

InGameRewardedVideo::Options Headless(bool* online, VideoOutcome outcome = VideoOutcome::Finished) {
    InGameRewardedVideo::Options options;
    // Takes a pointer so that the state is read at the time of asking. The caller's bool has to
    // outlive the video.
    options.isOnline = [online] { return *online; };
    options.headlessOutcome = outcome;
    options.headlessSeconds = 3;
    return options;
}

TEST(InGameRewardedVideo, FailsOfflineOnceAndLater) {
    bool online = false;
    InGameRewardedVideo video(Headless(&online));
    Outcomes outcomes;
    // Being offline does not make Show refuse: it returns true, and the failure arrives with the
    // next Poll. Until then the placement is not ready.
    ASSERT_TRUE(video.Show(kRewardedVideoPlacement, outcomes.Sink()));
    EXPECT_TRUE(outcomes.seen.empty()) << "never inside Show";
    EXPECT_FALSE(video.IsReady(kRewardedVideoPlacement));
    video.Poll(0.016f);
    EXPECT_EQ(outcomes.seen, std::vector<VideoOutcome>{VideoOutcome::Failed});
    for (int i = 0; i < 5; ++i) video.Poll(1);
    EXPECT_EQ(outcomes.seen.size(), 1u);
    // Ready again although still offline, so readiness here reflects whether a video is pending,
    // not the connection.
    EXPECT_TRUE(video.IsReady(kRewardedVideoPlacement));
}

TEST(InGameRewardedVideo, HeadlessEndsAfterItsTimeAsTold) {
    for (VideoOutcome told : {VideoOutcome::Finished, VideoOutcome::Skipped}) {
        bool online = true;
        InGameRewardedVideo video(Headless(&online, told));
        Outcomes outcomes;
        ASSERT_TRUE(video.Show(kRewardedVideoPlacement, outcomes.Sink()));
        // The time passed to this first Poll does not count. After it come 1 + 1.5 = 2.5 seconds,
        // short of 3, and the last 0.5 reaches the end.
        video.Poll(1);  // starts playing
        video.Poll(1);
        video.Poll(1.5f);
        EXPECT_TRUE(outcomes.seen.empty()) << "2.5 of 3 seconds";
        video.Poll(0.5f);
        EXPECT_EQ(outcomes.seen, std::vector<VideoOutcome>{told});
        video.Poll(10);
        EXPECT_EQ(outcomes.seen.size(), 1u);
    }
}

TEST(InGameRewardedVideo, RefusesWhatIsNotReadyWithoutAnOutcome) {
    bool online = true;
    InGameRewardedVideo video(Headless(&online));
    Outcomes outcomes, refused;
    // A refused Show returns false and drops its callback without calling it; the return value is
    // the caller's only sign.
    EXPECT_FALSE(video.Show("interstitial", refused.Sink()));
    ASSERT_TRUE(video.Show(kRewardedVideoPlacement, outcomes.Sink()));
    EXPECT_FALSE(video.Show(kRewardedVideoPlacement, refused.Sink())) << "one video at a time";
    for (int i = 0; i < 5; ++i) video.Poll(1);
    EXPECT_EQ(outcomes.seen.size(), 1u);
    EXPECT_TRUE(refused.seen.empty());
}

TEST(InGameRewardedVideo, ThePanelIsAskedLaterAndItsFirstAnswerCounts) {
    bool online = true;
    InGameRewardedVideo video(Headless(&online));
    // Keeps the answer object alive after the panel callback returns. Letting go of it unanswered
    // would itself count as a failure.
    std::optional<VideoPanelAnswer> held;
    std::vector<VideoPanelRequest> asked;
    video.SetPanel([&](const VideoPanelRequest& request, VideoPanelAnswer answer) {
        asked.push_back(request);
        held = answer;
    });
    Outcomes outcomes;
    ASSERT_TRUE(video.Show(kRewardedVideoPlacement, outcomes.Sink()));
    EXPECT_TRUE(asked.empty()) << "the panel opens from Poll, not inside Show";
    video.Poll(0.016f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].placement, kRewardedVideoPlacement);
    // Ten seconds is well past the 3 headless seconds, so an ending on that timer would show here.
    for (int i = 0; i < 10; ++i) video.Poll(1);  // the panel runs its own clock; no headless ending
    EXPECT_TRUE(outcomes.seen.empty());

    (*held)(VideoOutcome::Skipped);
    (*held)(VideoOutcome::Finished);
    // The answer is just noted; the outcome goes out with the next Poll. Of the two answers the
    // first, Skipped, wins.
    EXPECT_TRUE(outcomes.seen.empty());
    video.Poll(0.016f);
    EXPECT_EQ(outcomes.seen, std::vector<VideoOutcome>{VideoOutcome::Skipped});
    // Dropping an answer that was already used must not add a Failed.
    held.reset();
    video.Poll(0.016f);
    EXPECT_EQ(outcomes.seen.size(), 1u);
}

TEST(InGameRewardedVideo, APanelThatGoesAwayUnansweredFailsAndTheNextVideoCanStart) {
    bool online = true;
    InGameRewardedVideo video(Headless(&online));
    std::optional<VideoPanelAnswer> held;
    video.SetPanel([&](const VideoPanelRequest&, VideoPanelAnswer answer) { held = answer; });
    Outcomes outcomes;
    Outcomes next;
    // The callback starts the next video itself, which works only if the finished one is cleared
    // before its outcome is delivered.
    ASSERT_TRUE(video.Show(kRewardedVideoPlacement, [&](VideoOutcome outcome) {
        outcomes.seen.push_back(outcome);
        EXPECT_TRUE(video.Show(kRewardedVideoPlacement, next.Sink())) << "idle again when the outcome runs";
    }));
    video.Poll(0.016f);
    // Destroys the last copy of the answer without calling it, which the next Poll turns into
    // Failed.
    held.reset();  // the panel's screen is destroyed
    video.Poll(0.016f);
    EXPECT_EQ(outcomes.seen, std::vector<VideoOutcome>{VideoOutcome::Failed});
    // This Poll opens the panel for the second video, which fills `held` again with a new answer.
    video.Poll(0.016f);
    ASSERT_TRUE(held);
    (*held)(VideoOutcome::Finished);
    video.Poll(0.016f);
    EXPECT_EQ(next.seen, std::vector<VideoOutcome>{VideoOutcome::Finished});
}

TEST(InGameRewardedVideo, LengthComesFromTheSettings) {
    Settings settings;
    settings.Set("video.lengthSeconds", "8");
    // One setting feeds both lengths, so a headless run lasts as long as a shown one.
    auto options = InGameRewardedVideo::OptionsFrom(settings, {});
    EXPECT_EQ(options.lengthSeconds, 8);
    EXPECT_EQ(options.headlessSeconds, 8);
    settings.Set("video.lengthSeconds", "9999");
    // A length above the maximum is cut down to it: 9999 gives kMaxLengthSeconds.
    EXPECT_EQ(InGameRewardedVideo::OptionsFrom(settings, {}).lengthSeconds, InGameRewardedVideo::kMaxLengthSeconds);
}

}  // namespace

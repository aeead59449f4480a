// The analytics fan-out's free events: each service gets the event in its own form, and a failing
// service stops the event for the services after it.

#include "../engine/EngineFixture.h"
#include "core/stats/PlayerData.h"
#include "online/Analitics.h"
#include "platform/analytics/AttributionTracker.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/MobileAnalytics.h"

#include <stdexcept>

namespace tartlet::testing {
namespace {

// Keeps its own copies of name and values, so a test can still read them after SendEvent has
// returned.
struct Tracker : AttributionTracker {
    void SetDeveloperKey(std::string_view key) override { developerKey = key; }
    void SetAppId(std::string_view) override {}
    void Init(std::string_view, std::string_view) override {}
    void TrackAppLaunch() override {}
    void SetDebug(bool) override {}
    void SetCustomerUserId(std::string_view) override {}
    void TrackEvent(std::string_view name, const AnalyticsTexts& values) override { events.emplace_back(name, values); }
    std::string developerKey;
    std::vector<std::pair<std::string, AnalyticsTexts>> events;
};

struct Mobile : MobileAnalytics {
    void StartSession() override {}
    void EndSession() override {}
    void SetUserId(std::string_view) override {}
    void CustomEvent(std::string_view name, const AnalyticsParams& params) override {
        events.emplace_back(name, params);
    }
    void LevelUp(int, const AnalyticsParams&) override {}
    void TutorialStep(int) override {}
    std::vector<std::pair<std::string, AnalyticsParams>> events;
};

struct Engines : EngineAnalytics {
    void CustomEvent(std::string_view name, const AnalyticsParams& params) override {
        // Throws before recording, so a failed call leaves no trace in events and the exception
        // goes to whoever sent the event.
        if (failing) throw std::runtime_error("offline");
        events.emplace_back(name, params);
    }
    bool failing = false;
    std::vector<std::pair<std::string, AnalyticsParams>> events;
};

class FanOut : public EngineTest {
protected:
    FanOut() {
        Log::SetSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
        // All three services are registered before LoadScene creates the Analitics object, so they
        // are in place when its components start.
        engine_->SetService<AttributionTracker>(&tracker_);
        engine_->SetService<MobileAnalytics>(&mobile_);
        engine_->SetService<EngineAnalytics>(&engines_);
        LoadScene("FanOut", "objects:\n  - {name: Analytics, Analitics: {}}\n");
    }
    // The sink captures this and writes to lines_. This body runs before the members are
    // destroyed, so a line logged during the teardown that follows cannot reach a dead vector.
    ~FanOut() override { Log::SetSink({}); }
    // Counts lines, not occurrences: a line holding the text twice still counts once. Comparing
    // with exactly 1 also catches a message logged twice.
    int Logged(const std::string& part) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    Tracker tracker_;
    Mobile mobile_;
    Engines engines_;
    std::vector<std::string> lines_;
};

TEST_F(FanOut, EachServiceGetsTheFreeEventInItsOwnForm) {
    // One number and one boolean show the three forms: the engine service gets both values, the
    // attribution service gets the texts "12" and "True", and the mobile service gets level as a
    // 32-bit integer with replay left out.
    Analitics::SendEvent("LevelNearWin", {{"level", 12}, {"replay", true}});
    ASSERT_EQ(engines_.events.size(), 1u);
    EXPECT_EQ(engines_.events[0].second.size(), 2u);
    ASSERT_EQ(tracker_.events.size(), 1u);
    EXPECT_EQ(tracker_.events[0].second, (AnalyticsTexts{{"level", "12"}, {"replay", "True"}}));
    ASSERT_EQ(mobile_.events.size(), 1u);
    EXPECT_EQ(mobile_.events[0].second, (AnalyticsParams{{"level", std::int32_t{12}}}));
    EXPECT_EQ(Logged("Analitics send event LevelNearWin param replay type: Boolean"), 1);

    // Absent data: every service gets the event without values.
    Analitics::SendEvent("AdsSkipped");
    EXPECT_TRUE(tracker_.events.back().second.empty());
    EXPECT_EQ(mobile_.events.back().first, "AdsSkipped");
    // The attribution client was started with the key of the settings, none here.
    EXPECT_EQ(tracker_.developerKey, "");
}

TEST_F(FanOut, AFailingServiceStopsTheEventForTheServicesAfterIt) {
    engines_.failing = true;
    // No exception leaves SendEvent: it ends up as one log line with the event name and the text
    // of what(). Both other lists staying empty shows that the engine service comes before them.
    Analitics::SendEvent("OpenShop", {{"lvl", 3}});
    EXPECT_TRUE(tracker_.events.empty());
    EXPECT_TRUE(mobile_.events.empty());
    EXPECT_EQ(Logged("OpenShop failed: offline"), 1);
}

TEST_F(FanOut, CoinsReceivedCountsTheLevelWithoutThePlusOne) {
    Exp::PlayerData::Clear();
    // With 7 stored, the spent event must carry level_id 8 and the received event 7. PlayerData is
    // static, so it is cleared before and after to keep the value out of other tests.
    Exp::PlayerData::Set("currentLevel", 7);
    Analitics::CoinsSpent("add_steps", "match3", "add_steps", 90);
    Analitics::CoinsReceived("joinGroup", "menu", 100);
    ASSERT_GE(mobile_.events.size(), 2u);
    // std::get throws if level_id is held as anything but a 64-bit integer, so the type is checked
    // too. A missing key gives -1, which matches neither expected level.
    auto levelOf = [](const AnalyticsParams& params) {
        for (const auto& [key, value] : params) {
            if (key == "level_id") return std::get<std::int64_t>(value);
        }
        return std::int64_t{-1};
    };
    EXPECT_EQ(levelOf(mobile_.events[mobile_.events.size() - 2].second), 8);
    EXPECT_EQ(levelOf(mobile_.events.back().second), 7);
    Exp::PlayerData::Clear();
}

}  // namespace
}  // namespace tartlet::testing

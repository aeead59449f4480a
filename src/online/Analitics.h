#pragma once
// The analytics fan-out: the game's one entry for what the player does. A free event (SendEvent)
// goes to the game server's "analytics" call while connected, the engine's analytics, the
// attribution tracker and the mobile analytics service, each in its own form, inside one guard:
// a failing service is logged and the services after it miss that event. Named events build a
// fixed parameter set and choose their services themselves. The services are the platform's
// recorders, found as engine services of the running app; a missing one is skipped. Parameters
// keep the order in which they are given. Everything here is static and works without an instance.
// The level report (LevelSetup, LevelAttempts) lives in analytics/AnaliticsLevel.cpp: it reads the
// running level, the board's colour table and the per-level statistics.

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tartlet {

class BackOfficeBridge;
namespace BackOfficeSDK {
class CustomParams;
struct LevelAttemptInfo;
}  // namespace BackOfficeSDK

using AnaliticsValue = std::variant<int, long long, float, double, bool, std::string>;
using AnaliticsData = std::vector<std::pair<std::string, AnaliticsValue>>;

/// The parameter names of the six boosters in analytics events, in the boosters' usual order
/// (double line, super, double bomb, delete, broom, cross).
inline constexpr const char* kBoosterParams[] = {"booster1", "booster2", "booster3",
                                                 "booster4", "booster5", "booster6"};

class Analitics : public Component {
public:
    static void Describe(Schema<Analitics>& schema);

    static inline Ref<Analitics> inst;
    /// The back-office bridge once it was opened in this app (BackOfficeSDK::BackOffice::AppOpen).
    BackOfficeBridge* backOfficeBridge = nullptr;

    /// The attribution client: developer key, app id, start (at the first instance's creation).
    static void Init();
    /// Tracks the app launch, starts the analytics session and opens the back-office bridge.
    static void AppStart();

    static void SendEvent(const std::string& eventName, const AnaliticsData& eventData = {});
    /// The back office and the mobile analytics service receive a named event's set.
    static void BackOfficeAndAnalyticsSendEvent(const std::string& eventName, const BackOfficeSDK::CustomParams& set);
    /// The set as one map: every double, then every whole number (64-bit), then every text.
    static AnaliticsData CustomParamsToDictionary(const BackOfficeSDK::CustomParams& set);
    static void LogBackoficeEvent(const std::string& eventName, const AnaliticsData& data);
    static void LogBackoficeEventOnly(const std::string& eventName, const AnaliticsData& data);
    /// After each successful connection: the services learn the user id, then "balance".
    static void AppLaunch(const std::string& userId);
    /// One-time level milestones, sent by the level screen's hub.
    static void LevelAchieved1();
    static void LevelAchieved20();
    static void LevelAchieved50();
    static void LevelAchieved100();
    static void LevelAchieved200();
    static void CompleteTutorial();
    static void Sessions2OnInstallDay();
    static void Day1Retention();
    static void Day7Retention();
    static void Day14Retention();
    static void Day30Retention();
    static void CoinsSpent(const std::string& itemId, const std::string& category, const std::string& subCategory,
                           int coinsSpent);
    static void CoinsReceived(const std::string& sourceId, const std::string& category, int coinsReceived);
    static void Reward(const std::string& sourceId, const std::string& rewardId, int amount, int level);
    /// The level's setup ("level_setup"); sent as the first step of LevelAttempts.
    static void LevelSetup();
    /// At the end of every attempt: "level_setup", "level_attempts" and the back-office record.
    static void LevelAttempts(bool completed);
    /// The attempt record's parameter set, for its log line.
    static BackOfficeSDK::CustomParams toCustomParams(const BackOfficeSDK::LevelAttemptInfo& info);
    static void LevelUp(int level, int money);
    static void RateApp(int stars, bool storeProceed);
    static void Tutorial(int step);

    // The attribution service's callbacks, by name on the object that carries this component.
    static void didReceiveConversionData(const std::string& text);
    static void didReceiveConversionDataWithError(const std::string& text);
    static void onAppOpenAttribution(const std::string& text);
    static void onAppOpenAttributionFailure(const std::string& text);

protected:
    void OnCreated() override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    /// A named event with parameters: the back office and the mobile service, then the server
    /// while connected.
    static void NamedEvent(const std::string& eventName, const AnaliticsData& params, bool toServer = true);
    static void BackOfficeEvent(const std::string& eventName, const BackOfficeSDK::CustomParams& set,
                                bool toServer = true);
    /// The social network's own event for a milestone.
    struct AppEvent {
        const char* name;
        std::optional<double> valueToSum;
        std::vector<std::pair<std::string, AnaliticsValue>> params;
    };
    /// A milestone without parameters: the social network's app event (while its client is
    /// initialised) and the tracker when given, then the server while connected.
    static void Milestone(const std::string& eventName, bool tracked, const std::optional<AppEvent>& appEvent = {});
};

}  // namespace tartlet

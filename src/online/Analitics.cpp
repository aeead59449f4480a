/*
 * Fans game events out to engine analytics, the attribution tracker, mobile analytics, the social
 * network, the back office and the game server. SendEvent goes to the server and the first three.
 * NamedEvent builds typed parameters and passes them through BackOfficeEvent to the back office,
 * mobile analytics and, if asked, the server. Milestone serves the tracker, the social network and
 * the server. The first four services are looked up through inst at each call, so they count as
 * absent until OnCreated has published an instance; the back office and server calls do not depend
 * on it.
 */
#include "online/Analitics.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"
#include "online/analytics/BackOffice.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionTracker.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/MobileAnalytics.h"
#include "platform/social/SocialNetwork.h"

#include <exception>

namespace tartlet {

namespace {

// Gives null both when no instance is published and when the engine has no such service, so one
// check at the call covers both cases.
template <typename Service>
Service* Sink() {
    return Analitics::inst ? Analitics::inst->engine().Service<Service>() : nullptr;
}

bool ServerConnected() {
    return GameServer::inst && GameServer::inst->isConnected;
}

// Only the two integer types are converted, to fixed widths; the other alternatives pass through
// with the type they hold.
AnalyticsValue ToPlatform(const AnaliticsValue& value) {
    return std::visit(
        [](const auto& held) -> AnalyticsValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int>)
                return static_cast<std::int32_t>(held);
            else if constexpr (std::is_same_v<T, long long>)
                return static_cast<std::int64_t>(held);
            else
                return held;
        },
        value);
}

// Numbers of every type go through double before formatting, which keeps whole numbers exact up to
// 2^53. Booleans are written with a capital letter, "True" or "False".
std::string DefaultText(const AnaliticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return Format("{0}", static_cast<double>(held));
        },
        value);
}

const char* TypeName(const AnaliticsValue& value) {
    // Indexed by the position of the held alternative, so the order has to follow that of the
    // types in AnaliticsValue: a value with index 4 is reported as "Boolean". A new alternative
    // needs its name here too, or the lookup runs past the end.
    constexpr const char* kNames[] = {"Int32", "Int64", "Single", "Double", "Boolean", "String"};
    return kNames[value.index()];
}

// Accepts int, float and string; a long long, double or bool is refused. Only SendEvent applies
// this filter, while events that come through BackOfficeAndAnalyticsSendEvent reach mobile
// analytics with all their parameters.
bool KeptByMobile(const AnaliticsValue& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<std::string>(value);
}

constexpr const char* kDeveloperKeySetting = "analytics.attribution.devKey";
constexpr const char* kAppIdSetting = "analytics.attribution.appId";
constexpr const char* kReceiverSetting = "analytics.attribution.receiver";

/// One "key : value;" line an entry, for the back-office log lines.
std::string ParamLines(const AnaliticsData& data) {
    std::string lines;
    for (const auto& [key, value] : data) lines += Format("{0} : {1}; {2}", key, DefaultText(value), "\n");
    return lines;
}

/// The current level as the events count it: the 0-based progress.
int CurrentLevel() {
    return Exp::PlayerData::GetInt("currentLevel");
}

}  // namespace

void Analitics::Describe(Schema<Analitics>& schema) {}
TARTLET_COMPONENT(Analitics)

void Analitics::OnCreated() {
    // The first instance wins: a later one neither replaces it nor launches the services a second
    // time.
    if (inst) return;
    // Has to be set before the two calls below, because Init and Sink find the engine through
    // inst.
    inst = this;
    Init();
    AppStart();
}

// Sets up the attribution tracker, and does nothing unless both the tracker and the settings
// exist. The key and the app id are set before the tracker's own Init. The name of this
// component's object goes along with the receiver setting as its fallback.
void Analitics::Init() {
    auto* tracker = Sink<AttributionTracker>();
    const auto* settings = inst ? inst->engine().Service<Settings>() : nullptr;
    if (!tracker || !settings) return;
    const std::string developerKey = settings->GetString(kDeveloperKeySetting);
    tracker->SetDeveloperKey(developerKey);
    tracker->SetAppId(settings->GetString(kAppIdSetting));
    tracker->Init(developerKey, settings->GetString(kReceiverSetting, inst->object().name()));
}

// Runs after Init, so the tracker has its key and app id before the launch is tracked. The back
// office is told of the start even when neither of the other two services is there.
void Analitics::AppStart() {
    if (auto* tracker = Sink<AttributionTracker>()) {
        tracker->TrackAppLaunch();
        Log::Info("ANALYTICS ATTRIBUTION APP LAUNCH");
    }
    if (auto* mobile = Sink<MobileAnalytics>()) {
        mobile->StartSession();
        Log::Info("ANALYTICS SESSION START");
    }
    BackOfficeSDK::BackOffice::AppOpen("QuenburyTolv", std::string());
    Log::Info("ANALYTICS BACKOFICE EVENT APPOPEN");
}

void Analitics::OnAppQuit() {
    // Only the published instance started a session, so only that one may end it.
    if (inst != this) return;
    if (auto* mobile = Sink<MobileAnalytics>()) mobile->EndSession();
    Log::Info("ANALYTICS SESSION END");
}

void Analitics::OnDestroyed() {
    // Clearing inst lets an instance created later publish itself; until then Sink finds no
    // service.
    if (inst == this) inst = nullptr;
}

// Prepares the parameters in three forms: all of them typed for engine analytics, all as text for
// the tracker, and the filtered ones for mobile analytics. With amount = 3 (int) and paid = true,
// the tracker gets paid as "True", while mobile analytics gets amount alone and a warning names
// paid as "Boolean".
void Analitics::SendEvent(const std::string& eventName, const AnaliticsData& eventData) {
    try {
        if (ServerConnected()) GameServer::inst->SendAnalyticsEvent(eventName, eventData);
        AnalyticsParams all;
        AnalyticsTexts texts;
        AnalyticsParams kept;
        for (const auto& [key, value] : eventData) {
            all.emplace_back(key, ToPlatform(value));
            texts.emplace_back(key, DefaultText(value));
            if (KeptByMobile(value)) {
                // A float is widened to double for mobile analytics; the other kept types take the
                // usual conversion.
                kept.emplace_back(key, std::holds_alternative<float>(value)
                                           ? AnalyticsValue(static_cast<double>(std::get<float>(value)))
                                           : ToPlatform(value));
            } else {
                Log::Warning("Analitics send event {} param {} type: {}", eventName, key, TypeName(value));
            }
        }
        if (auto* engineSink = Sink<EngineAnalytics>()) engineSink->CustomEvent(eventName, all);
        if (auto* tracker = Sink<AttributionTracker>()) tracker->TrackEvent(eventName, texts);
        if (auto* mobile = Sink<MobileAnalytics>()) mobile->CustomEvent(eventName, kept);
    } catch (const std::exception& failure) {
        // A standard exception ends here, so a failing service does not disturb the game code that
        // sent the event. The services after the failing one in the order above miss this event.
        Log::Error("Analitics event {} failed: {}", eventName, failure.what());
    }
}

// Sorts each parameter into the back-office set by its exact type, so a bool is not taken for an
// int. Float and double share PutDouble, the final branch. The set then goes on to
// BackOfficeEvent, with toServer deciding only about the game server.
void Analitics::NamedEvent(const std::string& eventName, const AnaliticsData& params, bool toServer) {
    BackOfficeSDK::CustomParams set;
    for (const auto& [key, value] : params) {
        std::visit(
            [&set, &key](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, int>)
                    set.PutInt(key, held);
                else if constexpr (std::is_same_v<T, bool>)
                    set.PutBool(key, held);
                else if constexpr (std::is_same_v<T, long long>)
                    set.PutLong(key, held);
                else if constexpr (std::is_same_v<T, std::string>)
                    set.PutString(key, held);
                else
                    set.PutDouble(key, static_cast<double>(held));
            },
            value);
    }
    BackOfficeEvent(eventName, set, toServer);
}

void Analitics::BackOfficeEvent(const std::string& eventName, const BackOfficeSDK::CustomParams& set, bool toServer) {
    BackOfficeAndAnalyticsSendEvent(eventName, set);
    // Without a connection the server's copy is dropped, not queued here; the back office and
    // mobile analytics have had theirs by then.
    if (toServer && ServerConnected()) GameServer::inst->SendAnalyticsEvent(eventName, CustomParamsToDictionary(set));
}

// Turns a back-office set back into a plain list. The entries come out grouped by map, doubles,
// then longs, then strings, so the order in which the caller listed them is not kept. A string
// entry without a value becomes an empty string.
AnaliticsData Analitics::CustomParamsToDictionary(const BackOfficeSDK::CustomParams& set) {
    AnaliticsData dictionary;
    for (const auto& [key, value] : set.MapDouble()) dictionary.emplace_back(key, value);
    for (const auto& [key, value] : set.MapLong()) dictionary.emplace_back(key, static_cast<long long>(value));
    for (const auto& [key, value] : set.MapString()) dictionary.emplace_back(key, value.value_or(std::string()));
    return dictionary;
}

// The back office takes the set itself, while mobile analytics and the log work from the list made
// of it. That list is built even without mobile analytics, because the log needs it.
void Analitics::BackOfficeAndAnalyticsSendEvent(const std::string& eventName, const BackOfficeSDK::CustomParams& set) {
    BackOfficeSDK::BackOffice::SendEvent(eventName, &set);
    const AnaliticsData dictionary = CustomParamsToDictionary(set);
    if (auto* mobile = Sink<MobileAnalytics>()) {
        AnalyticsParams converted;
        for (const auto& [key, value] : dictionary) converted.emplace_back(key, ToPlatform(value));
        mobile->CustomEvent(eventName, converted);
    }
    LogBackoficeEvent(eventName, dictionary);
}

void Analitics::LogBackoficeEvent(const std::string& eventName, const AnaliticsData& data) {
    Log::Info("ANALYTICS BACKOFICE AND MOBILE ANALYTICS EVENT '{0}' PARAMS: ", eventName);
    // The lines are passed as an argument and not as the format, so braces in a parameter are
    // printed as they stand.
    Log::Info("{}", ParamLines(data));
}

void Analitics::LogBackoficeEventOnly(const std::string& eventName, const AnaliticsData& data) {
    Log::Info("{}", Format("ANALYTICS BACKOFICE EVENT '{0}' PARAMS: ", eventName));
    Log::Info("{}", ParamLines(data));
}

// Reports a one-time achievement. The two optional targets are chosen separately: tracked turns on
// the attribution tracker, and appEvent carries the social network's own event, whose name may
// differ from eventName. The log line is always written, and the server gets the bare name
// whenever it is connected.
void Analitics::Milestone(const std::string& eventName, bool tracked, const std::optional<AppEvent>& appEvent) {
    // An app event is dropped when the network is not initialized yet; it is not kept for later.
    if (auto* network = Sink<SocialNetwork>(); network && appEvent && network->IsInitialized()) {
        AnalyticsParams params;
        for (const auto& [key, value] : appEvent->params) params.emplace_back(key, ToPlatform(value));
        network->LogAppEvent(appEvent->name, appEvent->valueToSum, params);
    }
    if (tracked) {
        if (auto* tracker = Sink<AttributionTracker>()) tracker->TrackEvent(eventName, {});
    }
    Log::Info("ANALYTICS {}", eventName);
    // The social network's app events for these come with the social layer's own client.
    if (ServerConnected()) GameServer::inst->SendAnalyticsEvent(eventName, {});
}

// Hands the user id to the services first and sends the balance event last, so that event goes out
// after the id is set.
void Analitics::AppLaunch(const std::string& userId) {
    if (auto* tracker = Sink<AttributionTracker>()) {
        tracker->SetDebug(true);
        tracker->SetCustomerUserId(userId);
    }
    if (auto* mobile = Sink<MobileAnalytics>()) mobile->SetUserId(userId);
    BackOfficeSDK::BackOffice::GameUserId(userId);
    Log::Info("ANALYTICS BackOffice SET USERID: {}", userId);
    constexpr const char* kBoosters[] = {"item_DoubleLine", "item_Super", "item_DoubleBomb",
                                         "item_Del",        "item_Broom", "item_Cross"};
    AnaliticsData balance{{"currency1", Exp::PlayerData::GetInt("money")}};
    // The two arrays are paired by index, so kBoosterParams must list its names in the order of
    // kBoosters, and a change in the number of boosters has to reach both arrays and this bound.
    for (int i = 0; i < 6; ++i) {
        balance.emplace_back(kBoosterParams[i], Exp::PlayerData::GetInt(kBoosters[i]));
    }
    const auto* friends = SocialManager::inst ? &SocialManager::inst->Friends : nullptr;
    // -1 means that the friend list is not available, which keeps it apart from 0, a list that is
    // there and empty.
    balance.emplace_back("friends", friends && *friends ? static_cast<int>((*friends)->size()) : -1);
    // Progress is 0-based and the event counts from 1: a stored 7 is sent as level 8.
    balance.emplace_back("level_id", CurrentLevel() + 1);
    balance.emplace_back("is_depositor", GameSave::inst && GameSave::inst->isDepositor());
    NamedEvent("balance", balance);
}

// coins_balance is read from the stored money at the moment of the call. Whether it includes this
// purchase therefore depends on the caller: with 100 coins and a price of 30 it is 70 if the coins
// were taken before the call, 100 if after.
void Analitics::CoinsSpent(const std::string& itemId, const std::string& category, const std::string& subCategory,
                           int coinsSpent) {
    NamedEvent("coins_spent", {{"item_id", itemId},
                               {"category", category},
                               {"sub_category", subCategory},
                               {"coins_spent", coinsSpent},
                               {"coins_balance", Exp::PlayerData::GetInt("money")},
                               {"level_id", CurrentLevel() + 1}});
}

// As in CoinsSpent, the balance is the stored money at the time of the call, so it contains the
// received coins only if they were added first.
void Analitics::CoinsReceived(const std::string& sourceId, const std::string& category, int coinsReceived) {
    // This one counts the level without the + 1 of the other events.
    NamedEvent("coins_received", {{"source_id", sourceId},
                                  {"category", category},
                                  {"coins_received", coinsReceived},
                                  {"coins_balance", Exp::PlayerData::GetInt("money")},
                                  {"level_id", CurrentLevel()}});
}

// A level of -1 stands for the current one: with a stored progress of 7 it is sent as 8. Any other
// level is sent unchanged, so the caller passes it already counted from 1. The category is "menu"
// while a map exists and "match3" otherwise.
void Analitics::Reward(const std::string& sourceId, const std::string& rewardId, int amount, int level) {
    NamedEvent("reward", {{"source_id", sourceId},
                          {"reward_id", rewardId},
                          {"category", std::string(UIMap::current ? "menu" : "match3")},
                          {"amount", amount},
                          {"level_id", level == -1 ? CurrentLevel() + 1 : level}});
}

// Goes to mobile analytics and the log alone; it does not pass through NamedEvent, so neither the
// back office nor the server hears of it.
void Analitics::LevelUp(int level, int money) {
    if (auto* mobile = Sink<MobileAnalytics>()) mobile->LevelUp(level, {{"Money", static_cast<std::int32_t>(money)}});
    Log::Info("ANALYTICS LevelUp {}", level);
}

void Analitics::RateApp(int stars, bool storeProceed) {
    (void)stars;  // not sent
    // The literals are wrapped in std::string because a bare const char* can also convert to bool,
    // and the value has to be held as text.
    NamedEvent("rate_app", {{"screen_id", std::string("postlevel20")},
                            {"trigered_by", std::string("game")},
                            {"store_proceed", storeProceed}});
}

void Analitics::Tutorial(int step) {
    // Mobile analytics hears of a step twice: here through its own tutorial call, and below as the
    // custom event "tutor_seq" that NamedEvent forwards.
    if (auto* mobile = Sink<MobileAnalytics>()) mobile->TutorialStep(step);
    NamedEvent("tutor_seq", {{"step_id", step}}, false);  // not relayed to the server
    Log::Info("ANALYTICS tutor_seq {}", step);
}

// This callback and the three after it only log the text they are given; nothing is parsed or
// stored.
void Analitics::didReceiveConversionData(const std::string& text) {
    Log::Info("ANALYTICS conversion data: {}", text);
}
void Analitics::didReceiveConversionDataWithError(const std::string& text) {
    Log::Info("ANALYTICS conversion data error: {}", text);
}
void Analitics::onAppOpenAttribution(const std::string& text) {
    Log::Info("ANALYTICS app open attribution: {}", text);
}
void Analitics::onAppOpenAttributionFailure(const std::string& text) {
    Log::Info("ANALYTICS app open attribution failure: {}", text);
}

// With tracked false and no app event, a milestone reaches only the log and, when connected, the
// server.
void Analitics::LevelAchieved1() {
    Milestone("reached_level_1", false);
}
void Analitics::LevelAchieved20() {
    Milestone("reached_level_20", false);
}
void Analitics::LevelAchieved50() {
    // nullopt leaves the app event without a value to sum, which is different from the 0.0 that
    // LevelAchieved200 passes. The level is sent as the text "50", not as a number.
    Milestone("reached_level_50", true,
              AppEvent{"fb_mobile_level_achieved",
                       std::nullopt,
                       {{"fb_content_id", std::string("reached_level_50")}, {"fb_level", std::string("50")}}});
}
void Analitics::LevelAchieved100() {
    Milestone("reached_level_100", false);
}
void Analitics::LevelAchieved200() {
    Milestone("reached_level_200", true,
              AppEvent{"fb_mobile_content_view",
                       0.0,
                       {{"fb_content_type", std::string("reached_level_200")},
                        {"fb_content_id", std::string("reached_level_200")},
                        {"fb_currency", std::string("USD")}}});
}
void Analitics::CompleteTutorial() {
    // Here the app event carries 1.0 as its value to sum, and the tracker is told as well.
    Milestone("complete_tutorial", true,
              AppEvent{"fb_mobile_achievement_unlocked", 1.0, {{"fb_description", std::string("complete_tutorial")}}});
}

void Analitics::Sessions2OnInstallDay() {
    Milestone("2_sessions_on_install_day", false);
}
void Analitics::Day1Retention() {
    Milestone("day_1_retention", false);
}
void Analitics::Day7Retention() {
    // The return is expressed as a rating: 5.0 is the value to sum and 5 the maximum sent beside
    // it, so it reads as a full score.
    Milestone("day_7_retention", true,
              AppEvent{"fb_mobile_rate",
                       5.0,
                       {{"fb_content_type", std::string("day_7_retention")},
                        {"fb_content_id", std::string("day_7_retention")},
                        {"fb_max_rating_value", 5}}});
}
void Analitics::Day14Retention() {
    Milestone("day_14_retention", false);
}
void Analitics::Day30Retention() {
    // fb_success is an int, so ToPlatform sends it as a 32-bit number beside the three text
    // parameters.
    Milestone("day_30_retention", true,
              AppEvent{"fb_mobile_search",
                       1.0,
                       {{"fb_content_type", std::string("day_30_retention")},
                        {"fb_content_id", std::string("day_30_retention")},
                        {"fb_search_string", std::string("day_30_retention")},
                        {"fb_success", 1}}});
}

}  // namespace tartlet

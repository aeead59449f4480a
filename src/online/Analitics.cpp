#include "online/Analitics.h"

#include "engine/Log.h"
#include "engine/data/Readers.h"

namespace tartlet {

void Analitics::Describe(Schema<Analitics>& schema) {}
TARTLET_COMPONENT(Analitics)

void Analitics::OnCreated() {
    if (!inst) inst = this;
}

void Analitics::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void Analitics::SendEvent(const std::string& eventName, const AnaliticsData& eventData) {
    // TODO: the recorders and the server call, with the online issue.
    Log::Info("ANALYTICS {} ({} values)", eventName, eventData.size());
}

void Analitics::CoinsSpent(const std::string& itemId, const std::string& category, const std::string& subCategory,
                           int coinsSpent) {
    // TODO: balance and level entries, with the online issue.
    SendEvent(
        "coins_spent",
        {{"item_id", itemId}, {"category", category}, {"sub_category", subCategory}, {"coins_spent", coinsSpent}});
}

void Analitics::CoinsReceived(const std::string& sourceId, const std::string& category, int coinsReceived) {
    // TODO: balance and level entries, with the online issue.
    SendEvent("coins_received", {{"source_id", sourceId}, {"category", category}, {"coins_received", coinsReceived}});
}

void Analitics::Reward(const std::string& sourceId, const std::string& rewardId, int amount, int level) {
    // TODO: the category entry, with the online issue.
    SendEvent("reward", {{"source_id", sourceId}, {"reward_id", rewardId}, {"amount", amount}, {"level_id", level}});
}

void Analitics::LevelAttempts(bool completed) {
    // TODO: "level_setup" and the attempt summary, with the online issue.
    SendEvent("level_attempts", {{"completed", completed}});
}

void Analitics::LevelUp(int level, int money) {
    // TODO: the mobile analytics service only, with the online issue.
    Log::Info("ANALYTICS LevelUp {} {}", level, money);
}

void Analitics::RateApp(int stars, bool storeProceed) {
    (void)stars;  // not sent
    SendEvent("rate_app", {{"screen_id", std::string("postlevel20")},
                           {"trigered_by", std::string("game")},
                           {"store_proceed", storeProceed}});
}

void Analitics::Tutorial(int step) {
    SendEvent("tutor_seq", {{"step_id", step}});
}

}  // namespace tartlet

#pragma once
// The analytics fan-out: every named event goes to each analytics service (our recorders) and,
// while connected, to the game server's "analytics" call. A failing service is logged and skipped;
// callers never hear of failures. Parameters keep the order in which they are given.

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tartlet {

using AnaliticsValue = std::variant<int, long long, float, double, bool, std::string>;
using AnaliticsData = std::vector<std::pair<std::string, AnaliticsValue>>;

class Analitics : public Component {
public:
    static void Describe(Schema<Analitics>& schema);

    static inline Ref<Analitics> inst;

    static void SendEvent(const std::string& eventName, const AnaliticsData& eventData);
    static void CoinsSpent(const std::string& itemId, const std::string& category, const std::string& subCategory,
                           int coinsSpent);
    static void CoinsReceived(const std::string& sourceId, const std::string& category, int coinsReceived);
    static void Reward(const std::string& sourceId, const std::string& rewardId, int amount, int level);
    static void LevelAttempts(bool completed);
    static void LevelUp(int level, int money);
    static void RateApp(int stars, bool storeProceed);
    static void Tutorial(int step);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet

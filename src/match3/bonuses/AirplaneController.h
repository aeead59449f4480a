#pragma once
// The airplanes' table of goal cells: a component beside the rules engine on the board object.
// When an airplane takes off (Match3Logic::DestroyReqElement) it asks for the level's open goals,
// the candidate cells of the chosen goal (GetAllElem) less those other airplanes already head for
// (Filters), and records its pick (AddAirplaneItr); the first landing forgets every record. The
// level's goal filter asks IsContainsReq, so a goal whose every candidate is taken is not served.
//
// The level supplies its goals through `incompleteGoals`; without it every airplane flies to a
// random plain piece.

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GameField;

namespace tartlet {
class Random;
}

namespace Match3 {

class AirplaneController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<AirplaneController>& schema);

    /// The controller of the running level, set when created.
    static tartlet::Ref<AirplaneController> inst;

    /// The candidate cells of a goal by its statistic name; none for a name outside the table.
    std::optional<std::vector<int>> GetAllElem(const std::string& req) const;
    /// Every piece and brick on the fall paths below the down items; none for no item.
    std::optional<std::vector<int>> GetElemUnderDownElem(const std::vector<int>& allDownElem) const;
    /// True when the goal has no candidate cell, or airplanes already head for every one.
    bool IsContainsReq(const std::string& key) const;
    /// The cells of `filters` that no airplane heads for under that goal.
    std::vector<int> Filters(const std::string& key, const std::vector<int>& filters) const;
    static std::vector<int> FilterItrs(const std::vector<int>& AllElements, const std::vector<int>& Filters);
    void AddAirplaneItr(const std::string& key, int itr);
    void DictionaryClear() { AllAirplaneItr.clear(); }

    /// The level's goals that are not complete and still have a cell to fly to, in goal order.
    std::vector<std::string> GetNotCompleteReqs() const;
    /// The goal an airplane serves: the first "t_downElem", else a random one; empty for none.
    std::string GetRandomNotCompleteReqNutPriority(tartlet::Random& random) const;

    /// Set by the level when it starts (Level::OpenGoalNames): the statistic names of its goals
    /// that are not complete.
    std::function<std::vector<std::string>()> incompleteGoals;

    std::map<std::string, std::vector<int>> AllAirplaneItr;  // goal -> cells picked since the last landing

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// "Reset" on the board object: a restart forgets the records and the airplanes' payload.
    void Reset();
    GameField* Board() const;
};

}  // namespace Match3

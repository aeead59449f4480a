#pragma once
// The scene component that builds the one shared statistics registry when the app starts, and
// the home of the static senders through which every subsystem reports what happened: a move,
// pieces of a colour matched, an obstacle layer removed, score, a bomb fired, coins spent. The
// counters themselves are scene data: a list of definitions on the component (name, the report
// kind that feeds it, default, temporary or persistent, fold). The first component builds the
// registry, adds a counter for every booster and bonus kind, and loads the persistent counters
// from the integer store, so it must come before the save in the start-up scene; later ones
// leave it alone. The registry then lives as long as the app.

#include "core/stats/StatID.h"
#include "core/stats/Statistic.h"
#include "core/types/CellFlag.h"
#include "engine/core/Component.h"
#include "engine/data/Readers.h"

#include <string>
#include <string_view>
#include <vector>

class GameStatistic : public tartlet::Component {
public:
    enum class StatIncType { Summ, Min, Max, Replace };

    /// One counter of the scene's definitions.
    struct StatDef {
        std::string name;
        StatID id = StatID::Steps;
        float defaultVal = 0;
        bool temporary = false;
        StatIncType incType = StatIncType::Summ;

        static void Describe(tartlet::Schema<StatDef>& schema);
    };

    static void Describe(tartlet::Schema<GameStatistic>& schema);

    /// The shared registry; none until the first component is created.
    static Exp::Info::Statistic* inst();
    /// The last bomb kind sent (UseLine, UseFirstBomb, UseSuper or UseAirPlane), for the icon of
    /// an any-bomb goal.
    static StatID lastBomb();

    /// A bomb kind also counts as UseAnyBomb, first; then every kind goes to its own id.
    static void SendVar(StatID id, float val);
    /// `count` pieces of colour `type` (0..6): to that colour's kind, then to MatchElems.
    static void SendMatchElem(int type, float count);
    /// Score, then Champion with the whole level score so far ("t_score").
    static void SendScore(float score);
    static void SendMatchCookie() { SendVar(StatID::MatchCookie, 1); }
    /// One obstacle layer was removed from a cell; layers that do not count, and sets of several
    /// layers, send nothing.
    static void DestroyTile(Match3::CellFlag flag);
    /// True for the four bomb kinds, which then become lastBomb.
    static bool IsUseBomb(StatID id);
    static Exp::Info::Stat* GetStat(std::string_view name);
    static Exp::Info::Stat::StatDelegate GetFun(StatIncType incType);

    std::vector<StatDef> stats;

protected:
    void OnCreated() override;
};

TARTLET_ENUM(GameStatistic::StatIncType, "Summ", "Min", "Max", "Replace");

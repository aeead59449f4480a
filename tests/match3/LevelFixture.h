#pragma once
// The moves fixture with a running level: a catalogue of one level whose goal list the test
// gives, the level component beside the board, the counters its goals follow, and a probe that
// hears the level's messages to the board object.

#include "MovesFixture.h"

#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"

#include <map>
#include <string>

namespace match3test {

/// Counts the level's messages to the board object.
class MessageProbe : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<MessageProbe>& schema) {
        schema.Operation("EndGame", &MessageProbe::EndGame);
        schema.Operation("ResumeGame", &MessageProbe::ResumeGame);
        schema.Operation("Reset", &MessageProbe::Reset);
        schema.Operation("Pause", &MessageProbe::Pause);
    }
    void EndGame() { ++heard["EndGame"]; }
    void ResumeGame() { ++heard["ResumeGame"]; }
    void Reset() { ++heard["Reset"]; }
    void Pause(bool) { ++heard["Pause"]; }
    std::map<std::string, int> heard;
};

class LevelTest : public MovesTest {
protected:
    LevelTest() {
        // The level's counters, fed by the same report kinds as the moves fixture's.
        for (auto [id, name] : {std::pair{"Steps", "t_steps"},
                                {"LevelTime", "t_time"},
                                {"MatchElem0", "t_matchElem0"},
                                {"MatchElems", "t_matchElems"},
                                {"MatchUnder", "t_matchUnder"}}) {
            GameStatistic::inst()->AddStat(id,
                                           std::make_unique<Exp::Info::Stat>(name, Exp::Info::Stat::Summ, true, 0.0f));
        }
        levels_ = engine_->scene().CreateObject("Levels")->AddComponent<LevelManager>();
        probe_ = board_->AddComponent<MessageProbe>();
        // With a catalogue the board view builds its selected level on its first frames; the
        // tests lay their own boards over it afterwards.
        Frames(2);
        logic_->Reset();
    }

    /// One level with these goals at `index`, selected, and the level component that plays it.
    Level& MakeLevel(std::vector<LevelManager::StatData> goals, int index = 0) {
        levels_->data.chapters.assign(1, {});
        auto& chapter = levels_->data.chapters.front().levels;
        chapter.resize(index + 1);
        for (int k = 0; k <= index; ++k) chapter[k].index = k;
        chapter[index].requirements = std::move(goals);
        levels_->selectLevel(index);
        level_ = engine_->scene().CreateObject("Level")->AddComponent<Level>();
        level_->gameField = view_;
        return *level_;
    }

    /// Starts the level and lets the board view build it; a test lays its board after this.
    void StartLevel() {
        level_->StartLevel();
        Frames(2);
        // The catalogue's level is an empty board; what its build queued does not concern the
        // board the test lays.
        logic_->Reset();
    }

    static void Send(const char* id, float value) { GameStatistic::inst()->SendVar(id, value); }
    int Heard(const char* message) { return probe_->heard[message]; }

    LevelManager* levels_ = nullptr;
    Level* level_ = nullptr;
    MessageProbe* probe_ = nullptr;
};

}  // namespace match3test

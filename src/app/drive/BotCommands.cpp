// The level-test bot in a journey: `bot [TIMEOUT]` lets it make the moves of the level in play,
// so a script can play the whole game through and keep real taps for everything around the board
// (start panels, lessons, the result panels, the map).
//
// It waits for the board to take input, switches the bot on, steps until the level is decided
// (every goal met, or the moves or the time run out) and switches it off again before the level's
// end sequence asks whether a bot is playing: the end then runs as for a player (the win panel,
// or the offer of more moves and the loss), where a bot that stayed on would replay in place.
// A lesson that allows only its own swap must be done by the script first: the bot's moves go
// through the same checks as touch input.
//
// The bot can lose a level, and not always the same one: the live server's replies arrive in
// steps that vary from run to run. `botretry "LINE; LINE; ..."` gives the lines that a player's
// retry takes (turn down the offer of moves, replay, refill lives when they are out); after a
// loss, `bot` runs them and plays again, up to kMaxTries times. `if CONDITION then COMMAND ...`
// runs a command only when the condition holds (a refill panel that shows only at zero lives).
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "board/GameField.h"
#include "match3/end/Match3EndGame.h"
#include "match3/level/Level.h"
#include "match3/logic/Match3Logic.h"
#include "tools/bot/Match3Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace tartlet::drive {
namespace {

constexpr float kBoardReadySeconds = 90;     // the last level's end, a scene load, the lessons, the entrance
constexpr float kDefaultLevelSeconds = 600;  // game time; the slowest level takes a few minutes
constexpr int kMaxTries = 8;
constexpr float kCascadeSeconds = 30;

/// The retry lines of `botretry`, for the driver that runs them.
std::vector<ScriptLine>& RetryLines() {
    static std::vector<ScriptLine> lines;
    return lines;
}

Match3::Match3Bot& TheBot() {
    Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    if (!rules || !rules->gf || !rules->gf->field) throw DriveError("bot: no board in this scene");
    auto* bot = rules->object().GetComponent<Match3::Match3Bot>();
    if (!bot) throw DriveError("bot: the board has no bot");
    return *bot;
}

enum class Ending { Open, Won, Lost };

/// How the level's end sequence has settled; a board gone with its scene counts as a win (a lost
/// level waits for the player on its panels).
Ending Outcome() {
    const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    const auto* end = rules ? rules->object().GetComponent<Match3::Match3EndGame>() : nullptr;
    if (!end) return Ending::Won;
    if (end->isWinning()) return Ending::Won;
    return end->enabled() ? Ending::Open : Ending::Lost;
}

/// A level that has not started has no goals yet, which reads as all goals met.
bool Started() {
    const ::Level* level = ::Level::current.get();
    return level && level->mainReq;
}

bool Decided() {
    const ::Level* level = ::Level::current.get();
    return !level || (level->mainReq && (level->isCompleteAllReq() || level->isOutSteps()));
}

bool BoardTakesInput() {
    const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    return rules && rules->gf && rules->gf->object().activeInHierarchy() && rules->gf->useInput &&
           !rules->gf->Animating;
}

void PlayOnce(
    Driver& driver,
    float timeout) {  // After a win the next level may load in the same scene: wait for a board still to play.
    if (!driver.WaitUntil([] { return BoardTakesInput() && Started() && !Decided(); }, kBoardReadySeconds)) {
        throw DriveError(Decided() ? "bot: no level to play (the last one is decided)"
                                   : "bot: the board takes no input");
    }
    TheBot().enabled(true);
    const bool decided = driver.WaitUntil(Decided, timeout);
    // The board may have gone with its scene (a script's pause and exit cannot come in between,
    // but a fault can): switch off only a bot that is still there.
    if (Match3::Match3Logic::inst) {
        if (auto* bot = Match3::Match3Logic::inst->object().GetComponent<Match3::Match3Bot>()) bot->enabled(false);
    }
    if (!decided) throw DriveError(fmt::format("bot: the level is not decided after {} s", timeout));
    // The last move's cascade may still meet the goals after the moves ran out: the level's end
    // tells, when it starts the win sequence or hands a loss over to the panels.
    // It is switched on by the level's "EndGame" message, and switched off again by a loss.
    driver.WaitUntil(
        [] {
            const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
            const auto* end = rules ? rules->object().GetComponent<Match3::Match3EndGame>() : nullptr;
            return !end || end->enabled() || end->isWinning();
        },
        kCascadeSeconds);
    if (!driver.WaitUntil([] { return Outcome() != Ending::Open; }, kCascadeSeconds)) {
        throw DriveError("bot: the level's end neither wins nor hands over");
    }
}

void PlayLevel(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 1, "bot [TIMEOUT]");
    const float timeout = line.arguments().empty() ? kDefaultLevelSeconds : ReadSeconds(line.arguments()[0]);
    for (int attempt = 1;; ++attempt) {
        PlayOnce(driver, timeout);
        if (Outcome() == Ending::Won || RetryLines().empty()) return;
        if (attempt == kMaxTries) throw DriveError(fmt::format("bot: the level is lost {} times", kMaxTries));
        driver.out() << fmt::format("bot: level {} lost, try {} follows\n", ::Level::current->index + 1, attempt + 1);
        for (const ScriptLine& retry : RetryLines()) {
            try {
                driver.RunLine(retry);
            } catch (const FaultError&) {
                throw;
            } catch (const DriveError& error) {
                throw DriveError(fmt::format("bot: the retry's '{}': {}", retry.source, error.what()));
            }
        }
    }
}

void SetRetry(Driver&, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "botretry \"LINE; LINE; ...\"");
    std::string text = line.arguments()[0].text;
    std::replace(text.begin(), text.end(), ';', '\n');
    RetryLines() = ParseScript(text);
}

void RunIf(Driver& driver, const ScriptLine& line) {
    const auto arguments = line.arguments();
    const auto then = std::find_if(arguments.begin(), arguments.end(),
                                   [](const Token& token) { return !token.quoted && token.text == "then"; });
    if (then == arguments.begin() || then == arguments.end() || then + 1 == arguments.end()) {
        throw DriveError("usage: if CONDITION then COMMAND ...");
    }
    const std::span<const Token> condition(arguments.begin(), then);
    if (!Evaluate(driver, condition).holds) return;
    ScriptLine command{.number = line.number, .source = line.source, .tokens = {then + 1, arguments.end()}};
    driver.RunLine(command);
}

Verdict LevelWon(Driver&, std::span<const Token> tokens) {
    if (!tokens.empty()) throw DriveError("usage: levelwon");
    const ::Level* level = ::Level::current.get();
    if (!level) return {false, "no level"};
    return {level->isCompleteAllReq(),
            fmt::format("level {} {}", level->index + 1, level->isCompleteAllReq() ? "won" : "not won")};
}

void AddBotCommands() {
    Registry::AddCommand({"bot", "bot [TIMEOUT]",
                          "the bot makes the level's moves until it is won or lost (default 10m of game time)",
                          PlayLevel});
    Registry::AddCommand({"botretry", "botretry \"LINE; LINE; ...\"",
                          "the lines that retry a level the bot lost; the next bot commands run them", SetRetry});
    Registry::AddCommand({"if", "if CONDITION then COMMAND ...", "runs the command when the condition holds", RunIf});
    Registry::AddCondition({"levelwon", "levelwon", LevelWon});
}
TARTLET_DRIVE_EXTENSION(AddBotCommands)

}  // namespace
}  // namespace tartlet::drive

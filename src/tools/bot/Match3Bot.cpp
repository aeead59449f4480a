// The bot's move loop, its candidates and their scores, and its end-of-game counting.
#include "tools/bot/Match3Bot.h"

#include "board/GameField.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/end/Match3EndGame.h"
#include "match3/level/Level.h"
#include "match3/level/Requirement.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Cell.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "tools/bot/BotRunner.h"
#include "tools/bot/UIEditGame.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace Match3 {
namespace {

constexpr int kIdleFramesBeforeStep = 6;
// The limit also ends a walk that portals lead round in a circle.
constexpr int kFallPathCells = 15;  // cells a fall path is followed
constexpr int kLowRow = 5;          // rows below this one count as low on the board
constexpr const char* kStepsStat = "t_steps";
constexpr const char* kScoreStat = "t_score";
// Piece types of the board model.
constexpr int kDownItem = 7;
// The values 16 to 19 must stay together: IsUseElem tests "UseAnyBomb" as a range from kAirplane
// to kFirstBomb.
constexpr int kAirplane = 16;
constexpr int kHLine = 17;
constexpr int kVLine = 18;
constexpr int kFirstBomb = 19;
constexpr int kCookie1 = 20;
constexpr int kCookie2 = 21;
constexpr int kNutFirst = 22;
constexpr int kNutLast = 24;
// "t_matchElem" and then the colour digit.
constexpr std::string_view kMatchElem = "t_matchElem";

// Matches anywhere in the name, so a longer name that contains the part counts too.
bool Has(const Requirement& req, std::string_view part) {
    return req.statName.find(part) != std::string::npos;
}

bool IsCookie(int type) {
    return type == kCookie1 || type == kCookie2;
}

}  // namespace

void Match3Bot::Describe(tartlet::Schema<Match3Bot>& schema) {
    schema.Field("minimalBasketDepth", &Match3Bot::minimalBasketDepth);
    schema.Field("errorDelay", &Match3Bot::_errorDelay);
    schema.Field("priorityCreateBonus", &Match3Bot::priorityCreateBonus);
    schema.Field("priorityRequirement", &Match3Bot::priorityRequirement);
    schema.Field("prioritySyrup", &Match3Bot::prioritySyrup);
    schema.Field("priorityDown", &Match3Bot::priorityDown);
    schema.Field("priorityBlock", &Match3Bot::priorityBlock);
    schema.Field("priorityDestroyBomb", &Match3Bot::priorityDestroyBomb);
    schema.Field("priorityUnderFactory", &Match3Bot::priorityUnderFactory);
    schema.Operation("Reset", &Match3Bot::Reset);
    schema.Operation("EndGame", &Match3Bot::EndGame);
    schema.Operation("ResumeGame", &Match3Bot::ResumeGame);
    schema.Operation("StepBot", &Match3Bot::StepBot);
}

// Real time, so the stall limit does not shrink when a run speeds the game up.
double Match3Bot::Now() const {
    return engine().time().unscaledTime;
}

void Match3Bot::OnCreated() {
    logic = object().GetComponent<Match3Logic>();
    gf = object().GetComponent<GameField>();
    if (auto* stats = GameStatistic::inst()) {
        _stepsListener = stats->RegisterCallback(kStepsStat, [this](float value) { StepsUpdate(value); }, this);
    }
    // The first deadline, so a game whose move counter never changes is also caught.
    _nextStepsUpdateAt = Now() + _errorDelay;
}

void Match3Bot::OnDestroyed() {
    // The registry outlives the level scene: a listener left there would call a destroyed bot.
    if (auto* stats = GameStatistic::inst(); stats && _stepsListener != 0) {
        stats->UnregisterCallback(kStepsStat, _stepsListener);
    }
    // Zero stands for no listener, so a repeated call unregisters nothing.
    _stepsListener = 0;
}

// Called from both OnStarted and OnEnabled, as the level may not be there at the first call; once
// filled, the list is left alone. It takes pointers, not copies, so later isComplete() checks see
// the level's live progress.
void Match3Bot::CopyRequirements() {
    if (!requirements.empty() || !Level::current) return;
    for (const auto& req : Level::current->requirements) requirements.push_back(req.get());
}

void Match3Bot::OnStarted() {
    CopyRequirements();
    // While the bot plays, a finished level is counted here and replayed in place.
    if (auto* end = object().GetComponent<Match3EndGame>()) {
        tartlet::Ref<Match3Bot> self(this);
        // With the bot switched off this answers false, so the end of the level is not treated as
        // a bot's game.
        end->botPlaying = [self] { return self && self->enabled(); };
        end->recordBotGame = [self] {
            if (self) self->CalcStats();
        };
    }
}

void Match3Bot::OnEnabled() {
    CopyRequirements();
    // Comes before RefreshStats, so the text shows the run's totals and not this new bot's zeros.
    TakeRunCounts();
    StepBot();
    RefreshStats();
}

void Match3Bot::OnFrame() {
    BotRunner* runner = BotRunner::inst;
    // The stall check: in a run at fast speed, no change of the move counter for _errorDelay real
    // seconds ends the try as an error.
    if (runner && runner->IsRunning() && runner->ShouldReport() && _nextStepsUpdateAt < Now()) {
        // Moved on before the report, so the following frames do not report the same stall again.
        _nextStepsUpdateAt = Now() + _errorDelay;
        runner->ReportProgress(BotMatchResult::Error, -1, -1);
        return;
    }
    if (!logic) return;
    if (logic->haveActions()) {
        // Any action on the board restarts the count, so the idle frames must come in a row.
        count = 0;
        return;
    }
    if (++count >= kIdleFramesBeforeStep) {
        count = 0;
        StepBot();
    }
}

// Drops the planned moves and allows stepping again; an enabled bot moves at once without waiting
// for the idle frames.
void Match3Bot::Reset() {
    steps.clear();
    basketSteps.clear();
    canStep = true;
    if (enabled()) StepBot();
}

// The value does not matter: any change of the counter shows that the game is alive and puts the
// stall deadline off.
void Match3Bot::StepsUpdate(float) {
    _nextStepsUpdateAt = Now() + _errorDelay;
}

void Match3Bot::StepBot() {
    if (!logic || !gf || !gf->field) return;
    // While the board is inactive or input is off, the call does nothing; OnFrame tries again
    // after the next idle frames.
    if (!logic->isActiveField() || !canStep || !gf->useInput) return;
    steps.clear();
    basketSteps.clear();
    _lastChosen = -1;
    // A basket route takes precedence: when one is played, no other candidate is collected or
    // scored.
    if (PlayBasketRoute()) {
        OnBotMove();
        return;
    }
    // Must run before the scoring loop, because CalcBenefit reads reqIters.
    CollectReqIters();
    CollectStepsByBonus();
    CollectStepsByMatchResults();
    for (int k = 0; k < static_cast<int>(steps.size()); ++k) {
        CalcBenefit(steps[k]);
        // The strict comparison keeps the earlier candidate on a tie: benefits 40, 55, 55 choose
        // the second.
        if (_lastChosen < 0 || steps[k].benefit > steps[_lastChosen].benefit) _lastChosen = k;
    }
    if (_lastChosen >= 0) {
        ApplyStep(steps[_lastChosen]);
    } else {
        // With no candidate at all the board is shuffled, and OnBotMove is still called.
        logic->MixField();
    }
    OnBotMove();
}

void Match3Bot::CollectReqIters() {
    reqIters.clear();
    const Field& field = *gf->field;
    for (int itr = field.numCells() - 1; itr >= 0; --itr) {
        for (const Requirement* req : requirements) {
            // A cell that serves two open requirements is listed twice, so falls from it weigh
            // double in CalcBenefit.
            if (!req->isComplete() && IsRequirement(itr, *req)) reqIters.push_back(itr);
        }
    }
}

void Match3Bot::CollectStepsByMatchResults() {
    const Field& field = *gf->field;
    for (MatchResult& result : logic->SearchMatchList()) {
        // Cells with a wall between them cannot be swapped.
        if (field.IsBlockedByWall(result.checkItr, result.pairItr)) continue;
        Step step;
        step.itrFirst = result.checkItr;
        step.itrSecond = result.pairItr;
        for (int itr : result.indexes()) {
            if (gf->GetJewel(itr)) step.indexes.insert(itr);
        }
        step.itrMatch.insert(result.itrMatch.begin(), result.itrMatch.end());
        // Must follow the copies above: the move empties the result they read from.
        step.matchResult = std::move(result);
        steps.push_back(std::move(step));
    }
}

// Follows the path a piece would fall from `from` and counts its arrivals at `target`. The
// starting cell is not counted, so a piece already on the target gives 0 unless the path comes
// back to it.
int Match3Bot::CountFallLandings(int from, int target, bool stopAtBlank) const {
    const Field& field = *gf->field;
    TruePortalController* portals = TruePortalController::inst.get();
    int landings = 0;
    const Cell* cell = field.GetCell(from);
    for (int k = 0; k < kFallPathCells && cell; ++k) {
        const int itr = field.IndexToItr(cell->index);
        if (portals && field.IsState(itr, CellFlag::TruePortalEnter)) {
            // An entrance without a paired exit has nowhere to lead: the walk ends.
            cell = field.GetCell(portals->GetExitFor(itr));
        } else {
            cell = CellExstensions::GetForwardCellWithWind(field, cell);
        }
        if (!cell) break;
        const int next = field.IndexToItr(cell->index);
        // Tested before the target, so a blank target is never counted in this mode.
        if (stopAtBlank && field.IsState(next, CellFlag::Blank)) break;
        if (next == target) ++landings;
    }
    return landings;
}

// Adds up a candidate's worth: one point a piece, then the weights for what its matched cells,
// their neighbours and the pieces above would gain. The weights are added per cell, so a wide move
// can outscore a small one that meets the goal directly.
void Match3Bot::CalcBenefit(Step& step) const {
    const Field& field = *gf->field;
    const bool plain = step.bonusType == BonusType::None;
    int benefit = static_cast<int>(step.indexes.size());
    // A match of three gets nothing extra; a match of five adds five times priorityCreateBonus.
    if (step.matchResult && step.matchResult->numMatch() >= 4) {
        benefit += step.matchResult->numMatch() * priorityCreateBonus;
    }
    std::vector<int> next;
    std::vector<int> downItems;
    for (int c : step.itrMatch) {
        if (!field.IsValidItr(c)) continue;
        field.GetNext(c, next);
        const Index index = field.ItrToIndex(c);
        const int type = field.GetType(c);
        if (index.j > kLowRow) benefit += priorityDown;
        if (const Jewel* piece = gf->GetJewel(c); piece && piece->isBonus()) benefit += priorityDestroyBomb;
        // One credit a cell, even when several of these three states are set.
        if (field.IsState(c, CellFlag::Lock) || field.IsState(c, CellFlag::Freeze) ||
            field.IsState(c, CellFlag::Jelly)) {
            benefit += priorityBlock;
        }
        if (field.IsBrickTile(c)) benefit += priorityBlock;
        if (field.IsState(c, CellFlag::Syrup)) benefit += prioritySyrup;
        if (IsCookie(type)) benefit += priorityBlock;
        for (int n : next) {
            // Neighbouring bricks and cookies count only for moves without a bonus type;
            // neighbouring syrup counts for both kinds.
            if (plain && field.IsBrickTile(n)) benefit += priorityBlock;
            if (field.IsState(n, CellFlag::Syrup)) benefit += prioritySyrup;
            if (plain && IsCookie(field.GetType(n))) benefit += priorityBlock;
        }
        // Looks from the cell itself up to row 0 of its column and adds the weight once for each
        // factory met.
        for (int j = index.j; j >= 0; --j) {
            if (field.IsState(Index(index.i, j), CellFlag::Factory)) benefit += priorityUnderFactory;
        }
        // Favours cells that lie on the fall path of something still required.
        for (int g : reqIters) benefit += CountFallLandings(g, c, true) * priorityDown;
        for (const Requirement* q : requirements) {
            if (q->isComplete()) continue;
            if (IsRequirement(c, *q)) {
                benefit += priorityRequirement;
            } else if (Has(*q, "t_downElem")) {
                field.GetIndexesByType(kDownItem, downItems);
                // Half the weight, by whole-number division: 25 gives 12.
                for (int d : downItems) benefit += CountFallLandings(d, c, false) * (priorityRequirement / 2);
            }
            if (plain && Has(*q, "t_matchCookie")) {
                for (int n : next) {
                    // The neighbour loop above has already added priorityBlock for this cookie, so
                    // the sum comes to priorityRequirement: with weights 10 and 3, 3 + 7 = 10.
                    if (IsCookie(field.GetType(n))) benefit += priorityRequirement - priorityBlock;
                }
            }
            if (plain && IsFlagRequirement(*q)) {
                for (int n : next) {
                    if (field.IsBrickTileEditor(n)) benefit += priorityRequirement - priorityBlock;
                }
            }
        }
    }
    for (int c : step.indexes) {
        // An airplane is worth a requirement in itself, and earns the weight again below if an
        // open requirement asks for one.
        if (field.GetType(c) == kAirplane && gf->GetJewel(c)) benefit += priorityRequirement;
        for (const Requirement* q : requirements) {
            if (!q->isComplete() && IsUseElem(c, *q)) benefit += priorityRequirement;
        }
    }
    step.benefit = benefit;
}

// The first name found decides. Colour goals ("t_matchElem") and the "Use..." goals fall through
// to false here; IsUseElem handles them.
bool Match3Bot::IsRequirement(int itr, const Requirement& req) const {
    const Field& field = *gf->field;
    const int type = field.GetType(itr);
    auto state = [&](CellFlag flag) { return field.IsState(itr, flag); };
    if (Has(req, "t_matchCookie")) return IsCookie(type);
    if (Has(req, "t_matchJewelNut")) return type >= kNutFirst && type <= kNutLast;
    if (Has(req, "t_special")) {
        const Jewel* piece = gf->GetJewel(itr);
        return piece && piece->isSpecial;
    }
    if (Has(req, "t_matchUnder")) return state(CellFlag::Backing);
    if (Has(req, "t_matchBrick")) return state(CellFlag::Brick);
    if (Has(req, "t_nuts")) return state(CellFlag::Nut);
    if (Has(req, "t_matchPizza")) return state(CellFlag::Pizza);
    if (Has(req, "t_matchMoreStep")) return state(CellFlag::MoreStep);
    if (Has(req, "t_matchHoney")) return state(CellFlag::Honey);
    if (Has(req, "t_matchCherry")) return state(CellFlag::Cherry);
    if (Has(req, "t_matchApple")) return state(CellFlag::Apple);
    if (Has(req, "t_matchCats")) return state(CellFlag::Cats) || state(CellFlag::Cats2) || state(CellFlag::Cats3);
    return false;
}

// Goals that earn credit for neighbouring cells in CalcBenefit. "t_matchUnder" and "t_matchHoney"
// also test a cell state in IsRequirement, but are not among them.
bool Match3Bot::IsFlagRequirement(const Requirement& req) {
    for (std::string_view name : {"t_matchBrick", "t_nuts", "t_matchMoreStep", "t_matchPizza", "t_matchCherry",
                                  "t_matchApple", "t_matchCats"}) {
        if (Has(req, name)) return true;
    }
    return false;
}

bool Match3Bot::IsUseElem(int itr, const Requirement& req) const {
    const int type = gf->field->GetType(itr);
    if (const std::size_t at = req.statName.find(kMatchElem); at != std::string::npos) {
        // A name with no digit after the prefix wants no piece.
        const std::size_t digit = at + kMatchElem.size();
        if (digit >= req.statName.size()) return false;
        const char wanted = req.statName[digit];
        // The digit is compared with the piece type: "t_matchElem3" wants type 3.
        return wanted >= '0' && wanted <= '9' && type == wanted - '0';
    }
    if (Has(req, "UseFirstBomb")) return type == kFirstBomb;
    if (Has(req, "UseLine")) return type == kHLine || type == kVLine;
    if (Has(req, "UseAirPlane")) return type == kAirplane;
    if (Has(req, "UseAnyBomb")) return type >= kAirplane && type <= kFirstBomb;
    return false;
}

void Match3Bot::ApplyStep(const Step& step) {
    const Field& field = *gf->field;
    // A negative index marks a move on a single cell, played as a tap, not a swap.
    if (step.itrFirst < 0 || step.itrSecond < 0) {
        // Armed first, the board's tap fires the piece and counts the move, as a player's second tap.
        if (Jewel* piece = gf->GetJewel(step.itrFirst)) piece->ActiveBomb();
        gf->OnTapJewel(field.ItrToIndex(step.itrFirst));
        return;
    }
    // A swap is played as two selections, the first cell and then its partner.
    logic->SelectJewel(field.ItrToIndex(step.itrFirst));
    logic->SelectJewel(field.ItrToIndex(step.itrSecond));
}

void Match3Bot::CalcStats() {
    ++gameCount;
    // Without a level the game counts as lost, so past the `!won` return below Level::current is
    // known to be set.
    const bool won = Level::current && Level::current->isCompleteAllReq();
    if (won) {
        ++win;
    } else {
        ++lose;
    }
    RefreshStats();
    BotRunner* runner = BotRunner::inst;
    // Outside a run the game is still counted above, but nobody is told.
    if (!runner || !runner->IsRunning()) return;
    if (!won) {
        runner->ReportProgress(BotMatchResult::Fail, -1, -1);
        return;
    }
    auto* stats = GameStatistic::inst();
    const int score = stats ? static_cast<int>(std::floor(stats->GetStatValue(kScoreStat))) : 0;
    const Requirement* main = Level::current->mainReq.get();
    // Rounded down: 3.7 left is reported as 3.
    const int left = main ? static_cast<int>(std::floor(main->leftVal())) : 0;
    runner->ReportProgress(BotMatchResult::Win, score, left);
}

void Match3Bot::TakeRunCounts() {
    // Each try of a run is a fresh level scene and a fresh bot: the counters go on from the run's.
    BotRunner* runner = BotRunner::inst;
    BotRunner::Counts counts;
    // When LevelCounts returns false the bot keeps its own counters.
    if (!runner || !runner->IsRunning() || !runner->LevelCounts(counts)) return;
    gameCount = counts.games;
    win = counts.wins;
    lose = counts.losses;
}

void Match3Bot::RefreshStats() {
    // Cut down to a whole number: 2 wins in 3 games show 66. With no games yet it is 0, which
    // avoids dividing by zero.
    const int percent = gameCount >= 1 ? static_cast<int>(win * 100.0 / gameCount) : 0;
    _botText =
        fmt::format("Game count: {0} \nwin: {1} \nlose: {2} \npercent win: {3}% \n", gameCount, win, lose, percent);
    if (UIEditGame* toolbar = UIEditGame::current.get()) toolbar->botText = _botText;
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::Match3Bot, "Match3Bot")

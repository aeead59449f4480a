/*
 * Waits for the board to come to rest once the end of the level is asked for, then plays the win
 * sequence or hands over directly. OnLateFrame polls the engine and schedules ShowResult, which
 * picks between a bot replay, a plain hand-over and the ShowFx coroutine. ShowFx fires the bonus
 * pieces on the board, turns leftover moves into new ones and fires those too, while a parallel
 * routine offers the skip. The shared flag _skipped cuts these steps short, and each wait may
 * return with it newly set.
 */
#include "match3/end/Match3EndGame.h"

#include "board/GameField.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/end/BonusFlight.h"
#include "match3/level/Level.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/HoneyController.h"

namespace Match3 {
namespace {

constexpr float kSettleCheck = 0.1f;  // seconds between two idle checks
// Settle adds 0.1 per idle check and leaves above 0.25, so it takes three idle checks in a row,
// about 0.3 s. A busy second check starts the count again, which makes it 0.5 s.
constexpr float kSettleTime = 0.25f;  // idle time the checks must pass
constexpr float kDoubleBombWait = 0.5f;

}  // namespace

void Match3EndGame::Describe(tartlet::Schema<Match3EndGame>& schema) {
    schema.Operation("EndGame", &Match3EndGame::EndGame);
    schema.Operation("Reset", &Match3EndGame::Reset);
    schema.Operation("ResumeGame", &Match3EndGame::ResumeGame);
    schema.Operation("ShowResult", &Match3EndGame::ShowResult);
    schema.Operation("Skip", &Match3EndGame::Skip);
}

void Match3EndGame::OnStarted() {
    m3Logic = object().GetComponent<Match3Logic>();
    // EndGame may come before the component has started; _endAsked remembers that request so it is
    // not switched off here.
    if (!_endAsked) enabled(false);
}

GameField* Match3EndGame::board() const {
    return object().GetComponent<GameField>();
}

void Match3EndGame::EndGame() {
    _endAsked = true;
    if (enabled() && isStarted()) return;  // it runs already
    enabled(true);
    // The engine on this object hears "EndGame" too and keeps the touch surface off until the end.
}

void Match3EndGame::Reset() {
    CancelInvoke();
    _endAsked = false;
    _offerShown = false;
    enabled(false);
}

void Match3EndGame::OnLateFrame() {
    Level* level = Level::current.get();
    const bool allDone = level && level->isCompleteAllReq();
    if (allDone) {
        if (GameField* gf = board()) gf->useInput = false;
        // This method runs again and again while the component is enabled, so the flag makes
        // OnGoalsDone fire once.
        if (!compliteAllReq) {
            compliteAllReq = true;
            OnGoalsDone();
        }
    }
    // IsInvoking covers the wait for ShowResult; without it each pass would schedule another one.
    if (!m3Logic || m3Logic->haveActions() || IsInvoking()) return;
    if (!m3Logic->CanEndLevel()) return;
    // allDone is true only with a level, so the pointer needs no test of its own here.
    if (allDone && level->leftSteps() > 0) {
        AddScoreByStep();
    } else {
        Invoke("ShowResult", kResultDelay);
    }
}

void Match3EndGame::ShowResult() {
    Level* level = Level::current.get();
    if (level && botPlaying && botPlaying()) {
        ReplayForBot(*level);
        return;
    }
    if (!level || !level->isCompleteAllReq()) {
        HandOver();
        return;
    }
    // The component stays enabled during ShowFx, so OnLateFrame can schedule this method again;
    // endGame turns the repeats away.
    if (endGame) return;
    if (level->mainReq) level->unusedSpeps = static_cast<int>(level->mainReq->leftVal());
    StartRoutine(ShowFx());
}

void Match3EndGame::ReplayForBot(Level& level) {
    // Recorded before the reset, while the level still holds the finished game's state.
    if (recordBotGame) recordBotGame();
    // "Reset" to the board object disables this component and cancels what it had pending.
    level.Reset();
    if (HoneyController::inst) HoneyController::inst->ResetHoney();
    if (ChocolateSyrupController::inst) ChocolateSyrupController::inst->ResetChocolate();
    if (SwapCellLogic* script = object().GetComponent<SwapCellLogic>()) script->Clear();
}

void Match3EndGame::HandOver() {
    if (m3Logic) m3Logic->Pause(true);
    // Disabled before the event goes out, so a listener that calls EndGame or Reset has the last
    // word on the enabled state.
    enabled(false);
    OnHandOver();
}

tartlet::Routine Match3EndGame::ShowFx() {
    endGame = true;
    _skipped = false;
    OnWinPopUp(true);
    co_await tartlet::Seconds(kWinPopUpTime);
    OnWinPopUp(false);
    _skipRoutine = StartRoutine(ShowSkip());
    co_await BombFx();

    Level* level = Level::current.get();
    const int moves = level ? level->leftSteps() : 0;
    int counter = 0;
    for (int k = 0; k < moves; ++k) {
        // Skipped moves still pass through the loop but are not counted. With 10 moves and a skip
        // after 4, counter stays 4 and the other 6 are paid as score below.
        if (_skipped) continue;
        ++counter;
        GameStatistic::SendVar(StatID::Steps, 1);
        GameSounds::Fly();
        StartRoutine(ShowBomb());
        co_await tartlet::Seconds(kLeftoverMoveGap);
    }
    // The ShowBomb routines are not awaited; this second gives the last ones time to place their
    // lines before the next BombFx looks for bonus pieces.
    co_await tartlet::Seconds(1);
    if (!_skipped) co_await BombFx();

    // A short ending can finish before kSkipOfferDelay has passed; stopping the routine keeps the
    // offer from appearing after the hand-over.
    if (_skipRoutine) StopRoutine(_skipRoutine);
    if (_skipped) {
        GameStatistic::SendScore(static_cast<float>((moves - counter) * kSkipStepScore));
        if (GameField* gf = board()) {
            for (const auto& piece : gf->jewels) {
                // Bonus pieces that the skip left unfired are paid too, each at the rate of one
                // skipped move.
                if (piece && piece->isBonus()) GameStatistic::SendScore(kSkipStepScore);
            }
        }
        engine().time().timeScale = 1;
    } else {
        OnSkipOffer(false);
    }
    _offerShown = false;
    HandOver();
    co_await tartlet::NextFrame();
}

tartlet::Routine Match3EndGame::Settle() {
    float timeSpent = 0;
    while (!_skipped && timeSpent <= kSettleTime) {
        co_await tartlet::Seconds(kSettleCheck);
        if (m3Logic && m3Logic->haveActions()) {
            timeSpent = 0;
        } else {
            timeSpent += kSettleCheck;
        }
    }
}

tartlet::Routine Match3EndGame::BombFx() {
    GameField* gf = board();
    // Explosions can leave or bring new bonus pieces, so the board is asked again after each
    // round. _skipped is tested after each wait, since it can change during any of them.
    while (gf && gf->HasAnyBombs() && !_skipped) {
        co_await gf->ExploudAllBomb();
        if (_skipped) co_return;
        co_await Settle();
        if (_skipped) co_return;
        if (gf->ContainsDoubleBomb()) co_await tartlet::Seconds(kDoubleBombWait);
        if (_skipped) co_return;
        co_await Settle();
    }
}

tartlet::Routine Match3EndGame::ShowBomb() {
    Match3Logic* logic = Match3Logic::inst.get();
    GameField* gf = board();
    // The cell is chosen before the flight because the path needs its position; -1 means that no
    // plain coloured piece was found.
    const int itr = logic ? logic->GetRandomValidJewelItr() : -1;
    Jewel* piece = gf && itr >= 0 ? gf->GetJewel(itr) : nullptr;
    if (!piece) {
        // The move is counted all the same.
        co_await tartlet::NextFrame();
        co_return;
    }
    BonusFlight::Fly(BonusFlight::kSuperBonusFx, {stepsPosition, piece->object().position()}, kLeftoverFlight);
    co_await tartlet::Seconds(kLeftoverFlight);
    // The cell is not reserved during the flight: whatever lies there now becomes the line.
    const BonusType line = engine().random().Value() < 0.5f ? BonusType::HLine : BonusType::VLine;
    // The engine is fetched anew, as the one read before the flight may be gone by now.
    if (Match3Logic* now = Match3Logic::inst.get()) now->AddBonus(itr, line);
    co_await tartlet::NextFrame();
}

tartlet::Routine Match3EndGame::ShowSkip() {
    // Both timers start together, so kAutoSkipDelay counts from here and not from the moment the
    // offer appears.
    StartRoutine(SkipOnTine());
    co_await tartlet::Seconds(kSkipOfferDelay);
    _skipped = false;  // showing the panel clears its click
    _offerShown = true;
    OnSkipOffer(true);
}

tartlet::Routine Match3EndGame::SkipOnTine() {
    co_await tartlet::Seconds(kAutoSkipDelay);
    if (_skipped) co_return;
    // The skip panel clicks itself when it is the current panel; without one the sequence skips
    // here, or nothing would bound a board whose bonus pieces never all fire.
    if (autoSkip) {
        autoSkip();
    } else if (_offerShown) {
        // _offerShown is false again after ShowFx ends or Reset runs, so a timer that outlives the
        // sequence does not call Skip.
        Skip();
    }
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::Match3EndGame, "Match3EndGame")

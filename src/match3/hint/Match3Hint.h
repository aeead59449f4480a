#pragma once
// The hint: when the board has been idle for Params' hint time (3 s by default) it shows a
// possible move, and at every show it also points at one tappable bonus piece (alternating when
// there are several). It sits on the board object beside the rules engine, which it only reads:
// the move search finds the move; the first queued action clears it and restarts the idle count.
//
// Messages: "EndGame" switches it off, "Reset" and "ResumeGame" (bought moves) back on, "Pause"
// with a flag off and on. GameLost (from the summary of a lost level) stops it for the level.
// The tutorial shows its own cells with ShowHint(cells). The looks are the pieces' pulses; the
// board view may draw more from OnShowHint and OnShowBombHint.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

class GameField;

namespace Match3 {

class JewelAction;
class Match3Logic;

class Match3Hint : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Match3Hint>& schema);

    /// One show: the move found (or kept) and a bomb hint.
    void ShowHint();
    /// The tutorial's cells become the hint until the next queued action.
    void ShowHint(const std::vector<int>& cells);
    void StopHint();
    void GameLost() { endGame = true; }
    /// Finishes the running looks of every piece on a hint cell.
    void ResetFx();

    void EndGame();
    void Reset();
    void Pause(bool pause) { enabled(!pause); }
    void ResumeGame();

    const std::vector<int>& hintCells() const { return _hintIters; }
    float idleTime() const { return _timer; }
    int lastBombCell() const { return _lastBombItr; }

    /// The hint cells: the cell a piece moves into, the cell it comes from, then the match's others;
    /// or one tappable bonus piece.
    tartlet::Event<const std::vector<int>&> OnShowHint;
    tartlet::Event<int> OnShowBombHint;

    tartlet::Ref<GameField> gf;
    tartlet::Ref<Match3Logic> logic;
    bool endGame = false;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    bool CheckHint();
    void ShowMove();
    void ShowBombHint();
    void OnSelectJewel(int itr);
    void OnAddJewelAction(JewelAction&) { StopHint(); }

    float _timer = 0;
    std::vector<int> _hintIters;
    int _lastBombItr = -1;
    std::vector<int> _bombItrs;
};

}  // namespace Match3

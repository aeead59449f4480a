/*
 * Counts the time the board stands idle and, each time the hint time is reached, shows a move and
 * a bonus piece. The cells of the move stay in _hintIters between shows, so the same move is
 * repeated until StopHint empties the list; only then does CheckHint search again. A queued action
 * goes through StopHint, while selecting a piece merely finishes the looks.
 */
#include "match3/hint/Match3Hint.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/hint/HintLooks.h"
#include "match3/level/Params.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace Match3 {

void Match3Hint::Describe(tartlet::Schema<Match3Hint>& schema) {
    // ShowHint is overloaded, so the cast picks the version without arguments.
    schema.Operation("ShowHint", static_cast<void (Match3Hint::*)()>(&Match3Hint::ShowHint));
    schema.Operation("StopHint", &Match3Hint::StopHint);
    schema.Operation("GameLost", &Match3Hint::GameLost);
    schema.Operation("EndGame", &Match3Hint::EndGame);
    schema.Operation("Reset", &Match3Hint::Reset);
    schema.Operation("Pause", &Match3Hint::Pause);
    schema.Operation("ResumeGame", &Match3Hint::ResumeGame);
}

void Match3Hint::OnStarted() {
    gf = object().GetComponent<GameField>();
    logic = object().GetComponent<Match3Logic>();
    if (!logic) return;
    logic->OnSelectJewelEvent.Add(this, &Match3Hint::OnSelectJewel);
    logic->OnAddJewelActionEvent.Add(this, &Match3Hint::OnAddJewelAction);
}

// The endGame flag is not touched here, so Reset and ResumeGame can bring the hint back. After
// GameLost the flag itself holds the idle count, even on an enabled component.
void Match3Hint::EndGame() {
    enabled(false);
    StopHint();
}

void Match3Hint::Reset() {
    StopHint();
    enabled(true);
}

void Match3Hint::ResumeGame() {
    StopHint();
    // Moves came back (bought, or an extra-moves tile in the last cascade): the hint plays on.
    enabled(true);
}

// Looks already playing are not cut off here; ResetFx does that. _lastBombItr is kept, so the
// bonus pieces go on alternating.
void Match3Hint::StopHint() {
    _timer = 0;
    _hintIters.clear();
}

void Match3Hint::OnSelectJewel(int) {
    if (!_hintIters.empty()) ResetFx();
}

void Match3Hint::ResetFx() {
    if (!gf) return;
    for (int itr : _hintIters) {
        if (Jewel* piece = gf->GetJewel(itr)) HintLooks::Done(piece->object());
    }
}

void Match3Hint::OnLateFrame() {
    // While actions run the count stands still; it was set to zero when they were queued, so it
    // measures rest only.
    if (!logic || !logic->enabled() || logic->haveActions() || endGame) return;
    _timer += engine().time().deltaTime;
    const float hintTime = Params::hintSeconds();
    // A hint time of zero or less turns the automatic hint off; direct calls of ShowHint still
    // work.
    if (hintTime <= 0 || _timer < hintTime) return;
    // Subtracting keeps the overshoot: at 3.02 s with a hint time of 3 s, the next count starts
    // from 0.02.
    _timer -= hintTime;
    ShowHint();
}

void Match3Hint::ShowHint(const std::vector<int>& cells) {
    // The list is emptied before the copy, so `cells` must not be the reference returned by
    // hintCells().
    StopHint();
    _hintIters = cells;
    ShowHint();
}

void Match3Hint::ShowHint() {
    if (CheckHint()) ShowMove();
    ShowBombHint();
}

bool Match3Hint::CheckHint() {
    if (_hintIters.empty() && logic && logic->field) {
        // With a list of shown cells the search keeps to it; an empty list means the whole field.
        const std::vector<int>& screen = logic->field->shownScreenCells;
        const MatchResult* move = screen.empty() ? logic->SearchMatch() : logic->SearchMatchInList(screen);
        if (move) {
            // The cell the piece moves into, the cell it comes from, then the rest of the match.
            _hintIters.push_back(move->checkItr);
            // Example: checkItr 12, pairItr 13 and a match of 10, 11, 12 give 12, 13, 10, 11.
            // ShowMove relies on the first two places.
            if (move->pairItr >= 0 && move->pairItr != move->checkItr) _hintIters.push_back(move->pairItr);
            for (int itr : move->indexes()) {
                if (std::find(_hintIters.begin(), _hintIters.end(), itr) == _hintIters.end()) _hintIters.push_back(itr);
            }
        }
    }
    return !_hintIters.empty();
}

void Match3Hint::ShowMove() {
    if (!gf) return;
    OnShowHint(_hintIters);
    if (_hintIters.size() == 1) {
        if (Jewel* piece = gf->GetJewel(_hintIters.front())) HintLooks::Pulse(piece->object());
        return;
    }
    Jewel* first = gf->GetJewel(_hintIters[0]);
    Jewel* second = gf->GetJewel(_hintIters[1]);
    if (first && second) {
        const Field& model = *gf->field;
        HintLooks::Nudge(first->object(), second->object(), gf->IndexToWorldPoint(model.ItrToIndex(_hintIters[0])),
                         gf->IndexToWorldPoint(model.ItrToIndex(_hintIters[1])));
    }
    for (std::size_t k = 2; k < _hintIters.size(); ++k) {
        if (Jewel* piece = gf->GetJewel(_hintIters[k])) HintLooks::Wiggle(piece->object());
    }
}

void Match3Hint::ShowBombHint() {
    if (!gf) return;
    gf->GetAllBombItrs(_bombItrs);
    // A piece already in the move hint is left out, because BombPulse would finish the look just
    // started on it.
    std::erase_if(_bombItrs,
                  [this](int itr) { return std::find(_hintIters.begin(), _hintIters.end(), itr) != _hintIters.end(); });
    if (_bombItrs.empty()) return;
    // The last one shown is dropped only if another remains: cells 5 and 9 take turns, a single
    // one repeats.
    if (_bombItrs.size() > 1 && _lastBombItr != -1) std::erase(_bombItrs, _lastBombItr);
    const int itr = _bombItrs.size() == 1 ? _bombItrs.front()
                                          : _bombItrs[engine().random().Range(0, static_cast<int>(_bombItrs.size()))];
    if (Jewel* piece = gf->GetJewel(itr)) HintLooks::BombPulse(piece->object());
    _lastBombItr = itr;
    OnShowBombHint(itr);
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::Match3Hint, "Match3Hint")

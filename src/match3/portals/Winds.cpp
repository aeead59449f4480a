#include "match3/portals/Winds.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace {

using Match3::CellFlag;

/// Pieces under these layers do not move, so they do not lean either.
constexpr CellFlag kImmovable = CellFlag::Lock | CellFlag::Freeze | CellFlag::Jelly | CellFlag::Gift;

/// A piece held by its cell does not lean in the wind.
bool IsImmovableJewel(const Match3::Field& field, Match3::Index index) {
    return field.HasAny(index, kImmovable);
}
constexpr float kLeanTime = 0.1f;
constexpr float kSettleTime = 0.3f;
/// Squared board units within which the marker has reached its point.
constexpr float kArrivedSquared = 1e-8f;

/// The screen direction of a fall, in board units.
glm::vec3 WindVector(Match3::Wind wind) {
    switch (wind) {
    case Match3::Wind::WindUp: return {0, 1, 0};
    case Match3::Wind::WindRight: return {1, 0, 0};
    case Match3::Wind::WindLeft: return {-1, 0, 0};
    case Match3::Wind::WindDown: break;
    }
    return {0, -1, 0};
}

/// Degrees from the upward arrow to the fall direction, counter-clockwise.
float ArrowTurn(Match3::Wind wind) {
    switch (wind) {
    case Match3::Wind::WindUp: return 0;
    case Match3::Wind::WindLeft: return 90;
    case Match3::Wind::WindRight: return -90;
    case Match3::Wind::WindDown: break;
    }
    return 180;
}

std::shared_ptr<Fx::FxMoveTo> LocalMove(tartlet::Object& obj, glm::vec3 to, float seconds,
                                        Fx::Transitions::TransitionFunction easing) {
    auto move = std::make_shared<Fx::FxMoveTo>(&obj, seconds);
    move->isLocal = true;
    move->to = to;
    move->transitionFunction = easing;
    return move;
}

}  // namespace

void Winds::Describe(tartlet::Schema<Winds>& schema) {
    schema.Field("sprite", &Winds::sprite);
    schema.Field("hiddenObject", &Winds::hiddenObject);
    schema.Operation("ShowWind", &Winds::ShowWind);
    schema.Operation("EndGame", &Winds::EndGame);
}
TARTLET_COMPONENT(Winds)

void Winds::Init(glm::vec3 start, std::vector<std::vector<glm::vec3>> path, int cell) {
    itr = cell;
    dots = std::move(path);
    startPos = start;
    endPos = start;
    // A pooled marker comes back from the level before, perhaps ended or mid-pass.
    endGame = false;
    visible = true;
    count = 1;
    countList = 0;
    if (sprite) sprite->SetActive(false);
    if (hiddenObject) hiddenObject->SetActive(true);
    object().localPosition(start);
    // The arrow's picture points up; turn it to the fall direction of the path's first cell.
    const GameField* board = Board();
    const Match3::Cell* first = board ? board->field->GetCell(cell) : nullptr;
    if (hiddenObject && first) hiddenObject->localEuler({0, 0, ArrowTurn(first->windType)});
}

GameField* Winds::Board() const {
    return Match3::Match3Logic::inst ? Match3::Match3Logic::inst->gf.get() : nullptr;
}

void Winds::ShowWind() {
    if (!hiddenObject) return;
    const GameField* board = Board();
    const std::vector<int>* shown = board ? &board->field->shownScreenCells : nullptr;
    visible = !shown || shown->empty() || std::find(shown->begin(), shown->end(), itr) != shown->end();
    hiddenObject->SetActive(visible);
}

void Winds::EndGame() {
    endGame = true;
    if (hiddenObject) hiddenObject->SetActive(false);
}

void Winds::OnStarted() {
    if (sprite) sprite->SetActive(false);
    StartRoutine(Passes());
}

tartlet::Routine Winds::Passes() {
    while (true) {
        NextPos();
        co_await tartlet::Seconds{kPassInterval};
    }
}

void Winds::OnFrame() {
    if (!sprite || endGame) return;
    // A move's last step lands on its end up to rounding.
    const glm::vec3 left = endPos - object().localPosition();
    if (glm::dot(left, left) <= kArrivedSquared && sprite->activeSelf()) NextPos();
}

void Winds::NextPos() {
    if (dots.empty() || !sprite) return;
    if (countList >= static_cast<int>(dots.size())) {
        EndPass();
        return;
    }
    sprite->SetActive(true);
    const std::vector<glm::vec3>& segment = dots[countList];
    if (count >= static_cast<int>(segment.size())) {
        // The next frame's check goes on with the next segment, or ends the pass.
        count = 0;
        ++countList;
        if (countList >= static_cast<int>(dots.size())) MoveJewel();
        return;
    }
    endPos = segment[count];
    ++count;
    MoveJewel();
    // Each segment takes about a second whatever its length.
    MoveTo(endPos, 1.0f / static_cast<float>(segment.size()));
}

void Winds::EndPass() {
    sprite->SetActive(false);
    object().localPosition(startPos);
    endPos = startPos;
    count = 1;
    countList = 0;
}

void Winds::MoveTo(glm::vec3 point, float seconds) {
    Fx::EffectProc& proc = Fx::FxManager::GetEffectProc(object());
    proc.ClearEffects();
    proc.AddEffect(LocalMove(object(), point, seconds, Fx::Transitions::linear));
}

void Winds::MoveJewel() {
    GameField* board = Board();
    if (!visible || !board) return;
    const glm::vec3 at = object().localPosition();
    Match3::Index index = board->WorldPointToIndex(at.x, at.y);
    index.j -= 1;
    const Match3::Field& field = *board->field;
    if (!field.IsValidIndex(index) || IsImmovableJewel(field, index)) return;
    Jewel* piece = board->GetJewel(field.IndexToItr(index));
    if (!piece || piece->object().children().empty()) return;
    // The picture leans, the piece stays: the rules never see it move.
    tartlet::Object& picture = *piece->object().children().front();
    const glm::vec3 rest = picture.localPosition();
    const glm::vec3 lean = rest + WindVector(field.GetCell(index)->windType) * kWobble;
    Fx::EffectProc& proc = Fx::FxManager::GetEffectProc(picture);
    proc.DoneEffects();
    proc.AddEffect(LocalMove(picture, lean, kLeanTime, Fx::Transitions::easeOut));
    proc.AddEffect(LocalMove(picture, rest, kSettleTime, Fx::Transitions::easeOut));
}

/*
 * Moves a piece's object to its next cell frame by frame, then hands it to the rules engine. The
 * constructor places the object and sets the waypoints, and Reset turns them into a direction.
 * Update waits out the delay, then scales, steps and clamps the object, reading and raising the
 * speed stored on the piece. A portal fall runs in two legs, with nextDat telling which one is
 * under way. On arrival Land queues the piece in the engine's listFallJewel and starts its
 * WaitFall routine.
 */
#include "match3/actions/FallJewelsAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"
#include "engine/core/Object.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Match3 {
namespace {

// Positions closer than this (squared) count as the same point.
constexpr float kSamePointSquared = 1e-10f;
// Board units a second gained each second of a fall.
constexpr float kAcceleration = 25;
// The first nudge along the direction, in seconds of motion at the piece's speed.
constexpr float kNudgeSeconds = 0.001f;
// Scale a second: a new piece grows in, a portal fall shrinks into the entrance and grows out.
constexpr float kNewGrowth = 4.5f;
// Going from scale 1 to 0.1, or back, takes 0.9 / 9 = 0.1 s.
constexpr float kPortalScaleRate = 9;
// The smallest scale, at which a new piece starts and a portal fall changes legs.
constexpr float kSmallScale = 0.1f;

bool SamePoint(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 offset = a - b;
    return glm::dot(offset, offset) < kSamePointSquared;
}

// Equal points give a zero direction instead of a division by zero.
glm::vec2 UnitTowards(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 offset = to - from;
    const float length = glm::length(offset);
    return length > 0 ? offset / length : glm::vec2(0);
}

/// One step along the wind of that cell (forward), or against it (back).
Index StepWithWind(Index at, Wind wind, int sign) {
    // For WindDown, (2, 3) becomes (2, 4) with sign 1 and (2, 2) with sign -1.
    switch (wind) {
    case Wind::WindDown: return Index(at.i, at.j + sign);
    case Wind::WindUp: return Index(at.i, at.j - sign);
    case Wind::WindRight: return Index(at.i + sign, at.j);
    case Wind::WindLeft: return Index(at.i - sign, at.j);
    }
    return at;
}

Wind WindOf(const Field& field, Index index) {
    const Cell* cell = field.GetCell(index);
    return cell ? cell->windType : Wind::WindDown;
}

/// `value`, but not past `limit` in the direction of `dir`.
float ClampTowards(float value, float limit, float dir) {
    // With dir -1 and limit -0.65, a value of -0.70 comes back as -0.65.
    return dir > 0 ? std::min(value, limit) : std::max(value, limit);
}

}  // namespace

FallJewelsAction::FallJewelsAction(Match3Logic& logic, Index emptyIndex, Jewel* jevel, tartlet::Object* target,
                                   glm::vec2 end, float delay, float validPos, bool isNew, bool diagional, bool portal,
                                   bool newJewel)
    : JewelAction(-1, target),
      end(end),
      jevel(jevel),
      delay(delay),
      portal(portal),
      newJewel(newJewel),
      logic(&logic),
      emptyIndex(emptyIndex) {
    (void)isNew;
    (void)diagional;
    tartlet::Object* object = this->target.get();
    // A landing bounce still running would pull the piece back to where it landed.
    if (object) Fx::FxManager::ClearFx(*object);
    if (portal && logic.field) {
        const Field& field = *logic.field;
        // Whole-cell points for now: the cell after the entrance here, the cell behind the target
        // in nextStart. Reset pulls both half a cell in.
        fierstEnd = CellPoint(StepWithWind(emptyIndex, WindOf(field, emptyIndex), 1));
        const Index toIndex = newJewel ? emptyIndex : CellAt(end);
        const Index behind = StepWithWind(toIndex, WindOf(field, toIndex), -1);
        nextStart = CellPoint(behind);
        if (newJewel && object) {
            // This must precede Reset, which reads the object's position as the start of the
            // motion.
            object->localScale(glm::vec3(kSmallScale));
            object->localPosition(nextStart);
        }
    }
    Reset(end, itr);
    if (object && this->jevel) {
        const glm::vec2 nudge = dir * this->jevel->force * kNudgeSeconds;
        object->localPosition(glm::vec3(glm::vec2(object->localPosition()) + nudge, 0));
    }
    // Stored last, because Reset overwrites validPos with the largest float.
    this->validPos = validPos;
}

glm::vec3 FallJewelsAction::CellPoint(Index index) const {
    return logic && logic->gf ? logic->gf->IndexToWorldPoint(index) : glm::vec3(0);
}

Index FallJewelsAction::CellAt(glm::vec2 point) const {
    // Only a portal fall asks, once, so a walk over the cells costs nothing that matters.
    const Field& field = *logic->field;
    // Squared distances are enough for a comparison; on a tie the earlier cell stays.
    Index best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Cell& cell : field.cells()) {
        const glm::vec2 offset = glm::vec2(CellPoint(cell.index)) - point;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = cell.index;
        }
    }
    return best;
}

void FallJewelsAction::Reset(glm::vec2 newEnd, int newItr) {
    validPos = std::numeric_limits<float>::max();
    itr = newItr;
    end = newEnd;
    tartlet::Object* object = target.get();
    const glm::vec2 at = object ? glm::vec2(object->localPosition()) : end;
    // Each midpoint is built from the value already stored, so a portal fall needs its whole-cell
    // points set beforehand. An object at y = 0 with the next cell at -0.65 gets its first stop at
    // -0.325.
    fierstEnd = glm::vec3((at + glm::vec2(fierstEnd)) * 0.5f, 0);
    nextStart = glm::vec3((glm::vec2(nextStart) + end) * 0.5f, 0);
    dir = UnitTowards(at, portal && !newJewel ? glm::vec2(fierstEnd) : end);
}

bool FallJewelsAction::PieceLeftCell() const {
    Jewel* piece = jevel.get();
    // A missing piece, engine or board view counts as having left, which ends the action without a
    // landing.
    if (!piece || !logic || !logic->gf) return true;
    return logic->gf->GetJewel(itr) != piece;
}

void FallJewelsAction::Update(float dt) {
    delay -= dt;
    if (delay >= 0) return;
    tartlet::Object* object = target.get();
    Jewel* piece = jevel.get();
    if (!object || !piece || PieceLeftCell()) return;

    glm::vec3 scale = object->localScale();
    if (newJewel) {
        // Growth has no upper bound here; Land sets the scale to exactly 1.
        scale += glm::vec3(kNewGrowth * dt);
    } else if (portal && !nextDat && scale.x > kSmallScale) {
        scale -= glm::vec3(kPortalScaleRate * dt);
    } else if (portal && nextDat && scale.x < 1) {
        scale += glm::vec3(kPortalScaleRate * dt);
    }
    object->localScale(scale);
    // Without a first leg, the clamp below must use the real end, not the midpoint that Reset left
    // in fierstEnd.
    if (!portal || newJewel) fierstEnd = glm::vec3(end, 0);

    // The step uses the speed from before this frame's gain: at speed 2 and dt 0.02 the piece
    // moves 0.04, then its speed becomes 2.5.
    glm::vec2 at = glm::vec2(object->localPosition()) + dir * piece->force * dt;
    piece->force = std::min(piece->force + kAcceleration * dt, MAX_SPEED);
    // An overshoot would fail the SamePoint test, and the fall would never end.
    at.x = ClampTowards(at.x, fierstEnd.x, dir.x);
    at.y = ClampTowards(at.y, fierstEnd.y, dir.y);
    object->localPosition(glm::vec3(at, 0));

    // The legs change on position alone, whatever scale the piece has reached. From here the clamp
    // and direction aim at the end, and nextDat keeps the jump from happening twice.
    if (portal && !newJewel && !nextDat && SamePoint(at, glm::vec2(fierstEnd)) &&
        !SamePoint(glm::vec2(fierstEnd), end)) {
        object->localPosition(nextStart);
        fierstEnd = glm::vec3(end, 0);
        dir = UnitTowards(glm::vec2(nextStart), end);
        nextDat = true;
        PopPortalTiles();
    }
    // IsComplete is also true for a piece that left its cell, but the early return above has ruled
    // that out, so Land runs only on arrival.
    if (IsComplete()) Land();
}

void FallJewelsAction::PopPortalTiles() {
    GameField* gf = logic ? logic->gf.get() : nullptr;
    if (!gf) return;
    const int enterItr = logic->field->IndexToItr(emptyIndex);
    if (tartlet::Object* enter = gf->GetTile(enterItr, CellFlag::TruePortalEnter)) Fx::FxManager::PortalScale(*enter);
    const int exitItr = TruePortalController::inst ? TruePortalController::inst->GetExitFor(enterItr) : -1;
    // A negative number means there is no exit to pop; the entrance has popped already.
    if (exitItr < 0) return;
    if (tartlet::Object* exit = gf->GetTile(exitItr, CellFlag::TruePortalExit)) Fx::FxManager::PortalScale(*exit);
}

void FallJewelsAction::Land() {
    // Relies on Update having checked the object and the engine.
    tartlet::Object* object = target.get();
    object->localScale(glm::vec3(1));
    // Queued before WaitFall starts, so the routine finds the entry even if it runs at once.
    logic->listFallJewel.push_back({jevel, object->localPosition(), tartlet::Ref<tartlet::Object>(object), emptyIndex});
    logic->StartRoutine(logic->WaitFall());
}

bool FallJewelsAction::IsComplete() const {
    if (PieceLeftCell()) return true;
    tartlet::Object* object = target.get();
    if (!object) return true;
    return SamePoint(glm::vec2(object->localPosition()), end);
}

void FallJewelsAction::TurnChild(bool turn) {
    // The sound plays only on a change from off to on; isTurn starts true, so a first call with
    // true is silent.
    if (turn && !isTurn) GameSounds::DropNewJewel();
    // Repeated calls with the same state do not start the fade again.
    if (turn != isTurn) {
        if (tartlet::Object* object = target.get()) Fx::FxManager::Fade(*object, turn, 0);
    }
    isTurn = turn;
}

void FallJewelsAction::RefreshColor() {
    // The piece turns on once it is below validPos; after a bare Reset that limit is the largest
    // float, so it counts as below it at any ordinary height.
    if (tartlet::Object* object = target.get()) TurnChild(object->localPosition().y < validPos);
}

}  // namespace Match3

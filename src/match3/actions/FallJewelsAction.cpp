#include "match3/actions/FallJewelsAction.h"

#include "engine/core/Object.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

namespace Match3 {
namespace {

// Positions closer than this count as the same point.
constexpr float kSamePointSquared = 1e-10f;

}  // namespace

FallJewelsAction::FallJewelsAction(Match3Logic& logic, Index emptyIndex, Jewel* jevel, tartlet::Object* target,
                                   glm::vec2 end, float delay, float validPos, bool isNew, bool diagional, bool portal,
                                   bool newJewel)
    : JewelAction(-1, target),
      end(end),
      jevel(jevel),
      delay(delay),
      validPos(validPos),
      portal(portal),
      newJewel(newJewel),
      logic(&logic),
      emptyIndex(emptyIndex) {
    // TODO(falls): the two legs of a portal fall, the start one cell behind an entry cell at 0.1
    // scale, and the first nudge along `dir`.
}

void FallJewelsAction::Reset(glm::vec2 newEnd, int newItr) {
    // TODO(falls): the leg points and the direction of motion.
    end = newEnd;
    itr = newItr;
}

void FallJewelsAction::Update(float dt) {
    // TODO(falls): accelerated motion with the speed cap, growing and shrinking at portals and
    // entries, the landing record and its check. Until then the piece lands at once.
    if (tartlet::Object* object = target.get()) object->localPosition(glm::vec3(end, 0));
}

bool FallJewelsAction::IsComplete() const {
    tartlet::Object* object = target.get();
    if (!object) return true;
    glm::vec2 at(object->localPosition());
    glm::vec2 offset = at - end;
    return glm::dot(offset, offset) < kSamePointSquared;
}

void FallJewelsAction::TurnChild(bool turn) {
    // TODO(falls): the sound of a new piece and the fade of the piece's sprites.
    isTurn = turn;
}

void FallJewelsAction::RefreshColor() {
    if (tartlet::Object* object = target.get()) TurnChild(object->localPosition().y < validPos);
}

}  // namespace Match3

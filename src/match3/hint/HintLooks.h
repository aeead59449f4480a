#pragma once
// The hint's looks on the pieces: a pulse of a piece's scale, a swap nudge of two pieces toward
// each other, and a wiggle. Each finishes the piece's running looks first.

#include <glm/vec3.hpp>

namespace tartlet {
class Object;
}

namespace Match3::HintLooks {

/// Scale to 1.3 and back, twice, 0.4 s a step.
void Pulse(tartlet::Object& piece);
/// Each piece moves 0.15 of the way toward the other's point and back, twice.
void Nudge(tartlet::Object& first, tartlet::Object& second, glm::vec3 firstPoint, glm::vec3 secondPoint);
/// Turns to +5 and -5 degrees and back, twice.
void Wiggle(tartlet::Object& piece);
/// A bomb piece's pulse: 0.9, 1.1, then 1.
void BombPulse(tartlet::Object& piece);
/// Completes every running look of the piece at once.
void Done(tartlet::Object& piece);

}  // namespace Match3::HintLooks

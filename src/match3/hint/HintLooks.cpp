/*
 * Builds each hint animation as a chain of timed steps on the piece's own effect runner. A look
 * takes the runner through Fresh, which finishes whatever was playing, and then appends its steps
 * with the small helpers above it. Every look ends at the resting value (scale 1, the home point,
 * 0 degrees), so finishing one early leaves no offset for the next to start from.
 */
#include "match3/hint/HintLooks.h"

#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "engine/core/Object.h"

#include <memory>

namespace Match3::HintLooks {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseStep = 0.4f;     // seconds
// With cells 1 unit apart a nudged piece travels 0.15 units.
constexpr float kNudgeShare = 0.15f;   // of the distance between the two cells
constexpr float kNudgeStep = 0.2f;     // seconds
constexpr float kBetweenTwice = 0.7f;  // seconds between the two rounds of a nudge or wiggle
constexpr float kWiggleDegrees = 5.0f;
constexpr float kWiggleStep = 0.2f;  // seconds

/// The runner of the piece with its running looks finished.
Fx::EffectProc& Fresh(tartlet::Object& piece) {
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(piece);
    runner.DoneEffects();
    return runner;
}

void ScaleTo(Fx::EffectProc& runner, tartlet::Object& piece, float scale, float seconds) {
    auto fx = std::make_shared<Fx::FxScaleTo>(&piece, seconds);
    fx->to = glm::vec3(scale);
    runner.AddEffect(fx);
}

void MoveTo(Fx::EffectProc& runner, tartlet::Object& piece, glm::vec3 local, float seconds) {
    auto fx = std::make_shared<Fx::FxMoveTo>(&piece, seconds);
    fx->isLocal = true;
    fx->to = local;
    runner.AddEffect(fx);
}

void TurnTo(Fx::EffectProc& runner, tartlet::Object& piece, float degrees, float seconds) {
    auto fx = std::make_shared<Fx::FxRotateTo>(&piece, seconds);
    fx->isLocal = true;
    fx->to = glm::vec3(0, 0, degrees);
    runner.AddEffect(fx);
}

// A plain Effect changes nothing on the piece; it only takes up time in the chain.
void Wait(Fx::EffectProc& runner, tartlet::Object& piece, float seconds) {
    runner.AddEffect(std::make_shared<Fx::Effect>(&piece, seconds));
}

}  // namespace

// Four steps of 0.4 s, so a whole pulse lasts 1.6 s.
void Pulse(tartlet::Object& piece) {
    Fx::EffectProc& runner = Fresh(piece);
    for (int round = 0; round < 2; ++round) {
        ScaleTo(runner, piece, kPulseScale, kPulseStep);
        ScaleTo(runner, piece, 1, kPulseStep);
    }
}

// MoveTo reads both points as local positions. Each round ends on the given home point, not on
// wherever the piece stood when the nudge began, so the caller must pass the pieces' true resting
// points. The whole look lasts 0.4 + 0.7 + 0.4 = 1.5 s.
void Nudge(tartlet::Object& first, tartlet::Object& second, glm::vec3 firstPoint, glm::vec3 secondPoint) {
    const glm::vec3 towardSecond = firstPoint + (secondPoint - firstPoint) * kNudgeShare;
    const glm::vec3 towardFirst = secondPoint + (firstPoint - secondPoint) * kNudgeShare;
    auto nudge = [](tartlet::Object& piece, glm::vec3 home, glm::vec3 toward) {
        Fx::EffectProc& runner = Fresh(piece);
        for (int round = 0; round < 2; ++round) {
            if (round > 0) Wait(runner, piece, kBetweenTwice);
            MoveTo(runner, piece, toward, kNudgeStep);
            MoveTo(runner, piece, home, kNudgeStep);
        }
    };
    nudge(first, firstPoint, towardSecond);
    nudge(second, secondPoint, towardFirst);
}

void Wiggle(tartlet::Object& piece) {
    Fx::EffectProc& runner = Fresh(piece);
    for (int round = 0; round < 2; ++round) {
        // The pause falls between the rounds only, so the chain ends with the last turn.
        if (round > 0) Wait(runner, piece, kBetweenTwice);
        TurnTo(runner, piece, kWiggleDegrees, kWiggleStep);
        TurnTo(runner, piece, -kWiggleDegrees, kWiggleStep);
        TurnTo(runner, piece, 0, kWiggleStep);
    }
}

void BombPulse(tartlet::Object& piece) {
    Fx::EffectProc& runner = Fresh(piece);
    ScaleTo(runner, piece, 0.9f, 0.4f);
    ScaleTo(runner, piece, 1.1f, 0.2f);
    ScaleTo(runner, piece, 1.0f, 0.2f);
}

void Done(tartlet::Object& piece) {
    // A piece without a runner has nothing to finish, and none is requested for it here.
    if (auto* runner = piece.GetComponent<Fx::EffectProc>()) runner->DoneEffects();
}

}  // namespace Match3::HintLooks

// The director's looks of single pieces and tiles: removal, swap, landing, wind, fades, hints,
// and the opponent's and the bonus' particle flights. Every value here is a fixed part of how the
// board feels; times are seconds of game time.
#include "board/effects/FxManager.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxColours.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/UIEffects.h"
#include "core/pool/Spawner.h"
#include "engine/Log.h"
#include "engine/core/Object.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/model/Jewel.h"

#include <cmath>
#include <string>

namespace Fx {
namespace {

using Match3::Match3Constants;
using Match3::Wind;

/// A removed piece shrinks away in this time; a removal with its own effect plays it this long.
constexpr float kShrinkTime = 0.2f;
constexpr float kOwnEffectTime = 2.0f;
/// A pooled tile removal goes back after this.
constexpr float kTileFxTime = 3.0f;
/// The opponent's damage particles land here (world), after this flight.
constexpr glm::vec3 kOpponentPoint{1.45f, 2.33f, 0};
constexpr float kDamageFlight = 1.0f;
constexpr float kDamageFade = 0.7f;
/// The bonus particles start here (world).
constexpr glm::vec3 kStepToBonusStart{-2.38f, 3.62f, 0};
constexpr float kStepToBonusFlight = 0.7f;
constexpr float kStepToBonusFade = 0.5f;
/// The UI bump: units up, and seconds each way.
constexpr float kBumpRise = 5.0f;
constexpr float kPieceBumpTime = 0.05f;

// Builds a step without queuing it, so the caller can still set its target before AddEffect. E
// needs a constructor from object pointer and seconds, and a `transitionFunction`; FxFade is built
// from a sprite instead, so Fade makes its own.
template <typename E>
std::shared_ptr<E> Step(tartlet::Object& object, float time,
                        Transitions::TransitionFunction curve = Transitions::linear) {
    auto step = std::make_shared<E>(&object, time);
    step->transitionFunction = curve;
    return step;
}

// Queues a move in the parent's space. Only the end is given, so calls in a row chain: each move
// goes on from where the one before it left the object.
void LocalMove(EffectProc& runner, tartlet::Object& object, glm::vec3 to, float time,
               Transitions::TransitionFunction curve = Transitions::linear) {
    auto move = Step<FxMoveTo>(object, time, curve);
    move->isLocal = true;
    move->to = to;
    runner.AddEffect(move);
}

void ScaleTo(EffectProc& runner, tartlet::Object& object, glm::vec3 to, float time,
             Transitions::TransitionFunction curve = Transitions::linear) {
    auto scale = Step<FxScaleTo>(object, time, curve);
    scale->to = to;
    runner.AddEffect(scale);
}

// A plain Effect changes nothing on the object; it only holds back the steps queued after it.
void Wait(EffectProc& runner, tartlet::Object& object, float time) {
    runner.AddEffect(std::make_shared<Effect>(&object, time));
}

/// The template that a piece type removes itself with, or none for the shrink and burst.
const char* OwnRemovalEffect(int type) {
    // The two cookie types share one effect, while each nut type has its own. A new piece type
    // falls to the default and gets the shrink and coloured burst until it is listed here.
    switch (type) {
    case Match3Constants::GARBAJE_TYPE: return "GarbageFx";
    case Match3Constants::FIRST_JEWEL_COOKIE:
    case Match3Constants::NEXT_JEWEL_COOKIE: return "CookieFx";
    case Match3Constants::NUT1: return "NutsFx";
    case Match3Constants::NUT2: return "NutsFx2";
    case Match3Constants::NUT3: return "NutsFx3";
    default: return nullptr;
    }
}

tartlet::Colour ToColour(glm::vec4 c) {
    // Clamped before scaling because a float outside 0 to 255 has no defined conversion to a byte.
    // 0.5 gives 127.5, rounded to 128; 1.2 is cut to 1 and gives 255.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

/// A copy of the template under the director's object at a world point; none without either.
tartlet::Object* CreateAt(std::string_view name, glm::vec3 world) {
    if (!FxManager::current) return nullptr;
    // The copy hangs under the director, not under the piece it is shown for, so it neither
    // shrinks nor leaves with that piece. The position is set after parenting, in world space.
    tartlet::Object* copy = FxManager::Create(name, &FxManager::current->object());
    if (copy) copy->position(world);
    return copy;
}

// Queues the switch-off of the copy's particles. The step lasts `time`, which holds back the
// removal queued behind it, so particles already in the air have that long to fade.
void StopParticles(EffectProc& runner, tartlet::Object& copy, float time) {
    auto stop = Step<FxPartSysTurn>(copy, time);
    stop->active = false;
    runner.AddEffect(stop);
}

}  // namespace

void FxManager::ClearFx(tartlet::Object& object) {
    // Looks for a runner instead of calling GetEffectProc, which would add one just to empty it.
    // Dropped steps leave the object as it is, perhaps halfway; DoneFx is the one to use when it
    // must reach its end state.
    if (auto* runner = object.GetComponent<EffectProc>()) runner->ClearEffects();
}

void FxManager::DoneFx(tartlet::Object& object) {
    if (auto* runner = object.GetComponent<EffectProc>()) runner->DoneEffects();
}

void FxManager::AddSpatial(tartlet::Object& piece) {
    if (tartlet::Object* overlay = Create("special", &piece)) overlay->localPosition(glm::vec3(0));
}

// Without a director the piece is neither marked nor released here. This does not touch
// `lastDestroyPos`, so a caller that wants flights to start at this piece has to set it.
void FxManager::OnJewelDestroy(Jewel& piece) {
    if (!current) return;
    tartlet::Object& object = piece.object();
    // Read before DoneEffects below, which may move the piece, so the burst shows where the piece
    // was last seen.
    const glm::vec3 at = object.position();
    if (const char* own = OwnRemovalEffect(piece.type)) {
        // Hidden at once, not shrunk: the piece's own effect takes its place in the same frame.
        // The piece vanishes even when the template is missing.
        object.localScale(glm::vec3(0));
        if (tartlet::Object* copy = CreateAt(own, at)) RemoveAfter(GetEffectProc(*copy), *copy, kOwnEffectTime);
    } else {
        EffectProc& runner = GetEffectProc(object);
        runner.DoneEffects();
        ScaleTo(runner, object, glm::vec3(0), kShrinkTime);
        if (tartlet::Object* burst = CreateAt("JewelExplosPS", at)) {
            // The burst removes itself when its particles end (its own lifetime on the template).
            for (auto* particles : burst->GetComponentsInChildren<tartlet::ParticleSystem>(true)) {
                particles->startColour(tartlet::ColourRange(ToColour(piece.color)));
            }
        }
    }
    // Marked before Release, so whatever the release runs already sees the piece as destroyed.
    piece.isDestroy = true;
    piece.Release();
}

// Unlike OnJewelDestroy this marks the piece but does not release it, and it shows no burst. The
// position is stored before the running effects are finished, so flights start where the piece was
// seen.
void FxManager::DestroyJewelDown(Jewel& piece) {
    if (!current) return;
    tartlet::Object& object = piece.object();
    lastDestroyPos = object.position();
    piece.isDestroy = true;
    EffectProc& runner = GetEffectProc(object);
    runner.DoneEffects();
    ScaleTo(runner, object, glm::vec3(0), kShrinkTime);
}

void FxManager::SwapFx(float duration, glm::vec2 start, glm::vec2 end, tartlet::Object& parent) {
    if (!current) return;
    if (!HasTemplate("SwapFx")) {
        tartlet::Log::Warning("FxManager.SwapFx - the swap effect template is missing");
        return;
    }
    tartlet::Object* copy = Create("SwapFx", &parent);
    if (!copy) return;
    copy->localPosition(glm::vec3((start + end) * 0.5f, 0));
    constexpr float kUpright = 90;
    // Any difference in y counts as a vertical swap. From (1, 2) to (1, 3) the copy sits at (1,
    // 2.5) turned by 90 degrees; from (1, 2) to (2, 2) it sits at (1.5, 2) unturned.
    copy->localEuler(glm::vec3(0, 0, start.y != end.y ? kUpright : 0));
    RemoveAfter(GetEffectProc(*copy), *copy, duration);
}

void FxManager::MoveJewelByWind(tartlet::Object& object, Wind wind) {
    if (!current) return;
    auto* sprite = object.GetComponentInChildren<tartlet::SpriteRenderer>(true);
    if (!sprite) return;
    // The steps go on the runner of the sprite's object. When that is a child of the piece, the
    // nudge runs beside a landing or swap of the piece itself without disturbing it.
    tartlet::Object& picture = sprite->object();
    constexpr float kNudge = 0.1f;  // units along the wind
    constexpr float kStepTime = 0.2f;
    glm::vec3 p = picture.localPosition();
    // The four winds are listed because GetWindDirection answers down for every other value;
    // without this switch a cell with no wind would nudge its piece downward.
    switch (wind) {
    case Wind::WindDown:
    case Wind::WindUp:
    case Wind::WindRight:
    case Wind::WindLeft: p += kNudge * GetWindDirection(wind); break;
    default: break;
    }
    EffectProc& runner = GetEffectProc(picture);
    // For a picture resting at zero and a wind to the right, p is (0.1, 0, 0) and x runs through
    // 0.0125, 0.0167, 0.1, 0.0167, 0.0125 and 0. Six steps of 0.2 s make 1.2 s. The last target is
    // the local origin, so the picture must have its rest place there.
    for (const glm::vec3 to : {p / 8.0f, p / 6.0f, p, p / 6.0f, p / 8.0f, glm::vec3(0)}) {
        LocalMove(runner, picture, to, kStepTime);
    }
}

void FxManager::Jump(tartlet::Object& object, Wind wind) {
    if (!current) return;
    EffectProc& runner = GetEffectProc(object);
    // Must come before p0 is read: a fall still running is finished first, so the bounce is built
    // around the landing point. Read earlier, p0 could be a point in mid-fall, and the piece would
    // come to rest there.
    runner.DoneEffects();
    const glm::vec3 p0 = object.localPosition();
    const glm::vec3 w = GetWindDirection(wind);
    // Up along the wind, back with a bounce, twice more and smaller: 0.85 s in all.
    LocalMove(runner, object, p0 + 0.04f * w, 0.1f, Transitions::easeOut);
    LocalMove(runner, object, p0, 0.15f, Transitions::easeOutBounce);
    LocalMove(runner, object, p0 - 0.02f * w, 0.15f, Transitions::easeOut);
    LocalMove(runner, object, p0, 0.15f, Transitions::easeOutBounce);
    LocalMove(runner, object, p0 + 0.015f * w, 0.15f, Transitions::easeOut);
    LocalMove(runner, object, p0, 0.15f, Transitions::easeOutBounce);
}

glm::vec3 FxManager::GetWindDirection(Wind wind) {
    switch (wind) {
    case Wind::WindLeft: return {-1, 0, 0};
    case Wind::WindRight: return {1, 0, 0};
    case Wind::WindUp: return {0, 1, 0};
    default: return {0, -1, 0};
    }
}

void FxManager::Fade(tartlet::Object& object, bool isIn, float timeFx) {
    if (!current) return;
    EffectProc& runner = GetEffectProc(object);
    // Sprites on inactive children are not collected and disabled ones are skipped, so parts
    // hidden on purpose take no part in the fade. All steps sit on this one object's runner, not
    // on the sprites' own objects.
    for (auto* sprite : object.GetComponentsInChildren<tartlet::SpriteRenderer>()) {
        if (!sprite->enabled()) continue;
        auto fade = std::make_shared<FxFade>(*sprite, timeFx, isIn);
        fade->isNext = true;  // all sprites fade together
        runner.AddEffect(fade);
    }
    // A pass of zero time lets the queued fades apply their start now; otherwise the object could
    // be drawn for one frame with its old alpha.
    runner.UpdateEffects(0);
}

void FxManager::PortalScale(tartlet::Object& marker) {
    if (!current) return;
    constexpr float kPop = 1.05f;
    constexpr float kHalf = 0.05f;
    EffectProc& runner = GetEffectProc(marker);
    // FxScale is given its start as well as its end, so each pop begins at exactly 1 whatever
    // scale the marker has at that moment.
    auto up = Step<FxScale>(marker, kHalf, Transitions::easeOut);
    up->from = glm::vec3(1);
    up->to = glm::vec3(kPop);
    auto down = Step<FxScale>(marker, kHalf, Transitions::easeOut);
    down->from = glm::vec3(kPop);
    down->to = glm::vec3(1);
    runner.AddEffect(up);
    runner.AddEffect(down);
}

void FxManager::MoveWind(tartlet::Object& marker, glm::vec3 end, int pointCount) {
    if (!current) return;
    // Four points give a move of 0.25 s. A count of zero or less gives a time of 0 instead of a
    // division by zero.
    LocalMove(GetEffectProc(marker), marker, end, pointCount > 0 ? 1.0f / static_cast<float>(pointCount) : 0.0f);
}

void FxManager::DestroyTile(tartlet::Object& tile, Match3::CellFlag layer) {
    // Passes the world scale, because the copy is placed under the pool's storage and not under
    // the tile's parent.
    DestroyTile(tile.position(), tile.lossyScale(), layer);
}

void FxManager::DestroyTile(glm::vec3 position, glm::vec3 scale, Match3::CellFlag layer) {
    Spawner* pool = Spawner::inst();
    if (!pool || !pool->assets) return;
    const std::string name = std::string(Match3::CellFlagName(layer)) + "Fx";
    // Layers without a removal effect are normal: the template is looked up first, and the call
    // ends quietly when there is none.
    if (!pool->assets->GetTemplate(name)) return;
    tartlet::Object* copy = Spawner::Instantiate(name, pool->storage.get());
    if (!copy) return;
    copy->position(position);
    copy->localScale(scale);
    RemoveAfter(GetEffectProc(*copy), *copy, kTileFxTime);
}

void FxManager::ShowHint(tartlet::Object& object) {
    if (!current) return;
    constexpr float kPulse = 1.3f;
    constexpr float kHalf = 0.4f;
    EffectProc& runner = GetEffectProc(object);
    // Finishing the earlier effects keeps a repeated hint from queuing behind the last one and
    // lets the pulse start from a settled piece.
    runner.DoneEffects();
    for (int k = 0; k < 2; ++k) {
        ScaleTo(runner, object, glm::vec3(kPulse, kPulse, 0), kHalf, Transitions::easeOut);
        ScaleTo(runner, object, glm::vec3(1, 1, 0), kHalf, Transitions::easeIn);
    }
}

void FxManager::ShowHint2(tartlet::Object& a, tartlet::Object& b, glm::vec3 restA, glm::vec3 restB) {
    if (!current) return;
    constexpr float kToward = 0.15f;  // of the distance between the two
    const glm::vec3 d = b.position() - a.position();
    // The first call finishes a's running effects, which can move it, so the second distance is
    // measured anew. With b one unit to the right of a, a nudges by 0.15 to the right and b by
    // 0.15 to the left.
    _HintMove(a, kToward * glm::vec2(d), restA);
    const glm::vec3 e = a.position() - b.position();  // read after the first nudge was queued
    _HintMove(b, kToward * glm::vec2(e), restB);
}

void FxManager::_HintMove(tartlet::Object& object, glm::vec2 direction, glm::vec3 rest) {
    if (!current) return;
    constexpr float kStepTime = 0.2f;
    constexpr float kPause = 0.7f;
    constexpr float kBack = 0.15f;
    // The moves are built around the rest point passed in, not the current position, so a hint
    // that interrupts another cannot shift the piece. z is forced to 0.
    const glm::vec3 r(rest.x, rest.y, 0);
    const glm::vec3 dir(direction, 0);
    EffectProc& runner = GetEffectProc(object);
    runner.DoneEffects();
    // Each round goes to the full nudge, back to 15% of it, out again and home: 0.8 s. With the
    // pause between the two rounds the hint lasts 2.3 s.
    for (int k = 0; k < 2; ++k) {
        LocalMove(runner, object, r + dir, kStepTime, Transitions::easeIn);
        LocalMove(runner, object, r + kBack * dir, kStepTime, Transitions::easeOut);
        LocalMove(runner, object, r + dir, kStepTime, Transitions::easeIn);
        LocalMove(runner, object, r, kStepTime, Transitions::easeOut);
        if (k == 0) Wait(runner, object, kPause);
    }
}

void FxManager::ShowHint3(tartlet::Object& object) {
    if (!current) return;
    constexpr float kStepTime = 0.2f;
    constexpr float kPause = 0.7f;
    constexpr float kTilt = 5;
    EffectProc& runner = GetEffectProc(object);
    runner.DoneEffects();
    for (int k = 0; k < 2; ++k) {
        // The last turn starts from -5 read back as 355 and goes 5 degrees forward to rest.
        for (const float angle : {kTilt, 0.0f, -kTilt, 360.0f}) {
            auto turn = Step<FxRotateTo>(object, kStepTime);
            turn->isLocal = true;
            turn->to = glm::vec3(0, 0, angle);
            runner.AddEffect(turn);
            if (angle == -kTilt) {
                // Rewrites -5 as 355 once that turn has ended. The next turn aims at 360, and from
                // -5 it would spin the piece through 365 degrees instead of 5.
                turn->onComplete = [&object] {
                    const glm::vec3 e = object.localEuler();
                    object.localEuler(glm::vec3(e.x, e.y, 360 - kTilt));
                };
            }
        }
        if (k == 0) Wait(runner, object, kPause);
    }
}

void FxManager::ShowBombHint(tartlet::Object& object) {
    if (!current) return;
    // The highlight is a separate object at the piece's world position, so it does not pulse with
    // the piece.
    ShowBombHint(object.position());
    EffectProc& runner = GetEffectProc(object);
    runner.DoneEffects();
    ScaleTo(runner, object, glm::vec3(0.9f, 0.9f, 0), 0.4f, Transitions::easeOut);
    ScaleTo(runner, object, glm::vec3(1.1f, 1.1f, 0), 0.2f, Transitions::easeOut);
    ScaleTo(runner, object, glm::vec3(1, 1, 0), 0.2f, Transitions::easeIn);
}

void FxManager::Damage() {
    // CreateAt answers none without a director, which is why `current` is not tested here. The
    // start is whatever removal was stored last, so `lastDestroyPos` has to be set before this
    // call.
    tartlet::Object* copy = CreateAt("damage", lastDestroyPos);
    if (!copy) return;
    EffectProc& runner = GetEffectProc(*copy);
    auto flight = Step<FxMoveSpline>(*copy, kDamageFlight, Transitions::easeInOut);
    flight->from = lastDestroyPos;
    flight->to = kOpponentPoint;
    runner.AddEffect(flight);
    // The copy lives 1.7 s: 1 s of flight, then 0.7 s for the particles to fade before it is
    // destroyed.
    StopParticles(runner, *copy, kDamageFade);
    runner.AddEffect(std::make_shared<FxDestroy>(copy, 0.0f));
}

void FxManager::StepToBonus(tartlet::Object& piece) {
    if (!current) return;
    tartlet::Object* copy = Create("stepToBonus", nullptr);
    if (!copy) return;
    copy->position(kStepToBonusStart);
    EffectProc& runner = GetEffectProc(*copy);
    auto flight = Step<FxMove>(*copy, kStepToBonusFlight, Transitions::easeInOut);
    flight->from = kStepToBonusStart;
    // The target is read once, at the call. The particles do not follow a piece that moves during
    // the 0.7 s of flight.
    flight->to = piece.position();
    runner.AddEffect(flight);
    StopParticles(runner, *copy, kStepToBonusFade);
    runner.AddEffect(std::make_shared<FxDestroy>(copy, 0.0f));
}

void FxManager::OnChangeReq(tartlet::Object& object) {
    if (!current) return;
    EffectProc& runner = GetEffectProc(object);
    // Finished before the position is read, so quick repeats do not creep upward. With a rest
    // height of 100 the bump goes to 105 and back; a second call that read 103 in mid-bump would
    // leave the element at 103.
    runner.DoneEffects();
    // The anchored position of the UI rectangle, or the local x and y of an object without one.
    glm::vec2 now(object.localPosition());
    const AnimatedComponent rect = AnimatedComponent::Find(object, "anchoredPosition.x");
    // An element laid out by a UI rectangle is placed by its anchored position, so that pair
    // replaces the local one when it exists.
    if (rect.alive()) now = {rect.Get("anchoredPosition.x"), rect.Get("anchoredPosition.y")};
    auto up = Step<UIMoveFx>(object, kPieceBumpTime);
    up->from = now;
    up->to = now + glm::vec2(0, kBumpRise);
    auto down = Step<UIMoveFx>(object, kPieceBumpTime);
    down->from = up->to;
    down->to = now;
    runner.AddEffect(up);
    runner.AddEffect(down);
}

}  // namespace Fx

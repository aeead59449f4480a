/*
 * Takes a piece through pooled reuse, arming and the reading of its bonus kind. Reset clears the
 * marks left by the last use, derives bonusType from whatever type holds at that moment, and ends
 * in Release, which restores the picture. Arming is undone by a delayed call to ResetActiveBomb,
 * which Reset cancels.
 */
#include "match3/model/Jewel.h"

#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/Match3Readers.h"

#include <charconv>

void Jewel::Describe(tartlet::Schema<Jewel>& schema) {
    schema.Field("type", &Jewel::type);
    schema.Field("bonusType", &Jewel::bonusType);
    schema.Field("color", &Jewel::color);
    schema.Operation("Reset", &Jewel::Reset);
    schema.Operation("Release", &Jewel::Release);
    // The operation name below also appears as text in Invoke and CancelInvoke, so all of them
    // must change together.
    schema.Operation("ActiveBomb", &Jewel::ActiveBomb);
    schema.Operation("ResetActiveBomb", &Jewel::ResetActiveBomb);
}
TARTLET_COMPONENT(Jewel)

namespace {

using BonusType = Match3::BonusType;
using Constants = Match3::Match3Constants;

/// The kind that a piece type carries by itself; None for the colours; nothing for the types whose
/// kind the placing code sets (the bomb pieces, the super, the pizza bomb, garbage, cookies, nuts).
std::optional<BonusType> KindOfType(int type) {
    switch (type) {
    case Constants::DOUBLE_BONUS_TYPE: return BonusType::DoubleBomb;
    case Constants::AIRPLANE_TYPE: return BonusType::Airplane;
    case Constants::VLINE_TYPE: return BonusType::VLine;
    case Constants::HLINE_TYPE: return BonusType::HLine;
    case Constants::FIRST_BOMB_TYPE: return BonusType::FirstBomb;
    default: break;
    }
    // There is no lower bound: any number up to LAST_COLOR_TYPE that no case has taken counts as a
    // colour.
    if (type <= Constants::LAST_COLOR_TYPE) return BonusType::None;
    return std::nullopt;
}

}  // namespace

void Jewel::Reset() {
    // A disarm left over from the last use would hit the new one: armed at 0 s, reused and armed
    // again at 1.2 s, the piece would drop its arm at 1.6 s, after only 0.4 s.
    CancelInvoke("ResetActiveBomb");
    isDestroy = false;
    isActiveBomb = false;
    // For a type without a kind of its own, bonusType keeps its present value.
    if (auto kind = KindOfType(type)) bonusType = *kind;
    isSpecial = false;
    portalRun = -1;
    // Effects may have tinted or faded the pictures of a piece that is reused.
    for (auto* sprite : object().GetComponentsInChildren<tartlet::SpriteRenderer>(true))
        sprite->colour(tartlet::Colour{});
    Release();
}

void Jewel::Release() {
    const auto& children = object().children();
    for (std::size_t k = 0; k < children.size(); ++k) {
        tartlet::Object* child = children[k].get();
        if (k == 0) {
            child->SetActive(true);
            child->localEuler(glm::vec3(0));
            child->localPosition(glm::vec3(0));
            // An effect on the picture (a hint pulse) ends with it; the emptied runner stays.
            if (auto* runner = child->GetComponent<Fx::EffectProc>()) runner->ClearEffects();
            child->localScale(glm::vec3(1));
        } else {
            engine().Destroy(child);
        }
    }
}

void Jewel::ActiveBomb() {
    isActiveBomb = true;
    Invoke("ResetActiveBomb", kActiveBombSeconds);
}

tartlet::Object* Jewel::GetGraphics() const {
    const auto& children = object().children();
    return children.empty() ? nullptr : children.front().get();
}

// Narrower than isBonus: DoubleBomb, for one, is a bonus but falls to the default. A new kind that
// a tap should fire needs its own case here.
bool Jewel::isBonusBomb() const {
    switch (bonusType) {
    case BonusType::HLine:
    case BonusType::VLine:
    case BonusType::Bomb:
    case BonusType::Bomb2:
    case BonusType::Bomb3:
    case BonusType::Bomb4:
    case BonusType::Super:
    case BonusType::Airplane:
    case BonusType::DoubleAirplane:
    case BonusType::FirstBomb: return true;
    default: return false;
    }
}

std::string Jewel::BonusTypeToStr(BonusType kind) {
    return std::to_string(static_cast<int>(kind));
}

Jewel::BonusType Jewel::StrToBonusType(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12" is read as 12, while "12a", an empty text or a
    // number too large for int gives None and a warning.
    if (error != std::errc() || end != text.data() + text.size()) {
        tartlet::Log::Warning("Jewel.StrToBonusType - '{}' is no bonus kind", text);
        return BonusType::None;
    }
    return static_cast<BonusType>(value);
}

void Jewel::OnDisabled() {
    Fx::FxManager::ClearFx(object());
}

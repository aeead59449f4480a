#include "match3/actions/SuperBonusActions.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <fmt/format.h>

namespace Match3 {
namespace {

/// Seconds a marker flies, and how high its arc rises (world units).
constexpr float kMarkerFlight = 0.8f;
constexpr float kMarkerRise = 1.0f;
/// Seconds a Super marker stays after arriving.
constexpr float kMarkerLinger = 0.4f;
/// Seconds between turning pieces into bonus pieces and firing them.
constexpr float kTurnWait = 0.2f;
/// Seconds of the removal of the Super piece at the end of its effect.
constexpr float kSuperRemoval = 0.5f;
/// Points of every super and airplane effect.
constexpr int kEffectScore = Match3Constants::SCORE_SUPER_BONUS;
/// The airplane's path: steps of its spiral, its flight and its growth in seconds.
constexpr int kSpiralSteps = 20;
constexpr float kAirplaneFlight = 0.8f;
constexpr float kAirplaneGrowth = 0.2f;

constexpr const char* kSuperMarker = "SuperBonusFx";
constexpr const char* kAirplane = "Airplane";

tartlet::Object* TakeTemplate(const std::string& name) {
    return Fx::FxManager::Create(name, nullptr);
}

bool HasTemplate(const std::string& name) {
    return Fx::FxManager::HasTemplate(name);
}

/// The Super piece leaves at the end of its effect, unless something else took it meanwhile.
void RemoveSuper(Match3Logic& logic, int itr) {
    Jewel* piece = logic.gf ? logic.gf->GetJewel(itr) : nullptr;
    if (!piece || piece->isDestroy || piece->bonusType != BonusType::Super) return;
    logic.DestroyJewel(itr, kSuperRemoval);
}

/// What a Super's effect does first: the goal flights start at its piece, it counts as used and it
/// pays. Answers the piece's point.
glm::vec3 OpenSuperEffect(Match3Logic& logic, int itr) {
    const glm::vec3 from = logic.PiecePoint(itr);
    Fx::FxManager::lastDestroyPos = from;
    GameStatistic::SendVar(StatID::UseSuper, 1);
    logic.SendScore(kEffectScore, itr);
    return from;
}

}  // namespace

void FlySuperMarker(const std::string& templateName, glm::vec3 from, glm::vec3 to, float linger,
                    const std::string& sprite) {
    tartlet::Object* marker = TakeTemplate(templateName);
    if (!marker) return;
    if (!sprite.empty()) {
        auto* renderer = marker->GetComponentInChildren<tartlet::SpriteRenderer>(true);
        tartlet::SpriteRef picture = Fx::FxManager::GetSprite(sprite);
        if (renderer && picture) renderer->sprite(picture);
    }
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*marker);
    auto move = std::make_shared<Fx::FxMoveSpline>(marker, kMarkerFlight);
    move->points = {from, (from + to) * 0.5f + glm::vec3(0, kMarkerRise, 0), to};
    runner.AddEffect(move);
    runner.AddEffect(std::make_shared<Fx::Effect>(marker, linger));
    runner.AddEffect(std::make_shared<Fx::FxDestroySpawner>(marker, 0.0f));
    runner.UpdateEffects(0);
}

// ---- a Super and one colour

ApplySuperBonusAction::ApplySuperBonusAction(Match3Logic& logic, int itr, int typeJewel, BonusType bonusType, Index ind)
    : BonusAction(itr), typeJewel(typeJewel), bonusType(bonusType), ind(ind) {
    logic.StartRoutine(Run(logic));
}

tartlet::Routine ApplySuperBonusAction::Run(Match3Logic& logic) {
    if (!logic.gf || !logic.field) {
        isComplete = true;
        co_return;
    }
    GameField& gf = *logic.gf;
    Field& field = *logic.field;
    const glm::vec3 from = OpenSuperEffect(logic, itr);
    GameSounds::ApplySuperBonus();
    std::vector<int> cells;
    field.GetIndexesByType(typeJewel, cells);
    for (int cell : cells) {
        Jewel* piece = gf.GetJewel(cell);
        if (piece && piece->bonusType != BonusType::Super) {
            FlySuperMarker(kSuperMarker, from, piece->object().position(), kMarkerLinger);
        }
    }
    co_await tartlet::Seconds(kFlyTime);

    // The swapped piece matches first when it can.
    if (ind.IsValid()) logic.CheckMatch(ind, false);
    if (bonusType != BonusType::None) {
        for (int cell : cells) {
            Jewel* piece = gf.GetJewel(cell);
            if (!piece || !piece->isBonus()) logic.AddBonus(cell, bonusType);
        }
        co_await tartlet::Seconds(kTurnWait);
    }
    // A Super taken away meanwhile leaves an empty cell, which must not read as a piece.
    if (gf.GetJewel(itr)) field.SetType(itr, typeJewel);
    logic.ApplySuperBonus(typeJewel);
    RemoveSuper(logic, itr);
    isComplete = true;
}

// ---- a Super and a line, an airplane or a first bomb

ApplySuperAirplaneBonusAction::ApplySuperAirplaneBonusAction(Match3Logic& logic, int itr, int anyItr, int typeJewel,
                                                             BonusType bonusType)
    : BonusAction(itr), anyItr(anyItr), typeJewel(typeJewel), bonusType(bonusType) {
    logic.StartRoutine(Run(logic));
}

bool ApplySuperAirplaneBonusAction::IsReq(int type) {
    if (!AirplaneController::inst) return false;
    const std::string wanted = fmt::format("t_matchElem{}", type);
    for (const std::string& goal : AirplaneController::inst->GetNotCompleteReqs()) {
        if (goal.find(wanted) != std::string::npos) return true;
    }
    return false;
}

std::vector<int> ApplySuperAirplaneBonusAction::ChooseCells(Match3Logic& logic) {
    std::vector<int> chosen;
    std::vector<int> cells;
    for (int colour = 0; colour <= Match3Constants::LAST_COLOR_TYPE; ++colour) {
        logic.field->GetIndexesByType(colour, cells);
        if (cells.size() > chosen.size() && !IsReq(colour)) chosen = cells;
    }
    if (chosen.empty()) logic.field->GetIndexesByType(logic.MostFrequentColour(), chosen);
    return chosen;
}

tartlet::Routine ApplySuperAirplaneBonusAction::Run(Match3Logic& logic) {
    if (!logic.gf || !logic.field) {
        isComplete = true;
        co_return;
    }
    GameField& gf = *logic.gf;
    Field& field = *logic.field;
    const glm::vec3 from = OpenSuperEffect(logic, itr);

    std::vector<int> cells = ChooseCells(logic);
    if (HasTemplate(kSuperMarker)) {
        for (int cell : cells) FlySuperMarker(kSuperMarker, from, logic.PiecePoint(cell), kMarkerLinger);
    }
    co_await tartlet::Seconds(ApplySuperBonusAction::kFlyTime);

    for (int cell : cells) {
        Jewel* piece = gf.GetJewel(cell);
        if (!piece || field.HasAny(cell, CellFlag::Lock | CellFlag::Lock2 | CellFlag::Jelly)) continue;
        Fx::FxManager::lastDestroyPos = piece->object().position();
        // Only colours count: a piece made a bonus meanwhile would feed another goal.
        if (Match3Constants::IsColor(piece->type)) GameStatistic::SendMatchElem(piece->type, 1);
        if (bonusType == BonusType::HLine || bonusType == BonusType::VLine) {
            logic.AddBonus(cell, logic.engine().random().Value() > 0.5f ? BonusType::HLine : BonusType::VLine);
        } else if (bonusType == BonusType::FirstBomb) {
            logic.AddBonus(cell, BonusType::Bomb3);
        } else if (!piece->isBonus()) {
            logic.AddBonus(cell, bonusType);
        }
    }
    co_await tartlet::Seconds(kTurnWait);

    cells.push_back(anyItr);
    // Only cells that still hold a piece take a type: an empty cell must not read as a piece.
    auto retype = [&](int cell, int type) {
        if (gf.GetJewel(cell)) field.SetType(cell, type);
    };
    retype(itr, typeJewel);
    if (bonusType == BonusType::FirstBomb) {
        retype(itr, 0);
        retype(anyItr, 0);
        for (int cell : cells) {
            const Index index = field.ItrToIndex(cell);
            Fx::FxManager::ShowBonusFx(gf, BonusType::FirstBomb, index);
            GameStatistic::SendVar(StatID::UseFirstBomb, 1);
            logic.DestroyBomb(index, BonusType::DoubleBomb);
        }
    } else {
        logic.ApplySuperAirplaneBonus(cells);
    }
    RemoveSuper(logic, itr);
    isComplete = true;
}

// ---- two Supers

ApplyDoubleSuperBonusAction::ApplyDoubleSuperBonusAction(Match3Logic& logic, int itr) : superItr(itr) {
    logic.StartRoutine(Run(logic));
}

tartlet::Routine ApplyDoubleSuperBonusAction::Run(Match3Logic& logic) {
    if (!logic.gf || !logic.field) {
        isComplete = true;
        co_return;
    }
    GameField& gf = *logic.gf;
    Field& field = *logic.field;
    logic.SendScore(kEffectScore, superItr);
    GameSounds::ApplySuperBonus();
    const glm::vec3 from = logic.PiecePoint(superItr);
    std::vector<int> cells;
    field.GetValidMatchIndexes(cells);
    for (int cell : cells) {
        Jewel* piece = gf.GetJewel(cell);
        if (!piece || piece->isBonus() || !logic.IsValidMatchItr(cell)) continue;
        const std::string sprite = fmt::format("t_matchElem{}", piece->type);
        FlySuperMarker(kSuperMarker, from, piece->object().position(), 0,
                       Fx::FxManager::GetSprite(sprite) ? sprite : "super_bomb");
    }
    co_await tartlet::Seconds(kFlyTime);
    field.GetValidIndexes(cells);
    logic.ApplyDoubleSuperBonus(cells);
    isComplete = true;
}

// ---- an airplane

ApplyAirplaneBonusAction::ApplyAirplaneBonusAction(Match3Logic& logic, int itrStart, int itrEnd)
    : itrStart(itrStart), itrEnd(itrEnd) {
    logic.StartRoutine(Run(logic));
}

tartlet::Routine ApplyAirplaneBonusAction::Run(Match3Logic& logic) {
    if (!logic.gf || !logic.field) {
        isComplete = true;
        co_return;
    }
    logic.SendScore(kEffectScore, itrStart);
    const glm::vec3 start = logic.PiecePoint(itrStart);
    const glm::vec3 end = logic.gf->IndexToGlobalPoint(logic.field->ItrToIndex(itrEnd));
    if (tartlet::Object* plane = TakeTemplate(kAirplane)) {
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*plane);
        plane->position(start);
        auto grow = std::make_shared<Fx::FxScale>(plane, kAirplaneGrowth);
        grow->from = glm::vec3(0);
        grow->to = glm::vec3(1);
        grow->isNext = true;
        auto fly = std::make_shared<Fx::FxMoveSpline>(plane, kAirplaneFlight);
        fly->points = Fx::FxManager::FindSpiralPos(start, end, kSpiralSteps, logic.engine().random());
        fly->rotate = true;
        fly->uniformSpeed = true;
        runner.AddEffect(grow);
        runner.AddEffect(fly);
        // The airplane's own animation ends it (AirplaneDestroy); this is the fallback.
        runner.AddEffect(std::make_shared<Fx::FxDestroySpawner>(plane, 0.0f));
        runner.UpdateEffects(0);
    }
    co_await tartlet::Seconds(kFlyTime);
    logic.ApplyAirplane(itrEnd, bonustype);
    bonustype = BonusType::None;
    if (AirplaneController::inst) AirplaneController::inst->DictionaryClear();
    isComplete = true;
}

}  // namespace Match3

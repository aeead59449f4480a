// Firing a bonus, and the making of bonus pieces. The areas, blasts, sweeps and walls are in
// match3/bonuses/Match3LogicBlasts.cpp, the airplanes and the super hits beside them.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/Match3Readers.h"
#include "match3/actions/JewelAction.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <string>

namespace Match3 {
namespace {

/// Seconds the engine stays busy when a line sweep or an airplane starts.
constexpr float kBonusWait = 1.0f;
/// Seconds of the removal of a Super that found no colour to take.
constexpr float kStrandedSuperTime = 0.5f;

// The enum value is cast to an unsigned index, so a negative kind becomes a huge number and the
// one size test catches it along with a kind past the end of the table. Such a kind is reported by
// its number instead of its name. Without a registry nothing is sent.
void SendBonusStatistic(BonusType kind) {
    const auto& names = tartlet::EnumNames<BonusType>::names;
    const auto k = static_cast<std::size_t>(kind);
    const std::string name = k < names.size() ? std::string(names[k]) : std::to_string(static_cast<int>(kind));
    if (auto* registry = GameStatistic::inst()) registry->SendVar("bonus_" + name, 1);
}

/// The piece type that a kind makes, or -1 when the kind rides on the piece (or makes nothing).
int TypeOfKind(BonusType kind) {
    switch (kind) {
    case BonusType::HLine: return Match3Constants::HLINE_TYPE;
    case BonusType::VLine: return Match3Constants::VLINE_TYPE;
    case BonusType::Bomb: return Match3Constants::BOMB_TYPE;
    // Bomb2 and Bomb3 are reached by adding 1 and 2 to BOMB_TYPE, so those three type numbers must
    // stay consecutive; Bomb4 has a constant of its own.
    case BonusType::Bomb2: return Match3Constants::BOMB_TYPE + 1;
    case BonusType::Bomb3: return Match3Constants::BOMB_TYPE + 2;
    case BonusType::Bomb4: return Match3Constants::BOMB4_TYPE;
    case BonusType::Super: return Match3Constants::SUPER_BONUS_TYPE;
    case BonusType::Airplane: return Match3Constants::AIRPLANE_TYPE;
    case BonusType::FirstBomb: return Match3Constants::FIRST_BOMB_TYPE;
    default: return -1;
    }
}

}  // namespace

// ApplyPendingBonuses calls this for each queued entry and reads the list size again at every
// step, so a bonus queued by a blast here still fires in the same frame. Statistic and sound go
// out before the kind is looked at, even for a Super that then does nothing.
void Match3Logic::ApplyBonus(Index index, BonusType bonusType) {
    if (!field || !gf || !field->IsValidIndex(index)) {
        tartlet::Log::Error("Match3Logic.ApplyBonus - {} is off the board", index.ToString());
        return;
    }
    const int itr = field->IndexToItr(index);
    SendBonusStatistic(bonusType);
    GameSounds::ApplyBonus(bonusType);
    // The timed action keeps the queue from being empty, which holds back the shuffle and the
    // resting of the board while the sweep runs.
    auto wait = [this] { AddAction<TimeJewelAction>(kBonusWait); };
    // Must run before the line routines start, as they may take the piece away. With no piece in
    // the cell the last position is left as it was.
    auto markPiece = [&] {
        if (gf->GetJewel(itr)) Fx::FxManager::lastDestroyPos = PiecePoint(itr);
    };
    switch (bonusType) {
    case BonusType::HLine:
    case BonusType::VLine:
        GameStatistic::SendVar(StatID::UseLine, 1);
        SendScore(SCORE_TWIST, itr);
        wait();
        StartRoutine(bonusType == BonusType::HLine ? DestroyHorizontalLine(index) : DestroyVerticalLine(index));
        break;
    case BonusType::Cross:
        // A cross counts as two used lines, hence the repeated call.
        GameStatistic::SendVar(StatID::UseLine, 1);
        GameStatistic::SendVar(StatID::UseLine, 1);
        SendScore(SCORE_CROSS, itr);
        wait();
        markPiece();
        StartRoutine(DestroyHorizontalLine(index));
        StartRoutine(DestroyVerticalLine(index));
        break;
    case BonusType::Bomb:
    case BonusType::Bomb2:
    case BonusType::Bomb4: DestroyBomb(index, bonusType); break;
    case BonusType::Bomb3:
    case BonusType::PizzaBomb:
    case BonusType::DoubleBomb:
        SendScore(SCORE_BOMB1, itr);
        DestroyNextQuad(index, 3);
        break;
    case BonusType::Super: {
        // The type is overwritten with the chosen colour further down, so a second entry for the
        // same cell stops here instead of starting another action.
        if (field->GetType(itr) != SUPER_BONUS_TYPE) break;
        const int colour = MostFrequentColour();
        if (colour < 0) {
            tartlet::Log::Warning("randomType < 0");
            // Without a colour to take the Super would hold its busy cell for good.
            if (Jewel* piece = gf->GetJewel(itr); piece && !piece->isDestroy) {
                // When the removal ends, OnCompleteAction passes the cell to OnDestroyJewel. A
                // piece already marked isDestroy is skipped, so its removal is not queued twice.
                PlayDestroyEffect(*piece);
                AddAction<DestroyJewelAction>(kStrandedSuperTime, itr, &piece->object());
            }
            break;
        }
        field->SetType(itr, colour);
        AddAction<ApplySuperBonusAction>(*this, itr, colour, BonusType::None, Index::None());
        break;
    }
    case BonusType::TwistBomb:
        GameStatistic::SendVar(StatID::UseLine, 1);
        GameStatistic::SendVar(StatID::UseFirstBomb, 1);
        SendScore(SCORE_TWIST_BOMB, itr);
        markPiece();
        // Three rows and three columns around the cell, each tested by itself, so an edge costs
        // only the lines off the board. At (4, 0) row -1 is skipped, while rows 0 and 1 and
        // columns 3 to 5 are swept. The waits run side by side, as every queued action is updated
        // in each pass, so they do not add up.
        for (int k = -1; k <= 1; ++k) {
            if (field->IsValidIndex(Index(index.i, index.j + k))) {
                wait();
                StartRoutine(DestroyHorizontalLine(Index(index.i, index.j + k)));
            }
            if (field->IsValidIndex(Index(index.i + k, index.j))) {
                wait();
                StartRoutine(DestroyVerticalLine(Index(index.i + k, index.j)));
            }
        }
        break;
    case BonusType::DoubleBomb2:
        GameStatistic::SendVar(StatID::UseFirstBomb, 1);
        GameStatistic::SendVar(StatID::UseFirstBomb, 1);
        SendScore(SCORE_MULTI_BOMB1, itr);
        DestroyNextQuad(index, 5);
        break;
    case BonusType::Airplane:
        GameStatistic::SendVar(StatID::UseAirPlane, 1);
        wait();
        DestroyBomb(index, BonusType::Airplane);
        DestroyReqElement(itr);
        break;
    case BonusType::DoubleAirplane:
        GameStatistic::SendVar(StatID::UseAirPlane, 1);
        GameStatistic::SendVar(StatID::UseAirPlane, 1);
        wait();
        DestroyBomb(index, BonusType::DoubleAirplane);
        // Two airplanes are counted, yet the element step runs three times, one more than two
        // single airplanes would give.
        for (int k = 0; k < 3; ++k) DestroyReqElement(itr);
        break;
    case BonusType::FirstBomb:
        GameStatistic::SendVar(StatID::UseFirstBomb, 1);
        SendScore(SCORE_BOMB1, itr);
        DestroyNextQuad(index, 3);
        break;
    default: break;
    }
    // Reached by kinds without a case of their own too, so they still show their effect.
    if (bonusType != BonusType::Super) Fx::FxManager::ShowBonusFx(*gf, bonusType, index);
}

// Kinds with a piece type of their own replace the piece; the others are only marked on the piece
// and need one in the cell. DoubleBomb does no more than release the lock. For example, HLine
// swaps in an HLINE_TYPE piece, while Cross gets -1 from TypeOfKind and is written to bonusType.
void Match3Logic::AddBonus(int itr, BonusType bonusType) {
    if (!field || !gf || !field->IsValidItr(itr)) return;
    Jewel* piece = gf->GetJewel(itr);
    // A down item is the level's goal on its way out; it never becomes a bonus.
    if (piece && piece->type == JEWEL_DOWN_TYPE) return;
    // A piece still falling into the cell keeps the cell busy until it lands.
    if (!IsFallTarget(itr)) field->SetLock(itr, false);
    if (bonusType == BonusType::DoubleBomb) return;
    if (const int type = TypeOfKind(bonusType); type >= 0) {
        gf->ReplaceType(itr, type);
        return;
    }
    if (!piece) return;
    piece->bonusType = bonusType;
    Fx::FxManager::OnAddBonus(*gf, itr);
}

// Draws cells without putting them back until one holds a plain coloured piece. Each draw shortens
// the list, so the loop ends even when no cell fits, and the result is then -1.
int Match3Logic::GetRandomValidJewelItr() {
    if (!field || !gf) return -1;
    std::vector<int> cells;
    field->GetCanUseIndexes2(cells);
    while (!cells.empty()) {
        // The upper bound has to be exclusive, because the result indexes the list directly.
        const int pick = engine().random().Range(0, static_cast<int>(cells.size()));
        const int itr = cells[pick];
        cells.erase(cells.begin() + pick);
        const Jewel* piece = gf->GetJewel(itr);
        if (IsColor(field->GetType(itr)) && piece && !piece->isBonus() && !piece->isSpecial) return itr;
    }
    return -1;
}

// For an even draw from 0 to 1 the chances are 1/2, 1/4, 1/8 and 1/8. A draw of 0.3 fails the
// first test and passes the second, giving Bomb2; exactly 0.5 gives Bomb2 as well.
BonusType Match3Logic::GetRandomBonusType() {
    const float v = engine().random().Value();
    if (v > 0.5f) return BonusType::Bomb;
    if (v > 0.25f) return BonusType::Bomb2;
    if (v > 0.125f) return BonusType::Bomb3;
    return BonusType::Bomb4;
}

// BonusType::None asks for a random bomb kind. False means that no cell held a plain coloured
// piece.
bool Match3Logic::AddRandomBonus(BonusType bonusType) {
    const int itr = GetRandomValidJewelItr();
    if (itr < 0) return false;
    AddBonus(itr, bonusType == BonusType::None ? GetRandomBonusType() : bonusType);
    return true;
}

// Nothing fires here: the matches fill the pending list, which ApplyPendingBonuses works off. The
// result is also true for entries that were waiting before the call.
bool Match3Logic::ApplyAllBonus() {
    if (!field || !gf) return false;
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (Jewel* piece = gf->GetJewel(itr); piece && piece->isBonus()) {
            OnMatchJewel(itr, MatchType::Bonus, false, false);
        }
    }
    return !_applyBonusList.empty();
}

// Only running actions are searched; a finished one has already left the queue. The airplane
// variant claims two cells, the plain one a single cell.
bool Match3Logic::HasSuperActionWithItr(int itr) const {
    return std::any_of(_actions.begin(), _actions.end(), [itr](const std::shared_ptr<JewelAction>& action) {
        if (auto* spread = dynamic_cast<const ApplySuperAirplaneBonusAction*>(action.get())) {
            return spread->itr == itr || spread->anyItr == itr;
        }
        auto* super = dynamic_cast<const ApplySuperBonusAction*>(action.get());
        return super && super->itr == itr;
    });
}

// A piece in motion gives its present position, which can differ from that of its cell; an empty
// cell gives the cell's own point.
glm::vec3 Match3Logic::PiecePoint(int itr) const {
    if (!field || !gf) return glm::vec3(0);
    if (Jewel* piece = gf->GetJewel(itr)) return piece->object().position();
    return gf->IndexToGlobalPoint(field->ItrToIndex(itr));
}

int Match3Logic::MostFrequentColour() const {
    if (!field) return -1;
    int best = -1;
    std::size_t most = 0;
    std::vector<int> cells;
    for (int colour = 0; colour <= LAST_COLOR_TYPE; ++colour) {
        field->GetIndexesByType(colour, cells);
        // The strict comparison gives a tie to the lowest colour: counts of 4, 7 and 7 choose
        // colour 1. With no coloured piece at all, 0 > 0 fails throughout and -1 remains, which
        // ApplyBonus handles as a stranded Super.
        if (cells.size() > most) {
            most = cells.size();
            best = colour;
        }
    }
    return best;
}

}  // namespace Match3

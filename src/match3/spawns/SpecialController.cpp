/*
 * Hands out the special mark in two ways: Init marks the preset cells, then OnNewJewel marks new
 * plain pieces at a fixed interval. Both end in Mark, but only OnNewJewel takes from
 * `numSpawnSpecial`, since Init has already subtracted the presets. Init needs a filled board,
 * because SetSpecial skips a cell without a piece.
 */
#include "match3/spawns/SpecialController.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "engine/Log.h"
#include "engine/data/Readers.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <charconv>

namespace Match3 {

void SpecialController::Describe(tartlet::Schema<SpecialController>& schema) {
    schema.Field("chance", &SpecialController::chance);
    schema.Operation("OnNewJewel", &SpecialController::OnNewJewelObject);
    schema.Operation("Reset", &SpecialController::Reset);
}

SpecialController* SpecialController::Find(GameField& gf) {
    return gf.object().GetComponent<SpecialController>();
}

void SpecialController::Init(GameField& board, int need, int levelChance, std::string_view indexes) {
    // Set before the loop, because SetSpecial does nothing without a board.
    gf = &board;
    int parts = 0;
    while (!indexes.empty()) {
        const std::size_t space = indexes.find(' ');
        const std::string_view part = indexes.substr(0, space);
        indexes = space == std::string_view::npos ? std::string_view{} : indexes.substr(space + 1);
        ++parts;
        int itr = -1;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), itr);
        // The number must fill the whole part: "12a" parses as 12 but stops at the letter, so it
        // is refused.
        if (error != std::errc{} || end != part.data() + part.size() || !board.field->IsValidItr(itr)) {
            tartlet::Log::Warning("SpecialController.Init - '{}' is no cell of the board; skipped", part);
            continue;
        }
        SetSpecial(itr);
    }
    // With need 10 and two preset cells, 8 are left for new pieces; zero or less turns OnNewJewel
    // off.
    numSpawnSpecial = need - parts;
    chance = levelChance;
    nextNewSpecial = 0;
}

void SpecialController::SetSpecial(int itr) {
    Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    if (piece && !piece->isSpecial) Mark(*piece);
}

void SpecialController::OnNewJewel(Jewel* piece) {
    if (!piece || piece->type > Match3Constants::LAST_COLOR_TYPE || numSpawnSpecial <= 0) return;
    // With chance 5 four plain pieces pass and the fifth is marked. A chance of 1 or less marks
    // each one while the quota lasts.
    if (++nextNewSpecial < chance) return;
    nextNewSpecial = 0;
    --numSpawnSpecial;
    Mark(*piece);
}

void SpecialController::OnNewJewelObject(tartlet::Ref<tartlet::Object> pieceObject) {
    if (pieceObject) OnNewJewel(pieceObject->GetComponent<Jewel>());
}

void SpecialController::Mark(Jewel& piece) {
    // The flag is set whether or not the marker can be created.
    piece.isSpecial = true;
    // The marker rides on the piece; the piece's Release takes it off again.
    if (tartlet::Object* marker = Fx::FxManager::CreateCopy(kMarkerAsset, &piece.object())) {
        marker->localPosition({0, 0, 0});
    }
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::SpecialController, "SpecialController")

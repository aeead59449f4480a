// The colour chance table and the first fill. Every level has a table of the ordinary colours
// that appear and their weights; the first fill gives each empty cell a weighted colour that
// makes no match, and then makes sure that a move exists. The rules' refill uses the same safe
// choice. A table written by hand or downloaded may be broken (parts that are not numbers, a
// colour that is no piece, a negative weight, weights that add up to nothing): the board then
// logs it and plays with the default table rather than draw from nothing.
#include "board/GameField.h"

#include "board/screens/DisplayLogic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

using Match3::CellFlag;

constexpr int kDefaultWeight = 100;
constexpr int kDefaultColours = 5;  // colours 0 .. 4
constexpr int kGarbageColour = 15;  // never given to a covered cell
constexpr int kPieceTypes = 25;
constexpr int kPlainColours = 7;  // colours 0 .. 6 count for GetMostElement

bool ReadInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc{} && at == end;
}

/// "colour:weight;colour:weight..."; false for anything else.
bool ParseTable(std::string_view text, std::vector<std::pair<int, int>>& table) {
    table.clear();
    long long sum = 0;
    while (true) {
        const std::size_t semicolon = text.find(';');
        const std::string_view part = text.substr(0, semicolon);
        const std::size_t colon = part.find(':');
        int colour = 0;
        int weight = 0;
        if (colon == std::string_view::npos || !ReadInt(part.substr(0, colon), colour) ||
            !ReadInt(part.substr(colon + 1), weight) || colour < 0 || colour >= kPieceTypes || weight < 0) {
            return false;
        }
        table.emplace_back(colour, weight);
        sum += weight;
        if (semicolon == std::string_view::npos) break;
        text.remove_prefix(semicolon + 1);
    }
    return sum > 0;
}

}  // namespace

std::vector<std::pair<int, int>> GameField::DefaultChances() {
    std::vector<std::pair<int, int>> table;
    for (int colour = 0; colour < kDefaultColours; ++colour) table.emplace_back(colour, kDefaultWeight);
    return table;
}

void GameField::SetChanses(std::vector<std::pair<int, int>> table) {
    _chanceTypesJewel = std::move(table);
    _chanceJewelAll = 0;
    for (const auto& [colour, weight] : _chanceTypesJewel) _chanceJewelAll += weight;
}

void GameField::RefreshChanceByLevel() {
    if (_chanceTypesJewel.empty()) SetChanses(DefaultChances());
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!level || level->typesChance.empty()) return;
    std::vector<std::pair<int, int>> table;
    if (!ParseTable(level->typesChance, table)) {
        tartlet::Log::Warning("GameField - the colour chances '{}' cannot be read; the default ones are used",
                              level->typesChance);
        table = DefaultChances();
    }
    SetChanses(std::move(table));
}

int GameField::TypeForDraw(int r) const {
    // The first colour wins for r = 0 .. its weight: one value more than its weight.
    for (const auto& [colour, weight] : _chanceTypesJewel) {
        if (weight >= r) return colour;
        r -= weight;
    }
    return 0;
}

int GameField::GetRandomTypeJewel() {
    if (_chanceJewelAll <= 0) return 0;
    return TypeForDraw(engine().random().Range(0, _chanceJewelAll));
}

std::vector<int>& GameField::GetTypesJewelAll(std::vector<int>& list) const {
    list.clear();
    for (const auto& [colour, weight] : _chanceTypesJewel) list.push_back(colour);
    return list;
}

void GameField::SetSafeRandomType(int itr, bool canCheckFall) {
    const int first = GetRandomTypeJewel();
    field->SetType(itr, first);
    if (!m3Logic) return;
    if ((canCheckFall && m3Logic->CanFallObliquely(itr)) || !m3Logic->IsMatch(itr)) return;
    std::vector<int> candidates;
    for (const auto& [colour, weight] : _chanceTypesJewel) {
        if (colour != first) candidates.push_back(colour);
    }
    // The others in random order; the first without a match stays, else the last one tried.
    while (!candidates.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(candidates.size()));
        field->SetType(itr, candidates[pick]);
        candidates.erase(candidates.begin() + pick);
        if (!m3Logic->IsMatch(itr)) return;
    }
}

void GameField::SetSafeRandomTypeBesides(int itr, bool /*canCheckFall*/) {
    std::vector<int> candidates;
    for (const auto& [colour, weight] : _chanceTypesJewel) {
        if (colour != kGarbageColour) candidates.push_back(colour);
    }
    if (candidates.empty()) {
        field->SetType(itr, 0);
        return;
    }
    while (!candidates.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(candidates.size()));
        field->SetType(itr, candidates[pick]);
        candidates.erase(candidates.begin() + pick);
        if (!m3Logic || !m3Logic->IsMatch(itr)) return;
    }
}

void GameField::FillEmptyCells() {
    if (_chanceTypesJewel.size() == 2) {
        FillEmptyCellChess();
        return;
    }
    auto fillCell = [&](int itr) {
        const bool covered = field->HasAny(itr, CellFlag::Lock | CellFlag::Lock2) ||
                             (field->IsState(itr, CellFlag::Jelly) && !field->IsState(itr, CellFlag::Cherry));
        if (covered) {
            if (GetJewel(itr)) return;
            SetSafeRandomTypeBesides(itr, false);
            AddJewel(itr, field->GetType(itr));
        } else if (field->IsEmpty(itr) && !field->IsState(itr, CellFlag::NotFill)) {
            SetSafeRandomType(itr, false);
            AddJewel(itr, field->GetType(itr));
        }
    };
    if (DisplayLogic::AllDisplays.size() > 1) {
        for (const auto& [display, cells] : DisplayLogic::AllDisplays) {
            for (int itr : cells) fillCell(itr);
            if (m3Logic && !m3Logic->SearchMatchInList(cells) && !m3Logic->GenerateRandomComboInList(cells)) {
                tartlet::Log::Warning("Not find combo in display {} !!!", display);
            }
        }
        return;
    }
    for (int itr = field->numCells() - 1; itr >= 0; --itr) fillCell(itr);
    if (m3Logic && !m3Logic->SearchMatch() && !m3Logic->GenerateRandomCombo()) {
        tartlet::Log::Warning("GameField - not find combo!!!");
    }
}

void GameField::FillEmptyCellChess() {
    std::vector<int> colours;
    GetTypesJewelAll(colours);
    for (int itr = field->numCells() - 1; itr >= 0; --itr) {
        if (!field->IsEmpty(itr)) continue;
        AddJewel(itr, colours[itr % 2]);
    }
}

std::vector<std::pair<int, int>> GameField::GetTypesInField() const {
    std::vector<std::pair<int, int>> counts;
    for (int itr = 0; itr < field->numCells(); ++itr) {
        const int type = field->GetType(itr);
        if (type < 0) continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == type; });
        if (found == counts.end()) {
            counts.emplace_back(type, 1);
        } else {
            ++found->second;
        }
    }
    return counts;
}

int GameField::GetMostElement() const {
    int best = -1;
    std::size_t bestCount = 0;
    std::vector<int> cells;
    for (int colour = 0; colour < kPlainColours; ++colour) {
        field->GetIndexesByType(colour, cells);
        // Strictly more: a tie keeps the lower colour.
        if (cells.size() > bestCount) {
            best = colour;
            bestCount = cells.size();
        }
    }
    return best;
}

std::vector<int> GameField::GetMostElements() const {
    std::vector<int> cells;
    const int colour = GetMostElement();
    if (colour >= 0) field->GetIndexesByType(colour, cells);
    return cells;
}

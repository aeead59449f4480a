// What a level read from a catalogue may not hold. Catalogues come from the editor and from the
// maker's server, so a cell number off the board, an unknown piece type or a list of the wrong
// length would otherwise reach the board view and the rules, which index by them. Each bad value
// is logged with its level and then skipped: an entry leaves its list, a list entry takes the
// value of an empty cell, a board that cannot be built becomes the empty default board.
#include "match3/levels/LevelManager.h"

#include "engine/Log.h"
#include "match3/Match3Types.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

using LevelData = LevelManager::LevelData;

// Sides longer than this are no board the game can show.
constexpr int kMaxSide = 100;
constexpr int kMaxChance = 100;  // percent

// Splits at runs of white space, so leading, trailing and doubled blanks give no empty words. The
// words are views into `text` and hold only while that string stays unchanged; callers finish with
// them before they rewrite the list.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        std::size_t start = k;
        while (k < text.size() && !std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        // After trailing blanks the second scan takes nothing and start equals k; without this
        // test an empty word would be added.
        if (k > start) words.push_back(text.substr(start, k - start));
    }
    return words;
}

// Accepts a word only when the number fills it completely: "12a", "", "1.5" and a value too large
// for Number all give false. std::from_chars takes no leading plus, so one is removed first. After
// "12a" `value` already holds 12, so callers must look at the result before the value.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Does the work of one CheckLevel call: it changes the level in place through a reference and
// keeps the parts that can be used.
class Checker {
public:
    Checker(LevelData& level, std::string_view where) : level_(level), where_(where) {}

    // The order matters: CheckSize may replace the board, and the cell count taken after it is the
    // limit for the lists, steps, portals, factories and special cells that follow.
    void Run() {
        CheckSize();
        // CheckSize has limited both sides to 1..100, so the product is at most 10,000 and cannot
        // overflow an int.
        const int cells = level_.field.rows * level_.field.cols;
        // The upper bound is included because the list stores piece type + 1: 0 is a cell without
        // a piece, and PIECE_TYPE_COUNT itself stands for the last type.
        CheckList("types", level_.field.types, cells, true, [](std::string_view word, std::string&) {
            int value = 0;  // piece type + 1
            return ReadNumber(word, value) && value >= 0 && value <= Match3::Match3Constants::PIECE_TYPE_COUNT;
        });
        CheckList("flags", level_.field.flags, cells, true, [this](std::string_view word, std::string& mended) {
            std::int64_t value = 0;
            if (!ReadNumber(word, value)) return false;
            // The decimal is signed, so a cell with the top bit set reads as a negative number.
            // The mask is applied to the unsigned form, and the result goes back to signed to keep
            // the list's notation.
            auto bits = static_cast<std::uint64_t>(value);
            if ((bits & ~Match3::kKnownCellFlagBits) == 0) return true;
            Log("flags entry '{}' has layers that do not exist; they are dropped", word);
            // Only the unknown layers are lost, the known ones stay. If none is left the text is
            // "0", which is not empty, so CheckList still sees it as a mended entry.
            mended = std::to_string(static_cast<std::int64_t>(bits & Match3::kKnownCellFlagBits));
            return true;
        });
        // This list, wind and enterPoints may end before the board does, hence `false`: a short
        // list stays short, while one with too many entries is cut.
        CheckList("bonuses", level_.field.bonuses, cells, false, [](std::string_view word, std::string&) {
            int value = 0;
            return ReadNumber(word, value) && value >= 0 && value < Match3::kBonusTypeCount;
        });
        CheckList("wind", level_.field.wind, cells, false, [](std::string_view word, std::string&) {
            int value = 0;
            return ReadNumber(word, value) && value >= 0 && value <= static_cast<int>(Match3::Wind::WindLeft);
        });
        // Both spellings are accepted and kept as written; any other word becomes "False".
        CheckList("enterPoints", level_.field.enterPoints, cells, false, [](std::string_view word, std::string&) {
            return word == "True" || word == "False" || word == "true" || word == "false";
        });
        CheckCells(cells);
        CheckSpecial(cells);
        CheckTypesChance();
    }

private:
    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) {
        tartlet::Log::Warning("LevelManager - {}: {}", where_, fmt::format(format, std::forward<Args>(args)...));
    }

    // Cells count from 0, so on a 9 x 9 board 80 is the last cell and 81 is off it. The default -1
    // of an unread position fails here too.
    bool IsCell(int itr, int cells) const { return itr >= 0 && itr < cells; }

    void CheckSize() {
        auto& field = level_.field;
        if (field.rows >= 1 && field.rows <= kMaxSide && field.cols >= 1 && field.cols <= kMaxSide) return;
        Log("a board of {} x {} cannot be built; the empty 9 x 9 board stands in", field.rows, field.cols);
        // The whole field is replaced, not just the sides, since the lists were laid out for the
        // refused size. The new lists are empty, and CheckList leaves them that way.
        field = LevelManager::FieldData{};
    }

    /// Entries that `valid` refuses take `emptyValue`; `valid` may mend an entry. A list that must
    /// cover the board is cut or filled to its cell count; an empty list stays empty.
    template <typename Valid>
    void CheckList(const char* name, std::string& list, int cells, bool wholeBoard, Valid valid) {
        if (list.empty()) return;
        const std::string emptyValue = std::string_view(name) == "enterPoints" ? "False" : "0";
        // These words point into `list`, so it must not change until the entries have been copied
        // to mendedWords.
        std::vector<std::string_view> words = SplitWords(list);
        std::vector<std::string> mendedWords(words.size());
        bool changed = false;
        for (std::size_t k = 0; k < words.size(); ++k) {
            // The contract with `valid`: false means the entry takes emptyValue, true with
            // `mended` filled means that text replaces it, and true with `mended` empty keeps the
            // word.
            std::string mended;
            if (!valid(words[k], mended)) {
                Log("{} entry {} '{}' cannot be used; the cell gets {}", name, k, words[k], emptyValue);
                mendedWords[k] = emptyValue;
                changed = true;
            } else if (!mended.empty()) {
                mendedWords[k] = std::move(mended);
                changed = true;
            } else {
                mendedWords[k] = std::string(words[k]);
            }
        }
        const auto count = static_cast<int>(mendedWords.size());
        // With 81 cells, a types list of 80 entries gains one "0" and one of 83 loses its last
        // two, while a wind list of 40 stays at 40. Entries past the end have already been checked
        // by then, so they may be logged before they are cut.
        if (count > cells || (wholeBoard && count < cells)) {
            Log("{} holds {} entries for {} cells", name, count, cells);
            mendedWords.resize(cells, emptyValue);
            changed = true;
        }
        // A list without bad entries keeps its text character for character.
        if (!changed) return;
        // From here the views in `words` no longer hold; the text is rebuilt from the copies
        // alone.
        list.clear();
        for (std::size_t k = 0; k < mendedWords.size(); ++k) {
            if (k > 0) list += ' ';
            list += mendedWords[k];
        }
    }

    void CheckCells(int cells) {
        // A step with itrNew of 0 or more is a reveal, and only that cell is checked; otherwise it
        // is an exchange and needs both of its cells. With 81 cells, itrNew 80 stays and 81 goes,
        // and a step left at its defaults of -1 goes as well.
        std::erase_if(level_.steps, [&](const LevelManager::StepData& step) {
            bool usable = step.itrNew >= 0 ? IsCell(step.itrNew, cells)
                                           : IsCell(step.itrStart, cells) && IsCell(step.itrEnd, cells);
            if (!usable) {
                Log("step {} ({} {} {}) names a cell off the board; skipped", step.step, step.itrStart, step.itrEnd,
                    step.itrNew);
            }
            return !usable;
        });
        std::erase_if(level_.displays, [&](const LevelManager::DisplayData& display) {
            if (IsCell(display.pivot, cells)) return false;
            Log("display pivot {} is off the board; skipped", display.pivot);
            return true;
        });
        std::erase_if(level_.enters, [&](const LevelManager::PortalEnter& enter) {
            if (IsCell(enter.itr, cells)) return false;
            Log("portal entrance {} is off the board; skipped", enter.itr);
            return true;
        });
        std::erase_if(level_.exits, [&](const LevelManager::PortalExit& exit) {
            if (IsCell(exit.itr, cells)) return false;
            Log("portal exit {} is off the board; skipped", exit.itr);
            return true;
        });
        std::erase_if(level_.factories, [&](const LevelManager::Factory& factory) {
            if (IsCell(factory.itr, cells)) return false;
            Log("factory {} is off the board; skipped", factory.itr);
            return true;
        });
        // A bad chance does not cost the level its factory: 150 becomes 100 and -5 becomes 0. This
        // runs after the removal above, so only factories that stay are logged for their chance.
        for (LevelManager::Factory& factory : level_.factories) {
            if (factory.chance >= 0 && factory.chance <= kMaxChance) continue;
            Log("factory {} has a chance of {}%", factory.itr, factory.chance);
            factory.chance = std::clamp(factory.chance, 0, kMaxChance);
        }
    }

    // Keeps the usable cell numbers in their order. If none is left, `indexes` becomes empty, and
    // SpecialData::IsValid then depends on the chance alone.
    void CheckSpecial(int cells) {
        std::string& indexes = level_.special.indexes;
        if (indexes.empty()) return;
        std::string kept;
        bool changed = false;
        for (std::string_view word : SplitWords(indexes)) {
            int itr = 0;
            if (!ReadNumber(word, itr) || !IsCell(itr, cells)) {
                Log("special piece cell '{}' is off the board; skipped", word);
                changed = true;
                continue;
            }
            if (!kept.empty()) kept += ' ';
            kept += word;
        }
        if (changed) indexes = kept;
    }

    // Filters the "type:weight" pairs one by one: "0:10;2:x;3" keeps "0:10", since x is no number
    // and 3 has no colon. When no pair survives the table becomes empty, which stands for the
    // default table.
    void CheckTypesChance() {
        std::string& table = level_.typesChance;
        if (table.empty()) return;
        std::string kept;
        bool changed = false;
        std::size_t start = 0;
        // The last pair moves `start` to size + 1, which ends the loop. After a closing ';' start
        // equals size, and the empty pair found there is passed over without a warning.
        while (start <= table.size()) {
            std::size_t end = table.find(';', start);
            if (end == std::string::npos) end = table.size();
            std::string_view pair = std::string_view(table).substr(start, end - start);
            // Advanced before the `continue` statements below; otherwise an empty or refused pair
            // would be read again without end.
            start = end + 1;
            if (pair.empty()) continue;
            std::size_t colon = pair.find(':');
            int type = 0, weight = 0;
            // Types are plain piece types here, without the + 1 of the field's types list, so
            // PIECE_TYPE_COUNT itself is refused. A weight of 0 is allowed. The colon test comes
            // first because the substr calls rely on its position.
            bool usable = colon != std::string_view::npos && ReadNumber(pair.substr(0, colon), type) &&
                          ReadNumber(pair.substr(colon + 1), weight) && type >= 0 &&
                          type < Match3::Match3Constants::PIECE_TYPE_COUNT && weight >= 0;
            if (!usable) {
                Log("typesChance pair '{}' cannot be used; skipped", pair);
                changed = true;
                continue;
            }
            if (!kept.empty()) kept += ';';
            kept += pair;
        }
        if (changed) table = kept;
    }

    // Neither member owns its data: the level and the text behind `where_` must outlive the
    // Checker, which holds because CheckLevel uses it within one statement.
    LevelData& level_;
    std::string_view where_;
};

}  // namespace

void LevelManager::CheckLevel(LevelData& level, std::string_view where) {
    Checker(level, where).Run();
}

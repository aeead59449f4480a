/*
 * Builds a map from occasion to line keys when the manager is created, then answers each request
 * from it: a key is drawn at random, translated, and formatted with the player's name. Only the
 * manager that becomes inst_ fills its map. One created while another is in use keeps an empty
 * map, so its GetText gives the occasion's name.
 */
#include "core/text/DialogMan.h"

#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"

namespace {

constexpr std::string_view kPlayerNameTerm = "YouName";
constexpr std::string_view kPlayerNameFallback = "You";

}  // namespace

void DialogMan::TextData::Describe(tartlet::Schema<TextData>& schema) {
    schema.Field("name", &TextData::name);
    schema.Field("eventID", &TextData::eventID);
    schema.Field("list", &TextData::list);
}

void DialogMan::Describe(tartlet::Schema<DialogMan>& schema) {
    schema.Field("textData", &DialogMan::textData);
}

void DialogMan::OnCreated() {
    if (inst_) return;
    inst_ = this;
    for (const TextData& entry : textData) {
        // emplace leaves an existing key alone, so of two entries for one occasion the first in
        // textData wins.
        if (!dicEvents_.emplace(entry.eventID, entry.list).second) {
            tartlet::Log::Warning("DialogMan - a second entry for {} is left out", tartlet::EnumName(entry.eventID));
        }
    }
}

const std::vector<std::string>& DialogMan::GetTextList(DialogEvent de) const {
    auto found = dicEvents_.find(de);
    return found == dicEvents_.end() ? listHelper_ : found->second;
}

std::string DialogMan::GetText(DialogEvent de) {
    const std::vector<std::string>& lines = GetTextList(de);
    // Has to come before the draw, since an empty list has no index to pick.
    if (lines.empty()) return tartlet::EnumName(de);
    const std::string& key =
        lines[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(lines.size())))];
    // A line may be written as its own text (no term): it shows as written, and is no miss.
    return tartlet::Format(Localization::GetText(key, key), PlayerName());
}

std::string DialogMan::PlayerName() {
    // The save answers "YouName" itself for a player who never set a name.
    if (GameSave::inst) return GameSave::inst->playerName();
    // Reached only without a save, as before one is loaded.
    return Localization::GetText(kPlayerNameTerm, kPlayerNameFallback);
}

TARTLET_COMPONENT(DialogMan)

/*
 * Matches the scenery to the selected level's location once, at start: BGLocation swaps its
 * renderer's sprite, and LocationSelectChild leaves a single child active. Both fall back to entry
 * 0 when the location has none of its own.
 */
#include "board/views/BGLocation.h"

#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/levels/LevelManager.h"

namespace {

int SelectedLocation() {
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    return level ? level->location() : 0;
}

}  // namespace

void BGLocation::Describe(tartlet::Schema<BGLocation>& schema) {
    schema.Field("folder", &BGLocation::folder);
}
TARTLET_COMPONENT(BGLocation)

tartlet::SpriteRef BGLocation::BackdropFor(const std::string& folder, int location) {
    // The folder is joined without a separator, so it must bring its own: "x/" with location 3
    // gives "x/bg_3".
    tartlet::SpriteRef sprite = tartlet::SpriteRef::Named(folder + "bg_" + std::to_string(location));
    return sprite ? sprite : tartlet::SpriteRef::Named(folder + "bg_0");
}

void BGLocation::OnStarted() {
    auto* renderer = object().GetComponent<tartlet::SpriteRenderer>();
    if (!renderer) return;
    // If neither sprite is found, the renderer keeps the one it has.
    if (tartlet::SpriteRef sprite = BackdropFor(folder, SelectedLocation())) renderer->sprite(sprite);
}

void LocationSelectChild::Describe(tartlet::Schema<LocationSelectChild>& /*schema*/) {}
TARTLET_COMPONENT(LocationSelectChild)

void LocationSelectChild::OnStarted() {
    const auto& children = object().children();
    if (children.empty()) return;
    int chosen = SelectedLocation();
    // With 3 children, location 2 picks the last and location 3 goes back to child 0.
    if (chosen >= static_cast<int>(children.size())) chosen = 0;
    for (int k = 0; k < static_cast<int>(children.size()); ++k) children[k]->SetActive(k == chosen);
}

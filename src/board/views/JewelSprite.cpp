/*
 * Builds a sprite name from the piece's type and puts the first picture found on the renderer.
 * Init asks VariantName for the level's colour name, looks it up through FindSprite, then tries
 * the plain name. OnCreated must have fetched the Jewel by then, and its type must be set, as Init
 * reads both just once.
 */
#include "board/views/JewelSprite.h"

#include "core/pool/Assets.h"
#include "core/pool/Spawner.h"
#include "core/startup/GameController.h"
#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/Jewel.h"

#include <cctype>

namespace {

constexpr std::string_view kPiecePrefix = "t_matchElem";

/// The named sprite from the app controller's registry, else from the board pool's (a scene
/// started on its own has no app controller; the app's table need not hold the board's sprites).
tartlet::SpriteRef FindSprite(std::string_view name) {
    if (const Assets* app = tartlet::GameController::assets()) {
        if (tartlet::SpriteRef sprite = app->GetSprite(name)) return sprite;
    }
    const Assets* pool = Spawner::inst() ? Spawner::inst()->object().GetComponent<Assets>() : nullptr;
    return pool ? pool->GetSprite(name) : tartlet::SpriteRef{};
}

}  // namespace

void JewelSprite::Describe(tartlet::Schema<JewelSprite>& schema) {
    schema.Field("spriteRender", &JewelSprite::spriteRender);
    schema.Operation("Init", &JewelSprite::Init);
}
TARTLET_COMPONENT(JewelSprite)

void JewelSprite::OnCreated() {
    jewel = object().GetComponent<Jewel>();
}

std::string JewelSprite::VariantName(std::string_view name) {
    // The cast matters: isdigit is undefined for a negative char.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return {};
    const int k = name.back() - '0';
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    // Only the last digit counts, so type 12 reads entry 2; with a 4 there the name is
    // "t_matchElem12_4". Without a selected level the variant is 0.
    const int variant = level ? level->jewelSprite[k >= 1 && k <= 6 ? k : 0] : 0;
    return std::string(name) + "_" + (variant == 0 ? std::string() : std::to_string(variant));
}

void JewelSprite::Init() {
    if (!spriteRender || !jewel) return;
    const std::string name = std::string(kPiecePrefix) + std::to_string(jewel->type);
    tartlet::SpriteRef sprite;
    if (const std::string variant = VariantName(name); !variant.empty()) sprite = FindSprite(variant);
    // Reached when the name has no variant or the registries lack its picture.
    if (!sprite) sprite = FindSprite(name);
    if (sprite) spriteRender->sprite(sprite);
}

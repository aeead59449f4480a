#include "board/views/JewelSprite.h"

#include "core/pool/Assets.h"
#include "core/pool/Spawner.h"
#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/Jewel.h"

#include <cctype>

namespace {

constexpr std::string_view kPiecePrefix = "t_matchElem";

const Assets* Registry() {
    // TODO(app core): the app controller's registry (GameController::assets) once it exists; until
    // then the board pool's.
    return Spawner::inst() ? Spawner::inst()->object().GetComponent<Assets>() : nullptr;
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
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return {};
    const int k = name.back() - '0';
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    const int variant = level ? level->jewelSprite[k >= 1 && k <= 6 ? k : 0] : 0;
    return std::string(name) + "_" + (variant == 0 ? std::string() : std::to_string(variant));
}

void JewelSprite::Init() {
    const Assets* assets = Registry();
    if (!spriteRender || !assets || !jewel) return;
    const std::string name = std::string(kPiecePrefix) + std::to_string(jewel->type);
    tartlet::SpriteRef sprite;
    if (const std::string variant = VariantName(name); !variant.empty()) sprite = assets->GetSprite(variant);
    if (!sprite) sprite = assets->GetSprite(name);
    if (sprite) spriteRender->sprite(sprite);
}

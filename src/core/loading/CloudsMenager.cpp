/*
 * Picks the pictures for both sides of a scene switch and plays the overlay's animation over them.
 * Close chooses by the kind of scene it is in (level, map or neither) and leaves its choice in the
 * shared Carry; Open, in the next scene, reads that choice rather than judging where the player
 * came from. Each flag in Carry is cleared by the Open that acts on it. Open also schedules
 * Disable, which hides the overlay again.
 */
#include "core/loading/CloudsMenager.h"

#include "board/ui/GameUI.h"
#include "core/AppScoped.h"
#include "core/loading/UICloudsHint.h"
#include "core/sound/GameSounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "meta/map/UIMap.h"

namespace tartlet {
namespace {

void ShowIn(const Ref<Image>& image, const SpriteRef& sprite) {
    if (image) image->sprite(sprite);
}

}  // namespace

void CloudsMenager::Describe(Schema<CloudsMenager>& schema) {
    schema.Field("animator", &CloudsMenager::animator).Required();
    schema.Field("hint", &CloudsMenager::hint);
    schema.Field("bonus", &CloudsMenager::bonus);
    schema.Field("fon", &CloudsMenager::fon);
    schema.Field("tolv", &CloudsMenager::tolv);
    schema.Field("data", &CloudsMenager::data);
    schema.Operation("Open", &CloudsMenager::Open);
    schema.Operation("Close", &CloudsMenager::Close);
    schema.Operation("Disable", &CloudsMenager::Disable);
}

CloudsMenager::Carry& CloudsMenager::carry() {
    return AppScoped<Carry>::Get();
}

bool CloudsMenager::InLevel() {
    return bool(GameUI::current);
}

// A level wins when both are current, so an else branch after InLevel can take the scene for the
// map.
bool CloudsMenager::OnMap() {
    return !InLevel() && bool(UIMap::current);
}

void CloudsMenager::Close() {
    Carry& shared = carry();
    if (!InLevel() && !OnMap()) {
        // Neither level nor map counts as start-up. Open tests this flag before isTolv, so the
        // start-up background goes first.
        shared.fierstLoad = true;
        if (data && data->main2) {
            // With both backgrounds set, a draw of 0.7 takes main and 0.3 takes main2. Without
            // main2 no random number is used here.
            const SpriteRef& chosen = engine().random().Value() > 0.5f ? data->main : data->main2;
            ShowIn(fon, chosen);
            shared.spritePreloud = chosen;
        }
        if (data) {
            ShowIn(bonus, data->clear);
            ShowIn(tolv, data->clear);
        }
    } else if (bonus && data && fon) {
        if (InLevel()) {
            shared.isTolv = true;
            ShowIn(fon, data->tolvFon);
            ShowIn(bonus, data->clear);
            ShowIn(tolv, data->tolv);
        } else {
            ShowIn(tolv, data->clear);
            ShowIn(fon, data->game);
            shared.spriteBonus = data->GetRandomSprite(engine().random());
            ShowIn(bonus, shared.spriteBonus);
        }
    }
    if (hint) {
        hint->RefreshText();
        hint->object().SetActive(true);
    }
    ShowOverlay("Close");
    GameSounds::CloudClose();
}

void CloudsMenager::Open() {
    // Returning before Carry is touched keeps the flags for the first overlay that starts in a
    // level or on the map.
    if (!InLevel() && !OnMap()) return;
    Carry& shared = carry();
    if (shared.fierstLoad) {
        shared.fierstLoad = false;
        if (data) {
            ShowIn(fon, shared.spritePreloud ? shared.spritePreloud : data->main);
            ShowIn(bonus, data->clear);
            ShowIn(tolv, data->clear);
        }
    } else if (bonus && data) {
        if (shared.isTolv) {
            // A close on the map does not reset this flag, so left up it would show the character
            // art again on the way into a level.
            shared.isTolv = false;
            ShowIn(fon, data->tolvFon);
            ShowIn(bonus, data->clear);
            ShowIn(tolv, data->tolv);
        } else {
            ShowIn(fon, data->game);
            // Only a close on the map hands a picture over. One drawn here for want of it stays
            // here: kept, it would skip the draw of the next open, so every other reload of a
            // level (a bot run's tries) would start the level on another random stream.
            ShowIn(bonus, shared.spriteBonus ? shared.spriteBonus : data->GetRandomSprite(engine().random()));
            shared.spriteBonus = {};
            ShowIn(tolv, data->clear);
        }
    }
    if (hint) hint->object().SetActive(false);
    ShowOverlay("Open");
    // The string has to match the operation name given in Describe.
    Invoke("Disable", kDisableDelay);
    GameSounds::CloudOpen();
}

void CloudsMenager::Disable() {
    animator->object().SetActive(false);
    if (hint) hint->RefreshText();
}

void CloudsMenager::ShowOverlay(std::string_view state) {
    // Disable leaves this object inactive, so it is switched on before the state is played.
    animator->object().SetActive(true);
    animator->Play(state);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::CloudsMenager, "CloudsMenager")

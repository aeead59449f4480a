/*
 * Supplies what the rating lists and the tournament board share: sprite lookup by place or avatar,
 * the numbering of a row and the highlight of the player's own row. A lookup that finds nothing
 * gives an empty SpriteRef, and PlaceRow and ShowSprite then leave the image as it is. The row
 * components hold widgets for other code to fill, and their widgets are checked before use because
 * a template may lack some.
 */
#include "online/ui/RatingRows.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/GroupData.h"

namespace tartlet {

void MedalData::Describe(Schema<MedalData>& schema) {
    schema.Field("sprites", &MedalData::sprites);
}

// The bound is the length of the list, so place 4 (index 3) gets no medal only while the list
// holds three sprites. Place 0 becomes index -1 and gets none.
SpriteRef MedalData::At(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<std::size_t>(index)];
}

void EmblemData::Describe(Schema<EmblemData>& schema) {
    schema.Field("sprites", &EmblemData::sprites);
}

SpriteRef EmblemSprite(Engine& engine, const std::string& avatar) {
    std::shared_ptr<const EmblemData> emblems;
    try {
        emblems = LoadDataAsset<EmblemData>(engine, EmblemData::kAsset);
    } catch (const DataError& error) {
        Log::Error("Emblems: {}", error.what());
        return {};
    }
    if (emblems->sprites.empty()) return {};
    // The result indexes the list without another check, so GroupEmblem must stay below the count
    // passed in. No index fits an empty list, hence the return above.
    const int index = GroupEmblem(avatar, static_cast<int>(emblems->sprites.size()));
    return emblems->sprites[static_cast<std::size_t>(index)];
}

void ShowSprite(Image* image, const SpriteRef& sprite) {
    if (image && sprite) image->sprite(sprite);
}

// Nothing here switches a medal off or restores the text size, so a row keeps both from an earlier
// call.
void PlaceRow(Text* count, Image* medal, int place, const MedalData* medals) {
    if (count) {
        count->text(std::to_string(place));
        if (place > 3) count->style().maxSize = kPlaceMaxSize;
    }
    const SpriteRef sprite = medals ? medals->ForPlace(place) : SpriteRef{};
    if (!medal || !sprite) return;
    medal->sprite(sprite);
    medal->object().SetActive(true);
}

void UIRatingPlayerItem::Describe(Schema<UIRatingPlayerItem>& schema) {
    schema.Field("localPlayerColor", &UIRatingPlayerItem::localPlayerColor);
    schema.Field("localPlayerBG", &UIRatingPlayerItem::localPlayerBG);
    schema.Field("playerNameText", &UIRatingPlayerItem::playerNameText);
    schema.Field("playerScoresText", &UIRatingPlayerItem::playerScoresText);
    schema.Field("plyerClanText", &UIRatingPlayerItem::plyerClanText);
    schema.Field("groupIcon", &UIRatingPlayerItem::groupIcon);
    schema.Field("count", &UIRatingPlayerItem::count);
    schema.Field("medal", &UIRatingPlayerItem::medal);
}

// With false only the background changes; the texts keep the colour they have.
void UIRatingPlayerItem::SetLocal(bool local) {
    if (localPlayerBG) localPlayerBG->SetActive(local);
    if (!local) return;
    if (playerNameText) playerNameText->colour(localPlayerColor);
    if (plyerClanText) plyerClanText->colour(localPlayerColor);
}

void UIRatingGroupItem::Describe(Schema<UIRatingGroupItem>& schema) {
    schema.Field("groupNameText", &UIRatingGroupItem::groupNameText);
    schema.Field("scoreText", &UIRatingGroupItem::scoreText);
    schema.Field("groupIcon", &UIRatingGroupItem::groupIcon);
    schema.Field("count", &UIRatingGroupItem::count);
    schema.Field("medal", &UIRatingGroupItem::medal);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRatingPlayerItem, "UIRatingPlayerItem")
TARTLET_COMPONENT_NAMED(tartlet::UIRatingGroupItem, "UIRatingGroupItem")

/*
 * Picks one of two sprite pairs by a hard flag and puts it on a panel's background and title
 * images; missing level data counts as a normal level.
 */
#include "board/panels/BGData.h"

#include "engine/ui/Image.h"
#include "match3/levels/LevelManager.h"

void BGData::Describe(tartlet::Schema<BGData>& schema) {
    schema.Field("BGDefoult", &BGData::BGDefoult);
    schema.Field("BGHard", &BGData::BGHard);
    schema.Field("TitleDefault", &BGData::TitleDefault);
    schema.Field("TitleHard", &BGData::TitleHard);
}

void BGData::Apply(bool hard, tartlet::Image* background, tartlet::Image* title) const {
    const tartlet::SpriteRef& back = hard ? BGHard : BGDefoult;
    const tartlet::SpriteRef& plate = hard ? TitleHard : TitleDefault;
    // An unset sprite leaves the image's own picture in place, and the two images are handled
    // independently, so a caller may pass null for either.
    if (background && back) background->sprite(back);
    if (title && plate) title->sprite(plate);
}

bool BGData::SelectedLevelIsHard() {
    const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    return data && data->isHard;
}

TARTLET_COMPONENT(BGData)

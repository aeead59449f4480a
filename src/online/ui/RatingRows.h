#pragma once
// The rows of the rating lists and what they share with the tournament board: the medal sprites
// of the first three places (a data asset, data/online/Medals.yaml), the group emblems by index
// (data/online/Emblems.yaml; index 0 is the emblem of a player without a group), and the rule
// that numbers a row and hangs its medal. The rating panel and the tournament board fill the
// rows' texts; a row only holds its widgets.

#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/render/Colour.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

namespace tartlet {

class Engine;
class Image;
class Object;
class Text;

/// Gold, silver and bronze, in that order.
struct MedalData {
    static void Describe(Schema<MedalData>& schema);

    std::vector<SpriteRef> sprites;

    SpriteRef GetGold() const { return At(0); }
    SpriteRef GetSilver() const { return At(1); }
    SpriteRef GetBronze() const { return At(2); }
    /// The medal of a place counted from 1; none past the third.
    SpriteRef ForPlace(int place) const { return At(place - 1); }

private:
    SpriteRef At(int index) const;
};

/// The group emblems by index, as the emblem picker lists them.
struct EmblemData {
    static void Describe(Schema<EmblemData>& schema);
    static constexpr const char* kAsset = "online/Emblems";

    std::vector<SpriteRef> sprites;
};

/// The emblem of a group's avatar text; emblem 0 for anything that is no valid index.
SpriteRef EmblemSprite(Engine& engine, const std::string& avatar);

class UIRatingPlayerItem : public Component {
public:
    static void Describe(Schema<UIRatingPlayerItem>& schema);

    /// Highlights the row as the player's own (or not): the background, and the name and group
    /// texts in localPlayerColor.
    void SetLocal(bool local);

    Colour localPlayerColor{191, 20, 82, 255};
    Ref<Object> localPlayerBG;
    Ref<Text> playerNameText, playerScoresText, plyerClanText, count;
    Ref<Image> groupIcon, medal;
};

class UIRatingGroupItem : public Component {
public:
    static void Describe(Schema<UIRatingGroupItem>& schema);

    Ref<Text> groupNameText, scoreText, count;
    Ref<Image> groupIcon, medal;
};

/// Largest best-fit size of a place text below the medals.
constexpr float kPlaceMaxSize = 85;

/// Numbers a row (place from 1) and gives places 1 to 3 their medal; a row without a medal image,
/// or a medal list without that entry, keeps the template's look.
void PlaceRow(Text* count, Image* medal, int place, const MedalData* medals);

/// Shows `sprite` in an image (when both are there).
void ShowSprite(Image* image, const SpriteRef& sprite);

}  // namespace tartlet

#pragma once
// The transition clouds of one scene. The scene switcher closes the overlay of the scene being
// left; the overlay of the new scene opens when that scene starts and hides itself 0.8 s later.
// Statics carry the choice of art from the closing overlay to the opening one, so the same
// picture shows on both sides: the start-up background out of start-up, the same random bonus
// picture from the map into a level, the character art out of a level. While shown, the overlay's
// full-screen picture takes every press, so nothing behind it can be used.

#include "core/loading/LoadData.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"

namespace tartlet {

class Animator;
class Image;
class UICloudsHint;

class CloudsMenager : public Component {
public:
    static void Describe(Schema<CloudsMenager>& schema);

    static constexpr float kDisableDelay = 0.8f;

    /// Called by the scene switcher only.
    void Close();
    /// Called when the overlay's scene starts; nothing outside map and level.
    void Open();
    void Disable();

    Ref<Animator> animator;
    Ref<UICloudsHint> hint;
    Ref<Image> bonus;
    Ref<Image> fon;
    Ref<Image> tolv;
    AssetRef<LoadData> data;

    /// The art handed from one scene's overlay to the next (one set for the running app).
    struct Carry {
        SpriteRef spriteBonus;
        SpriteRef spritePreloud;
        bool fierstLoad = false;
        bool isTolv = false;
    };
    static Carry& carry();

protected:
    void OnStarted() override { Open(); }

private:
    static bool InLevel();
    static bool OnMap();
    void ShowOverlay(std::string_view state);
};

}  // namespace tartlet

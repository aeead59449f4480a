#pragma once
// The variant picker of room decoration. RoomEditor::StartEdit opens it for one object: one
// thumbnail per variant (from 1), the chosen one previewed in the room, the price shown once the
// object is installed. Installing costs 1 premium unit whatever the variant; after that a variant
// not bought before costs the object's price in coins, a bought one is free. Apply stores the
// choice and closes; cancel (also the back key) restores the stored look.

#include "core/panels/UIBasePanel.h"
#include "engine/anim/Tween.h"
#include "meta/room/RoomEditor.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class Object;
class Text;
class UIRoomEditPanel;

class UIRoomEditPanelItem : public Component {
public:
    static void Describe(Schema<UIRoomEditPanelItem>& schema);
    /// The scale that fits a sprite of `sprite` size into a `box`: its longer side fills it.
    static float FitScale(glm::vec2 box, glm::vec2 sprite);

    void Init(const RoomEditor::EditorItem& roomItem, Object& picture, int variant, UIRoomEditPanel& owner);
    void Click();

    Ref<Image> image;
    int count = 0;
    RoomEditor::EditorItem item;
    Ref<UIRoomEditPanel> panel;
};

class UIRoomEditPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIRoomEditPanel>& schema);
    static constexpr int kInstallPrice = 1;  // premium units
    static constexpr const char* kBoughtText = "куплено";
    /// Where an object's installation clip "{name}Show" lives among the animations.
    static constexpr std::string_view kInstallClipFolder = "meta/room/";

    void ShowEdit(const RoomEditor::EditorItem& item, RoomEditor& opener);
    void SlectObj(int count);
    void Select(int count);
    bool IsInstalled() const;
    bool IsBuying(int count) const;
    void ShowPrise(int count);
    void Apply();
    void Cancel();
    void StopAnim();
    void FXShow();
    void FxOverflow();

    /// The thumbnail template (a template name).
    std::string item;
    Ref<Object> context;
    Ref<RoomEditor> editor;
    RoomEditor::EditorItem roomitem;
    int selectCount = 0;
    Ref<Object> priceObject;
    Ref<Text> priceText;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDisabled() override;

private:
    void ClearThumbnails();
    void PlayInstallClip();
    /// The image objects of the edited object that show now: the previewed variant's.
    std::vector<Object*> ActiveImages() const;

    // The running effects, killed without completing: each kill puts its object back at rest.
    std::vector<Tween> spriteRenderColor;
    std::vector<TweenSequence> transformSequence;
    std::vector<TweenSequence> scaleSequence;
};

}  // namespace tartlet

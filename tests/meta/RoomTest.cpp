/*
 * Checks how a room is furnished: which objects can be edited, how a room is loaded into its
 * holder and how a variant is previewed. The editor reads the installed variants from the player
 * data and shows one image set for each object. The picker works on the editor's items, switches
 * the scene objects while the player chooses, and animates the one on show. Tweens run those
 * effects, so the last test creates them before it opens the picker.
 */
#include "PanelFixture.h"
#include "core/stats/PlayerData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/world/SpriteRenderer.h"
#include "meta/room/PanelIniter.h"
#include "meta/room/RoomEditor.h"
#include "meta/room/UIRoomEditPanel.h"

namespace tartlet::testing {
namespace {

using Room = PanelTest;

// Three objects with two variants each, and each object has its own controls. The text is indented
// to continue the children of the app's root, so its leading spaces matter.
constexpr const char* kRoom = R"(      - name: Editor
        RoomEditor:
          conext: Buttons
          buttonTemplate: meta/room/RoomEditButton
          items:
            - {itemName: A, unlockCount: 1, editButtons: ControlsA, items: [{image: [A0]}, {image: [A1]}]}
            - {itemName: B, unlockCount: 1, editButtons: ControlsB, items: [{image: [B0]}, {image: [B1]}]}
            - {itemName: C, unlockCount: 1, editButtons: ControlsC, items: [{image: [C0]}, {image: [C1]}]}
        children:
          - {name: Buttons, Rect: {size: [800, 800]}}
          - {name: ControlsA}
          - {name: ControlsB}
          - {name: ControlsC}
          - {name: A0}
          - {name: A1}
          - {name: B0}
          - {name: B1}
          - {name: C0}
          - {name: C1}
)";

TEST(RoomThumbnail, TheLongerSideOfTheSpriteFillsTheBox) {
    // A width of 200 in a box of 100 gives 0.5; below, a height of 200 gives the same. Scaling by
    // the shorter side would let the sprite stick out.
    EXPECT_FLOAT_EQ(UIRoomEditPanelItem::FitScale({100, 100}, {200, 100}), 0.5f);
    EXPECT_FLOAT_EQ(UIRoomEditPanelItem::FitScale({100, 100}, {50, 200}), 0.5f);
}

TEST_F(Room, AnInstalledObjectUnlocksItselfAndTheObjectsAfterItOnly) {
    StartPanels(kRoom);
    RoomEditor& editor = *Find("App/Editor")->GetComponent<RoomEditor>();
    EXPECT_FALSE(Find("App/Editor/ControlsA")->activeSelf());
    // With nothing stored, the first variant is the one shown.
    EXPECT_TRUE(Find("App/Editor/A0")->activeSelf());
    EXPECT_FALSE(Find("App/Editor/A1")->activeSelf());

    // The value under an object's name is the index of its variant, so 1 shows B1 and hides B0. It
    // also counts as installed, which opens the controls of B and of C after it, while A before it
    // stays locked.
    Exp::PlayerData::Set("B", 1);
    // The editor has already read the old state, so it is told to read again.
    editor.Refrash();
    EXPECT_FALSE(Find("App/Editor/ControlsA")->activeSelf());
    EXPECT_TRUE(Find("App/Editor/ControlsB")->activeSelf());
    EXPECT_TRUE(Find("App/Editor/ControlsC")->activeSelf());
    EXPECT_TRUE(Find("App/Editor/B1")->activeSelf());
    EXPECT_FALSE(Find("App/Editor/B0")->activeSelf());
}

TEST_F(Room, OpeningABuildingOnALoadedHolderKeepsTheRoom) {
    StartPanels("      - {name: Holder, PanelIniter: {panelName: meta/room/PetRoom}}\n");
    PanelIniter& holder = *Find("App/Holder")->GetComponent<PanelIniter>();
    // Init is a toggle: this first call loads the room, and the last one in the test removes it.
    holder.Init();
    Frames(1);
    EXPECT_TRUE(holder.isInit);
    // The room is already loaded, so a plain toggle here would remove it instead of opening the
    // building.
    holder.InitAndOpenBuilding("Cushion");
    Frames(1);
    EXPECT_TRUE(holder.isInit);
    EXPECT_TRUE(Find("App/Holder/PetRoom"));
    holder.Init();  // the toggle removes it
    Frames(1);
    EXPECT_FALSE(holder.isInit);
    EXPECT_FALSE(Find("App/Holder/PetRoom"));
}

TEST_F(Room, ThePreviewPopsInAndPulsesUntilTheChoiceIsMade) {
    StartPanels(
        "      - name: Editor\n"
        "        RoomEditor:\n"
        "          conext: Buttons\n"
        "          buttonTemplate: meta/room/RoomEditButton\n"
        "          items:\n"
        "            - {itemName: A, unlockCount: 0, items: [{image: [A0]}, {image: [A1]}, {image: [A2]}]}\n"
        "        children:\n"
        "          - {name: Buttons, Rect: {size: [800, 800]}}\n"
        "          - {name: A0, SpriteRenderer: {sprite: kit/star}}\n"
        "          - {name: A1, active: false, SpriteRenderer: {sprite: kit/star}}\n"
        "          - {name: A2, active: false, SpriteRenderer: {sprite: kit/star}}\n"
        "      - {use: meta/room/RoomEditPanel, name: Picker}\n");
    // Declared after the engine is built and destroyed before it, as the tweens hold on to that
    // engine.
    Tweens tweens(*engine_);
    RoomEditor& editor = *Find("App/Editor")->GetComponent<RoomEditor>();
    UIRoomEditPanel& picker = *Find("App/Picker")->GetComponent<UIRoomEditPanel>();
    // The preview begins at once with the second variant, A1, although A0 is the one in place.
    picker.ShowEdit(editor.items.front(), editor);
    Object& shown = *Find("App/Editor/A1");
    ASSERT_TRUE(shown.activeSelf());
    EXPECT_FLOAT_EQ(shown.localScale().x, 0.9f);  // the appear effect starts small and lifted
    EXPECT_GT(shown.localPosition().y, 0.0f);
    // 0.45 s is enough for the pop to finish at rest, at full size and with no lift. The pulse
    // follows it.
    Seconds(0.45f);
    EXPECT_NEAR(shown.localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(shown.localScale().x, 1.0f, 1e-4f);
    Seconds(0.25f);  // the pulse greys it
    EXPECT_LT(shown.GetComponent<SpriteRenderer>()->colour().r, 255);

    picker.Select(2);  // another variant: the old one goes back to rest, the new one pops in
    Object& next = *Find("App/Editor/A2");
    EXPECT_EQ(shown.GetComponent<SpriteRenderer>()->colour().r, 255);
    EXPECT_FLOAT_EQ(next.localScale().x, 0.9f);
    // No frame has run since Select, so Cancel meets the pop at its very start. It must restore
    // size, position and colour itself, as the effect will not get to its end.
    picker.Cancel();
    EXPECT_FLOAT_EQ(next.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(next.localPosition().y, 0.0f);
    EXPECT_EQ(next.GetComponent<SpriteRenderer>()->colour().r, 255);
    // A tween left behind would go on changing an object whose choice is already settled.
    EXPECT_EQ(tweens.Count(), 0);
}

}  // namespace
}  // namespace tartlet::testing

/*
 * Shows each decorable object of the room in its stored variant and leads a click on an edit
 * button to the variant picker. OnStarted builds one button per object, OnLateFrame keeps the
 * buttons over their objects, and a click goes through the published inst to StartEdit. The picker
 * previews through Select and ends with Refrash, which reads the store again, so the store and not
 * the scene decides what is shown.
 */
#include "meta/room/RoomEditor.h"

#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "meta/map/UIMap.h"
#include "meta/room/UIRoomEditPanel.h"

namespace tartlet {

void RoomEditor::Item::Describe(Schema<Item>& schema) {
    schema.Field("image", &Item::image);
}

void RoomEditor::EditorItem::Describe(Schema<EditorItem>& schema) {
    schema.Field("itemName", &EditorItem::itemName);
    schema.Field("unlockCount", &EditorItem::unlockCount);
    schema.Field("editButtons", &EditorItem::editButtons);
    schema.Field("price", &EditorItem::price);
    schema.Field("items", &EditorItem::items);
}

void RoomEditor::Describe(Schema<RoomEditor>& schema) {
    // conext is used without a null test in OnStarted and OnLateFrame, so it has to be set in the
    // data.
    schema.Field("conext", &RoomEditor::conext).Required();
    schema.Field("buttonTemplate", &RoomEditor::buttonTemplate).Required();
    schema.Field("editorButton", &RoomEditor::editorButton);
    schema.Field("items", &RoomEditor::items);
    // StartEdit is overloaded, so the cast is needed to pick the version that takes only a name.
    schema.Operation("StartEdit", static_cast<void (RoomEditor::*)(const std::string&)>(&RoomEditor::StartEdit));
    schema.Operation("Refrash", &RoomEditor::Refrash);
}

int RoomEditor::Stored(const std::string& itemName) {
    return Exp::PlayerData::GetInt(itemName);
}

void RoomEditor::OnCreated() {
    if (!inst) inst = this;  // a destroyed editor reads as none, so a room loaded again takes over
}

void RoomEditor::OnDestroyed() {
    // Only the published editor withdraws itself; destroying a second one leaves inst alone.
    if (inst.get() == this) inst.reset();
}

// The pointer leads into the items vector and holds only while that vector is unchanged. An
// unknown name is logged and gives null; of two equal names the first wins.
RoomEditor::EditorItem* RoomEditor::GetItemByName(const std::string& name) {
    for (EditorItem& item : items) {
        if (item.itemName == name) return &item;
    }
    Log::Error("Editor Room Panel no item by name: {}", name);
    return nullptr;
}

void RoomEditor::StartEdit(const std::string& itemName) {
    EditorItem* item = GetItemByName(itemName);
    UIMap* map = UIMap::current.get();
    if (item && map && map->roomEditorPanel) {
        if (auto* picker = map->roomEditorPanel->object().GetComponent<UIRoomEditPanel>())
            picker->ShowEdit(*item, *this);
    }
    // The button stays hidden while the picker is open; Refrash, called by both Apply and Cancel,
    // brings it back.
    if (editorButton) editorButton->SetActive(false);
}

void RoomEditor::StartEdit(const std::string& itemName, Ref<Component> reaction) {
    StartEdit(itemName);
    roomReaction = reaction;
}

// Touches only the scene, never the store, which lets the picker use it for previews. A count with
// no matching variant hides all the object's images.
void RoomEditor::Select(const EditorItem& item, int count) {
    for (int i = 0; i < static_cast<int>(item.items.size()); ++i) {
        for (const Ref<Object>& image : item.items[i].image) {
            if (image) image->SetActive(i == count);
        }
    }
}

void RoomEditor::Refrash() {
    if (editorButton) editorButton->SetActive(true);
    // The count runs along the list, so the order of items matters: an object is measured against
    // itself and those before it. With stored variants 1, 0, 0 and unlockCount 0, 1, 2 the count
    // stays at 1, so the first two objects show their edit controls and the third does not.
    int installed = 0;
    for (const EditorItem& item : items) {
        int variant = Stored(item.itemName);
        if (variant > 0) ++installed;  // an installed object counts for itself
        if (item.editButtons) item.editButtons->SetActive(installed >= item.unlockCount);
        Select(item, variant);
    }
}

void RoomEditor::OnStarted() {
    for (const auto& child : conext->object().children()) engine().Destroy(child.get());
    buttonsPoints.clear();
    for (const EditorItem& item : items) {
        Object* anchor = nullptr;
        // Variant 0 is left out, and the last image present among the others becomes the anchor.
        // An object without one still gets a button, but OnLateFrame does not move it.
        for (std::size_t i = 1; i < item.items.size(); ++i) {
            for (const Ref<Object>& image : item.items[i].image) {
                if (image) anchor = image.get();
            }
        }
        Object* button = engine().Instantiate(buttonTemplate, &conext->object());
        if (!button) continue;
        button->name("Edit" + item.itemName);  // one name per object, for finding it
        if (auto* edit = button->GetComponent<UIRoomEditorButton>()) edit->Init(item.itemName);
        if (anchor) buttonsPoints.push_back({Ref<Object>(anchor), Ref<Object>(button)});
    }
}

void RoomEditor::OnLateFrame() {
    Camera* camera = Camera::main();
    if (!camera) return;
    for (const ButtonPoint& entry : buttonsPoints) {
        if (!entry.point || !entry.editorButton2) continue;
        // The anchor's world position goes to screen and then into conext's local space, since the
        // button is laid out there. Doing this each frame keeps the button in place when the
        // camera moves.
        glm::vec2 screen = camera->WorldToScreen(entry.point->position());
        glm::vec2 local;
        Rect* button = entry.editorButton2->GetComponent<Rect>();
        if (button && conext->ScreenToLocal(screen, local)) button->anchoredPosition(local);
    }
}

void UIRoomEditorButton::Describe(Schema<UIRoomEditorButton>& schema) {
    schema.Field("nameItem", &UIRoomEditorButton::nameItem);
    schema.Operation("OnClick", &UIRoomEditorButton::OnClick);
}

void UIRoomEditorButton::OnClick() {
    if (RoomEditor::inst) RoomEditor::inst->StartEdit(nameItem);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::RoomEditor, "RoomEditor")
TARTLET_COMPONENT_NAMED(tartlet::UIRoomEditorButton, "UIRoomEditorButton")

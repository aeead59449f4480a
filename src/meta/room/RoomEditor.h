#pragma once
// The pet's room as decoration sees it: a list of decorable objects, each with its looks
// (variants; 0 is the look while not installed). The editor shows every object in its stored
// variant, shows an object's edit controls once enough objects up to it are installed, keeps one
// edit button over each object and opens the variant picker (UIRoomEditPanel) for one. The
// choices live in the integer store: the object's name holds the chosen variant, name + number
// marks a bought variant; only the picker writes them.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {

class Object;
class Rect;

class RoomEditor : public Component {
public:
    /// One variant: the objects that draw it together (a missing one is skipped).
    struct Item {
        static void Describe(Schema<Item>& schema);
        std::vector<Ref<Object>> image;
    };
    struct EditorItem {
        static void Describe(Schema<EditorItem>& schema);
        std::string itemName;
        int unlockCount = 0;
        Ref<Object> editButtons;
        int price = 100;  // coins, for each further variant once installed
        std::vector<Item> items;
    };
    struct ButtonPoint {
        Ref<Object> point;
        Ref<Object> editorButton2;
    };

    static void Describe(Schema<RoomEditor>& schema);
    static inline Ref<RoomEditor> inst;

    void StartEdit(const std::string& itemName);
    /// Also remembers the scripted reaction that asked (the pet's room passes it).
    void StartEdit(const std::string& itemName, Ref<Component> reaction);
    void Refrash();
    void Select(const EditorItem& item, int count);
    EditorItem* GetItemByName(const std::string& name);
    /// The stored variant of an object (0: not installed).
    static int Stored(const std::string& itemName);

    Ref<Rect> conext;
    Ref<Component> roomReaction;
    /// The edit button template (a template name).
    std::string buttonTemplate;
    Ref<Object> editorButton;
    std::vector<ButtonPoint> buttonsPoints;
    std::vector<EditorItem> items;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override { Refrash(); }
    void OnStarted() override;
    void OnLateFrame() override;
};

/// The edit button over one object; it edits through the published editor.
class UIRoomEditorButton : public Component {
public:
    static void Describe(Schema<UIRoomEditorButton>& schema);
    void Init(const std::string& name) { nameItem = name; }
    void OnClick();

    std::string nameItem;
};

}  // namespace tartlet

#pragma once
// The screens around the clan page: the open/private switch and the minimum-level stepper of the
// create tab and the edit form, the emblem picker that both forms share, the creator's edit form,
// the card of the own group (score, help total, leave, edit) and the name panel. The map root
// holds each panel; the clan page and the settings open them. A saved change refreshes the clan
// page (UIGroupsPanel::Refresh), which asks the server again.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"
#include "protocol/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class Image;
class InputField;
class Text;
class UIFlagPanel;

class UITypeGroupController : public Component {
public:
    static void Describe(Schema<UITypeGroupController>& schema);
    void Init(bool value);
    void OnChange();

    Ref<Text> text;
    bool isPrivate = false;

private:
    void Refresh();
};

class UINeedLevelController : public Component {
public:
    static void Describe(Schema<UINeedLevelController>& schema);
    static constexpr int kStep = 50;
    static constexpr float kToastHeight = -1000;

    void Init(int value);
    void OnIncrement();
    void OnDecriment();

    Ref<Text> text;
    int level = 0;

private:
    void Refresh();
};

class UIFlagItem : public Component {
public:
    static void Describe(Schema<UIFlagItem>& schema);
    void Init(UIFlagPanel* panel, const SpriteRef& sprite, int index);
    void OnClick();

    Ref<Image> flag;
    Ref<UIFlagPanel> fp;
    int id = 0;
};

class UIFlagPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIFlagPanel>& schema);
    static inline Ref<UIFlagPanel> inst;

    void OnSelect(int index);
    /// The emblem of an index; emblem 0 for one out of the list.
    SpriteRef Flag(int index) const;

    std::vector<SpriteRef> flags;
    Ref<Object> contant;
    int selected = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void BuildCells();
    bool built_ = false;
};

class UIEditGroupPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIEditGroupPanel>& schema);
    void OnChange();
    void OnSelectFlag();
    void OnSelectFlagComplite();

    Ref<InputField> changeGroupName, changeGroupDescription;
    Ref<Image> myGroupAva;
    Ref<Object> changeButton;
    Ref<UITypeGroupController> UITypeGroupController;
    Ref<UINeedLevelController> UINeedLevelController;

protected:
    void OnShow() override;
};

class UIGroupInfoPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGroupInfoPanel>& schema);
    void Init(const protocol::Group& shown);
    void LeaveButton();
    void EditButton();

    Ref<Text> groupName, groupPlayers, groupDescription, groupScore, groupHelp, groupNeedLevel, groupType;
    Ref<Image> groupAva;
    Ref<Object> editButton;
    std::optional<protocol::Group> group;

private:
    void Leave();
    bool leaving_ = false;
};

class UIEnterNamePanel : public UIBasePanel {
public:
    static void Describe(Schema<UIEnterNamePanel>& schema);
    static constexpr int kNameLimit = 15;
    static constexpr int kRandomNames = 1000000;  // "Player " + a number below this
    static inline Ref<UIEnterNamePanel> inst;

    void OnSelect();
    void OnEndEdit(const std::string& value);
    void LockInput();
    void OnClickOkBtn();

    Ref<InputField> input;
    std::string preholder;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnShow() override;

private:
    bool confirmed_ = false;
};

}  // namespace tartlet

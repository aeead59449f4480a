/*
 * Runs the clan forms of the map: the emblem picker, the edit form with its type and level
 * controls, the group card, and the dialog that asks for a player name. The picker keeps the
 * chosen index in `selected`, and the forms read it from there when OnSelect tells them. Edits and
 * leaving go through GameServer, and only a successful answer hides the panel and refreshes the
 * groups page. Those answers may come after a panel is gone, so callbacks hold a Ref and test it.
 */
#include "online/ui/UIGroupForms.h"

#include "core/panels/UIGenericModalPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/TutorialMan.h"
#include "online/GameServer.h"
#include "online/GroupData.h"
#include "online/ui/UIGroupsPanel.h"

namespace tartlet {
namespace {

// Off the map, or on a map without a notification panel, the message is dropped.
void Toast(const std::string& text, float height) {
    if (UIMap::current && UIMap::current->notificationPanel) UIMap::current->notificationPanel->Show(text, height);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text(text);
}

std::string Translated(const char* term, const char* fallback) {
    std::string text;
    return Localization::TryGetText(term, text) ? text : std::string(fallback);
}

// A missing field counts as empty text, so callers need no check of their own.
std::string InputText(const Ref<InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

void UITypeGroupController::Describe(Schema<UITypeGroupController>& schema) {
    schema.Field("text", &UITypeGroupController::text);
    schema.Field("isPrivate", &UITypeGroupController::isPrivate);
    schema.Operation("Init", &UITypeGroupController::Init);
    schema.Operation("OnChange", &UITypeGroupController::OnChange);
}

// Sets the value and redraws the label, but tells nobody: the edit form reads isPrivate when it
// saves.
void UITypeGroupController::Init(bool value) {
    isPrivate = value;
    Refresh();
}

void UITypeGroupController::OnChange() {
    isPrivate = !isPrivate;
    Refresh();
}

void UITypeGroupController::Refresh() {
    // The label names the state that a tap switches to, as the forms have always shown it.
    std::string label;
    if (text && Localization::TryGetText(isPrivate ? "Open" : "Private", label)) text->text(label);
}

void UINeedLevelController::Describe(Schema<UINeedLevelController>& schema) {
    schema.Field("text", &UINeedLevelController::text);
    schema.Field("level", &UINeedLevelController::level);
    schema.Operation("Init", &UINeedLevelController::Init);
    schema.Operation("OnIncrement", &UINeedLevelController::OnIncrement);
    schema.Operation("OnDecriment", &UINeedLevelController::OnDecriment);
}

void UINeedLevelController::Init(int value) {
    level = value;
    Refresh();
}

// The next step is allowed only up to the level the player has reached, and reaching it exactly is
// enough. Otherwise the level stays and a message names the level that would be needed. Without a
// save the own level counts as 0.
void UINeedLevelController::OnIncrement() {
    const int own = GameSave::inst ? GameSave::inst->currentLevel() : 0;
    if (own < level + kStep) {
        std::string pattern;
        if (Localization::TryGetText("NeedLevel_2", pattern)) Toast(Format(pattern, level + kStep), kToastHeight);
    } else {
        level += kStep;
    }
    Refresh();
}

// A step that would go below 0 is not taken at all, so the level is not cut to 0 but stays where
// it is.
void UINeedLevelController::OnDecriment() {
    if (level - kStep >= 0) level -= kStep;
    Refresh();
}

void UINeedLevelController::Refresh() {
    SetText(text, std::to_string(level));
}

void UIFlagItem::Describe(Schema<UIFlagItem>& schema) {
    schema.Field("flag", &UIFlagItem::flag);
    schema.Operation("OnClick", &UIFlagItem::OnClick);
}

// The index is kept as the cell's id and comes back through OnSelect, so it must be the position
// of the sprite in the panel's flags.
void UIFlagItem::Init(UIFlagPanel* panel, const SpriteRef& sprite, int index) {
    fp = panel;
    id = index;
    if (flag) flag->sprite(sprite);
}

void UIFlagItem::OnClick() {
    if (fp) fp->OnSelect(id);
}

void UIFlagPanel::Describe(Schema<UIFlagPanel>& schema) {
    DescribeBase(schema);
    schema.Field("flags", &UIFlagPanel::flags);
    schema.Field("contant", &UIFlagPanel::contant);
    schema.Operation("OnSelect", &UIFlagPanel::OnSelect);
}

void UIFlagPanel::OnCreated() {
    UIBasePanel::OnCreated();
    // The first panel created holds the shared pointer; a later one leaves it alone, and
    // OnDestroyed clears it only for the panel that holds it.
    if (!inst) inst = this;
    object().SetActive(false);  // published for the emblems of every row, then hidden until picked
}

void UIFlagPanel::OnStarted() {
    BuildCells();
}

void UIFlagPanel::OnDestroyed() {
    if (inst == this) inst.reset();
    UIBasePanel::OnDestroyed();
}

// The first child of the container serves as the template, and one clone is made for each flag.
// The mark is set only once a template is found, so a call without one can be repeated, while a
// second successful call cannot add the cells twice.
void UIFlagPanel::BuildCells() {
    if (built_ || !contant || contant->children().empty()) return;
    built_ = true;
    Object* cellTemplate = contant->children().front().get();
    for (std::size_t index = 0; index < flags.size(); ++index) {
        Object* cell = engine().Clone(*cellTemplate, contant.get());
        if (!cell) continue;
        cell->name("Flag" + std::to_string(index));
        if (auto* item = cell->GetComponent<UIFlagItem>()) item->Init(this, flags[index], static_cast<int>(index));
    }
    // The template goes last because every clone is made from it, and it must not stay as a cell
    // without an index.
    engine().Destroy(cellTemplate);
}

// An index outside the list falls back to flag 0: with 10 flags, both 10 and -1 show the first.
// Only an empty list gives no sprite.
SpriteRef UIFlagPanel::Flag(int index) const {
    if (flags.empty()) return {};
    if (index < 0 || index >= static_cast<int>(flags.size())) index = 0;
    return flags[static_cast<std::size_t>(index)];
}

void UIFlagPanel::OnSelect(int index) {
    // The choice is stored before the forms are told, because OnSelectFlagComplite takes no
    // argument and reads it back from here.
    selected = index;
    if (UIGroupsPanel* page = UIGroupsPanel::Current()) page->OnSelectFlagComplite();
    if (UIMap::current) {
        // The map holds this panel by a more general type, so the cast finds out whether it is the
        // edit form; any other panel is passed over.
        if (auto* edit = dynamic_cast<UIEditGroupPanel*>(UIMap::current->UIEditGroupPanel.get()))
            edit->OnSelectFlagComplite();
    }
    Hide();
}

void UIEditGroupPanel::Describe(Schema<UIEditGroupPanel>& schema) {
    DescribeBase(schema);
    schema.Field("changeGroupName", &UIEditGroupPanel::changeGroupName);
    schema.Field("changeGroupDescription", &UIEditGroupPanel::changeGroupDescription);
    schema.Field("myGroupAva", &UIEditGroupPanel::myGroupAva);
    schema.Field("changeButton", &UIEditGroupPanel::changeButton);
    schema.Field("UITypeGroupController", &UIEditGroupPanel::UITypeGroupController);
    schema.Field("UINeedLevelController", &UIEditGroupPanel::UINeedLevelController);
    schema.Operation("OnChange", &UIEditGroupPanel::OnChange);
    schema.Operation("OnSelectFlag", &UIEditGroupPanel::OnSelectFlag);
    schema.Operation("OnSelectFlagComplite", &UIEditGroupPanel::OnSelectFlagComplite);
}

void UIEditGroupPanel::OnShow() {
    UIBasePanel::OnShow();
    if (changeButton) changeButton->SetActive(true);
    GameServer* server = GameServer::inst.get();
    // An empty description marks a form that is not filled yet. Once it has text, showing the form
    // again keeps what the player typed instead of loading the group's values over it.
    if (InputText(changeGroupDescription).empty() && server && server->myGroup) {
        const protocol::Group& own = server->myGroup->group;
        if (myGroupAva) myGroupAva->sprite(UIGroupsPanel::Emblem(own.AvatarUrl));
        if (changeGroupName) changeGroupName->text(own.Name);
        if (changeGroupDescription) changeGroupDescription->text(own.Description);
        if (UITypeGroupController) UITypeGroupController->Init(own.Private);
        if (UINeedLevelController) UINeedLevelController->Init(GroupMinLevel(own.Metadata));
    }
    // This runs after the fill, so an emblem picked earlier replaces the group's own in the
    // preview. Index 0 means nothing was picked, the same rule that OnChange saves by.
    if (UIFlagPanel::inst && UIFlagPanel::inst->selected != 0) OnSelectFlagComplite();
}

// The form sends every value, changed or not, and missing controls send an open group with level
// 0. All checks come before the button is hidden, so a press without a connection or a group
// leaves it usable. A failed save keeps the panel open, and the button returns with the next
// OnShow.
void UIEditGroupPanel::OnChange() {
    GameServer* server = GameServer::inst.get();
    if (!server || !server->isConnected || !server->myGroup) return;
    if (changeButton) changeButton->SetActive(false);  // one save per showing
    const int picked = UIFlagPanel::inst ? UIFlagPanel::inst->selected : 0;
    // Emblem 0 is no new choice: the group keeps the emblem it has.
    const std::string icon = picked != 0 ? std::to_string(picked) : server->myGroup->group.AvatarUrl;
    Ref<UIEditGroupPanel> self(this);
    server->SendEditGroup(InputText(changeGroupName), icon, InputText(changeGroupDescription),
                          UITypeGroupController && UITypeGroupController->isPrivate,
                          UINeedLevelController ? UINeedLevelController->level : 0, [self](bool ok) {
                              if (!ok) return;
                              if (self) self->Hide();
                              UIGroupsPanel::Refresh();
                          });
}

void UIEditGroupPanel::OnSelectFlag() {
    if (UIFlagPanel::inst) UIFlagPanel::inst->ShowNext();
}

void UIEditGroupPanel::OnSelectFlagComplite() {
    if (myGroupAva && UIFlagPanel::inst) myGroupAva->sprite(UIFlagPanel::inst->Flag(UIFlagPanel::inst->selected));
}

void UIGroupInfoPanel::Describe(Schema<UIGroupInfoPanel>& schema) {
    DescribeBase(schema);
    schema.Field("groupName", &UIGroupInfoPanel::groupName);
    schema.Field("groupPlayers", &UIGroupInfoPanel::groupPlayers);
    schema.Field("groupDescription", &UIGroupInfoPanel::groupDescription);
    schema.Field("groupScore", &UIGroupInfoPanel::groupScore);
    schema.Field("groupHelp", &UIGroupInfoPanel::groupHelp);
    schema.Field("groupNeedLevel", &UIGroupInfoPanel::groupNeedLevel);
    schema.Field("groupType", &UIGroupInfoPanel::groupType);
    schema.Field("groupAva", &UIGroupInfoPanel::groupAva);
    schema.Field("editButton", &UIGroupInfoPanel::editButton);
    schema.Operation("LeaveButton", &UIGroupInfoPanel::LeaveButton);
    schema.Operation("EditButton", &UIGroupInfoPanel::EditButton);
}

// Keeps a copy of the group, since Leave needs its id long after the caller's object may have
// changed. The edit button shows only for the creator, and without a server for nobody.
void UIGroupInfoPanel::Init(const protocol::Group& shown) {
    group = shown;
    GameServer* server = GameServer::inst.get();
    SetText(groupName, shown.Name);
    SetText(groupPlayers, UIGroupsPanel::CountText(shown.Count));
    SetText(groupDescription, shown.Description);
    if (groupAva) groupAva->sprite(UIGroupsPanel::Emblem(shown.AvatarUrl));
    if (editButton) editButton->SetActive(server && shown.CreatorId == server->userId);
    SetText(groupType, shown.Private ? Translated("Private", "Private") : Translated("Open", "Open"));
    SetText(groupNeedLevel, std::to_string(GroupMinLevel(shown.Metadata)));
    // Both totals come later; until then the card shows a dash rather than another group's number.
    SetText(groupScore, "-");
    SetText(groupHelp, "-");
    if (server) {
        Ref<Text> score = groupScore;
        // The request names one group, so the first record is the one wanted; a group with no
        // record yet has a score of 0.
        server->LederboartListByUsers({shown.Id}, server->leaderboardGroupId,
                                      [score](const std::vector<protocol::ScoreRecord>& records) {
                                          SetText(score, records.empty() ? "0" : std::to_string(records.front().Score));
                                      });
        Ref<Text> help = groupHelp;
        // Help is summed under a key of its own, made from the group's id: group "g1" is looked up
        // as "g1_helps".
        server->LeaderboardSumm(shown.Id + "_helps", [help](const std::string& sum) { SetText(help, sum); });
    }
    Show();
}

// Leaving takes a confirmation: the modal gets its action before it shows, and the card hides
// first to make room for it. The action holds a Ref because the card may be destroyed while the
// question is open.
void UIGroupInfoPanel::LeaveButton() {
    UIGenericModalPanel* modal = UIMap::current ? UIMap::current->modalPanel.get() : nullptr;
    if (!modal || !group) return;
    std::string title, description;
    if (Localization::TryGetText("LeaveTeamTitle", title) && Localization::TryGetText("LeaveTeamDesc", description))
        modal->SetText(title, description);
    Ref<UIGroupInfoPanel> self(this);
    modal->SetAction([self] {
        if (self) self->Leave();
    });
    Hide();
    modal->Show();
}

void UIGroupInfoPanel::Leave() {
    GameServer* server = GameServer::inst.get();
    // The flag blocks a second request while one is on its way. The answer clears it whether it
    // succeeded or not, so a refused player can try again.
    if (!server || !group || leaving_) return;
    leaving_ = true;
    Ref<UIGroupInfoPanel> self(this);
    server->LeaveGroup(group->Id, [self](bool left) {
        if (self) self->leaving_ = false;
        if (!left) return;  // the last admin stays
        // The page refreshes even if the card is gone by now, since the membership has changed
        // either way.
        UIGroupsPanel::Refresh();
        if (self) self->Hide();
    });
}

void UIGroupInfoPanel::EditButton() {
    Hide();
    if (UIMap::current && UIMap::current->UIEditGroupPanel) UIMap::current->UIEditGroupPanel->ShowQueue();
}

void UIEnterNamePanel::Describe(Schema<UIEnterNamePanel>& schema) {
    DescribeBase(schema);
    schema.Field("input", &UIEnterNamePanel::input);
    schema.Operation("OnSelect", &UIEnterNamePanel::OnSelect);
    schema.Operation("OnEndEdit", &UIEnterNamePanel::OnEndEdit);
    schema.Operation("LockInput", &UIEnterNamePanel::LockInput);
    schema.Operation("OnClickOkBtn", &UIEnterNamePanel::OnClickOkBtn);
}

void UIEnterNamePanel::OnCreated() {
    UIBasePanel::OnCreated();
    if (!inst) inst = this;
    object().SetActive(false);
}

void UIEnterNamePanel::OnDestroyed() {
    if (inst == this) inst.reset();
    UIBasePanel::OnDestroyed();
}

void UIEnterNamePanel::OnEnabled() {
    // Registered with this panel as owner, so that OnDisabled can remove it by owner; the pair
    // keeps one listener per enabling.
    if (input) input->onEndEdit.Add([this](const std::string&) { LockInput(); }, this);
}

void UIEnterNamePanel::OnDisabled() {
    if (input) input->onEndEdit.RemoveOwner(this);
}

// Opens a new round of confirming. The text found in the field becomes the placeholder, and it has
// to be read before the server's name is written over it.
void UIEnterNamePanel::OnShow() {
    confirmed_ = false;
    if (input) {
        input->characterLimit(kNameLimit);
        preholder = input->text();
    }
    UIBasePanel::OnShow();
    GameServer* server = GameServer::inst.get();
    if (input && server && !server->userName.empty()) input->SetTextWithoutNotify(server->userName);
}

// Clears only the untouched placeholder, so a name from the server or one already typed stays for
// editing.
void UIEnterNamePanel::OnSelect() {
    if (input && input->text() == preholder) input->SetTextWithoutNotify("");
}

// The order matters: OnEndEdit first puts a name back into an emptied field, and OnClickOkBtn then
// reads the field.
void UIEnterNamePanel::LockInput() {
    OnEndEdit(InputText(input));
    OnClickOkBtn();
}

// Acts only on an empty entry, which falls back to the server's name and then to the placeholder.
// Writing without a notification keeps this from setting off the field's own events.
void UIEnterNamePanel::OnEndEdit(const std::string& value) {
    if (!input || !value.empty()) return;
    const std::string serverName = GameServer::inst ? GameServer::inst->userName : std::string();
    input->SetTextWithoutNotify(!serverName.empty() ? serverName : preholder);
}

void UIEnterNamePanel::OnClickOkBtn() {
    std::string name = InputText(input);
    // With no placeholder to fall back on, an empty field confirms nothing and the dialog stays
    // open. The test stands before the confirmed mark, so such a press does not use up the one
    // confirmation.
    if (name == preholder && name.empty()) return;
    // The end of the edit and the button's own press both confirm: the name goes once.
    if (confirmed_) return;
    confirmed_ = true;
    Hide();
    // Reached with an empty field only when OK is pressed directly while a placeholder exists,
    // because LockInput would have filled the field. The number is random and not checked for
    // being taken.
    if (name.empty()) name = "Player " + std::to_string(engine().random().Range(0, kRandomNames));
    // The save takes the name even when offline; the server gets it only while connected. The
    // tutorial hears of it last, when the name is already stored.
    if (GameSave::inst) GameSave::inst->playerName(name);
    GameServer* server = GameServer::inst.get();
    if (server && server->isConnected) server->SetPlayerName(name);
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::EnterName);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITypeGroupController, "UITypeGroupController")
TARTLET_COMPONENT_NAMED(tartlet::UINeedLevelController, "UINeedLevelController")
TARTLET_COMPONENT_NAMED(tartlet::UIFlagItem, "UIFlagItem")
TARTLET_COMPONENT_NAMED(tartlet::UIFlagPanel, "UIFlagPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIEditGroupPanel, "UIEditGroupPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGroupInfoPanel, "UIGroupInfoPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIEnterNamePanel, "UIEnterNamePanel")

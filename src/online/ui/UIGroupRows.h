#pragma once
// The rows of the clan panel's lists and its search toast. A group row (open list and search
// results) shows a group's name, size and emblem and joins it; a member row shows a clan mate's
// place, medal, board score and help count and, for the admin, a remove button that asks first.
// UIGroupsPanel instantiates the rows and fills them through Init; the names arrive later from the
// game server's user cache, so a row may be gone by then and checks its label first.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

namespace tartlet {

class Button;
class Image;
class Text;

class UIGroupsItem : public Component {
public:
    static void Describe(Schema<UIGroupsItem>& schema);
    static constexpr float kToastHeight = -500;

    void Init(const std::string& id, const std::string& name, const std::string& count, const std::string& avatar,
              const std::string& metadata);
    /// The join button: refused while in a group or below the group's minimum level.
    void ButtonEnter();

    Ref<Text> groupName, groupCount;
    Ref<Image> groupIcon;
    std::string Id;
    int level = 0;

private:
    bool joining_ = false;  // one join request at a time
};

class UIMyGroupUserItem : public Component {
public:
    static void Describe(Schema<UIMyGroupUserItem>& schema);
    static constexpr int kMedals = 3;
    static constexpr float kPlaceTextMax = 85;  // places past the medals get a smaller fit
    static constexpr float kHideKickDelay = 0.2f;

    void Init(const std::string& id, int place, bool mayRemove);
    void OnClick();
    void OnKick();
    void HideKickButton();

    Ref<Text> playerNameText, helpsText, scoresText, count;
    Ref<Image> medalImage;
    /// Gold, silver and bronze for places 1 to 3.
    std::vector<SpriteRef> medalData;
    Ref<Object> KickPlayerButton;
    std::string userId;
    bool isAdmin = true;

protected:
    void OnFrame() override;

private:
    void Remove();
};

class UIFindTextMin : public Component {
public:
    static void Describe(Schema<UIFindTextMin>& schema);
    /// Writes the term's translation; a term without one leaves the text as it was.
    void SetText(const std::string& term);
    /// The animation's last event: the toast goes.
    void AnimEventClosePanel();

    Ref<Text> infoText;
};

}  // namespace tartlet

#pragma once
// The header of a friend's map: whose map it is and how far they came. The friends page's visit
// button picks the friend (UIFriendsItem::OnClickWorld) and then loads "FriendMap"
// (OnLoadFriend); the scene binds them in that order. UIFriendInfo reads the pick on start.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Image;
class Object;
class Text;

class UIFriendInfo : public Component {
public:
    static void Describe(Schema<UIFriendInfo>& schema);
    /// "Complete n level" for a 0-based level, in the current language.
    std::string LevelLine(int level) const;
    /// Bound to the friend's map's back button: home to the player's own map.
    void OnClickBack();

    static constexpr const char* kHomeScene = "Map";

    Ref<Text> textName, textLevel;
    /// The number on the friend's path stop; optional.
    Ref<Text> textStop;
    Ref<Image> imagePhoto;

protected:
    void OnStarted() override;
};

/// One friend row's visit buttons, and the friend's map's way home.
class UIFriendsItem : public Component {
public:
    static void Describe(Schema<UIFriendsItem>& schema);

    static constexpr const char* kFriendScene = "FriendMap";

    void Init(std::string id, std::string name, int friendLevel);
    /// Shows the friend's picture of `iconURL` once the session has it; nothing without an address.
    void LoadIcon();
    /// Sends the friend a life through the social network.
    void OnClickLive();
    void OnClickWorld();
    void OnLoadFriend();

    std::string friendId, friendName;
    int friendLevel = 0;
    /// The row's name and level labels; optional.
    Ref<Text> username, level;
    /// The friend's picture and its address (from the session's friend record); optional.
    Ref<Image> icon;
    std::string iconURL;
    /// The send-a-life button and its cooldown label, one of them shown: the button while the
    /// cooldown `timeSpan` (seconds) is over. No cooldown is kept yet, so the button shows.
    Ref<Object> live;
    Ref<Text> timer;
    /// The friend's picture, shown once downloaded; optional.
    Ref<Image> photo;
    double timeSpan = 0;

protected:
    void OnFrame() override;
};

}  // namespace tartlet

#pragma once
// The social-network state as the rest of the game reads it: which network the player came
// from, whether its client has finished initialising, and the social user id. The social clients
// come with the online work; until then the player is on no network.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

/// A friend as the friends lists and a friend's map show one.
struct SocialFriendInfo {
    std::string id, name, photoUrl;
    int level = 0;  // 0-based
};

class SocialManager : public Component {
public:
    enum class SocialType { none = 0, vk = 1, ok = 2, fb = 3, mobile = 4 };

    static void Describe(Schema<SocialManager>& schema);

    static inline Ref<SocialManager> inst;

    using FriendInfo = SocialFriendInfo;
    /// The friend whose map "FriendMap" shows; kept across scene loads.
    static inline FriendInfo selectFriend;

    /// Start-up's one call: the player is on the mobile network, and its client is ready at once
    /// (the stand-in needs no network, so an offline start never waits here).
    /// TODO: cancel and re-register the local notifications, with the online work.
    void Init();

    // TODO: set by Init and the logins.
    SocialType social = SocialType::none;
    bool isInit = false;
    std::string userId;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet

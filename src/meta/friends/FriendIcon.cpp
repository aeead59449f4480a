/*
 * Finds a downloaded friend picture by its address and lets a row poll for it until it arrives or
 * the time is up.
 */
#include "meta/friends/FriendIcon.h"

#include "engine/ui/Image.h"
#include "online/SocialManager.h"

namespace tartlet {
namespace {

constexpr float kPollInterval = 0.5f;  // seconds between looks at the session's records

}  // namespace

std::optional<SpriteRef> FriendPhoto(const std::string& url) {
    SocialManager* social = SocialManager::inst.get();
    if (!social || url.empty()) return std::nullopt;
    for (const auto& [id, info] : social->dicFriend) {
        if (info.photoURL == url && info.photo) return info.photo;
    }
    return std::nullopt;
}

Routine LoadFriendIcon(Ref<Image> icon, std::string url) {
    // Looks at 0, 0.5, 1 and so on up to 30 seconds, 61 times at most; a picture already there is
    // set without waiting.
    for (float waited = 0; waited <= kIconWait; waited += kPollInterval) {
        if (std::optional<SpriteRef> photo = FriendPhoto(url)) {
            if (icon) icon->sprite(*photo);
            co_return;
        }
        co_await Seconds(kPollInterval);
    }
}

}  // namespace tartlet

#pragma once
// A friend's picture in a row of the friends pages. The social session downloads every friend's
// picture once (SocialManager::LoadPhoto) and keeps it on the friend's record; a row asks for its
// picture by address and shows it when that download has arrived. The rows (UIFriendsItem and
// UIFriendsLive) start LoadFriendIcon from their LoadIcon, and only with an address: a row without
// one keeps its template picture, and so does a row whose download failed or never came.

#include "engine/core/Routine.h"
#include "engine/render/Sprites.h"

#include <optional>
#include <string>

namespace tartlet {

class Image;

/// The session's downloaded picture for that address; none while it has not arrived.
std::optional<SpriteRef> FriendPhoto(const std::string& url);

/// Waits up to `kIconWait` seconds for the picture of `url`, then puts it into `icon`.
Routine LoadFriendIcon(Ref<Image> icon, std::string url);

/// How long a row waits for the session's download (seconds): the session reads friends at a slow pace.
inline constexpr float kIconWait = 30;

}  // namespace tartlet

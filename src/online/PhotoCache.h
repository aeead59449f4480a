#pragma once
// Friends' pictures as sprites, fetched once a run. SocialManager asks for a picture address with
// Request; the bytes come through the social network's GetPicture (the stand-in reads its avatar
// files, any web address goes through the platform's web client), are decoded on a worker thread,
// and become a sprite of their own in the sprite library on the main thread, in Poll, which
// SocialManager calls each frame. Every address is fetched and decoded at most once: later
// requests of it get the same sprite, and callers that ask while it is on its way wait with the
// first. A failed download or a picture that does not decode answers nothing, also to later
// callers, until the next run.

#include "engine/render/Sprites.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class SocialNetwork;
struct DecodedPicture;

class PhotoCache {
public:
    using Done = std::function<void(const std::optional<SpriteRef>&)>;

    PhotoCache();
    ~PhotoCache();
    PhotoCache(const PhotoCache&) = delete;
    PhotoCache& operator=(const PhotoCache&) = delete;

    /// `done` runs from a later Poll (never inside this call) with the picture's sprite, or nothing.
    void Request(SocialNetwork& network, const std::string& url, Done done);
    /// Turns finished decodes into sprites of `library` and answers their callers.
    void Poll(SpriteLibrary* library);
    /// The sprite of an address already fetched, or nothing.
    std::optional<SpriteRef> Find(const std::string& url) const;
    /// Addresses still on their way (being fetched or decoded).
    int pendingCount() const;

    /// The sprite name a picture address gets in the library.
    static std::string SpriteName(const std::string& url) { return "photo:" + url; }

private:
    struct Entry;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
};

}  // namespace tartlet

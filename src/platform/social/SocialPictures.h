#pragma once
// Profile pictures for the social layer. The stand-in's accounts have addresses of their own form,
// "standin-social://avatars/<name>.png": those are read from the art folder, where the art step
// puts the avatars' PNG files beside the atlas (the same drawings are sprites "avatars/<name>").
// Any http or https address is fetched with the web client as a picture. Either way the answer
// comes from a later Poll: the file's answer from the owner's LaterQueue, the web's from the web
// client's own Poll.

#include "platform/WebClient.h"
#include "platform/social/LaterQueue.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tartlet {

class SocialPictures {
public:
    static constexpr std::string_view kScheme = "standin-social://";
    static constexpr std::size_t kMaxPictureBytes = 1024 * 1024;

    SocialPictures(std::filesystem::path artFolder, WebClient* web, LaterQueue& later)
        : artFolder_(std::move(artFolder)), web_(web), later_(later) {}

    /// The address of a stand-in picture ("avatars/ada" -> "standin-social://avatars/ada.png").
    static std::string UrlOf(std::string_view pictureName);

    void Get(std::string url, WebCallback done);

private:
    WebResponse ReadFile(std::string_view pictureName) const;

    std::filesystem::path artFolder_;
    WebClient* web_;
    LaterQueue& later_;
};

}  // namespace tartlet

#include "platform/social/SocialPictures.h"

#include "platform/social/SocialAccounts.h"

#include <fstream>

namespace tartlet {
namespace {

constexpr std::string_view kPngSuffix = ".png";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

WebResponse PictureFailure(std::string error) {
    WebResponse response;
    response.error = std::move(error);
    return response;
}

}  // namespace

std::string SocialPictures::UrlOf(std::string_view pictureName) {
    std::string url(kScheme);
    return url.append(pictureName).append(kPngSuffix);
}

void SocialPictures::Get(std::string url, WebCallback done) {
    if (url.starts_with(kScheme) && !artFolder_.empty()) {
        std::string_view name = std::string_view(url).substr(kScheme.size());
        if (name.ends_with(kPngSuffix)) name.remove_suffix(kPngSuffix.size());
        // Only avatars/<plain name>: nothing in the address can reach outside that folder.
        WebResponse response = url.ends_with(kPngSuffix) && SocialAccounts::IsPictureName(name)
                                   ? ReadFile(name)
                                   : PictureFailure("not a picture of the social stand-in");
        later_.Add([done = std::move(done), response = std::move(response)] {
            if (done) done(response);
        });
        return;
    }
    if (web_ && (url.starts_with("https://") || url.starts_with("http://"))) {
        web_->GetImage(url, std::move(done));
        return;
    }
    later_.Add([done = std::move(done)] {
        if (done) done(PictureFailure("unsupported picture address"));
    });
}

WebResponse SocialPictures::ReadFile(std::string_view pictureName) const {
    const std::filesystem::path file = artFolder_ / (std::string(pictureName) + std::string(kPngSuffix));
    std::ifstream in(file, std::ios::binary);
    if (!in) return PictureFailure("no such picture");
    std::string bytes;
    bytes.resize(kMaxPictureBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxPictureBytes) return PictureFailure("the picture is too large");
    if (!bytes.starts_with(kPngSignature)) return PictureFailure("the picture is not a PNG file");
    WebResponse response;
    response.status = 200;
    response.body = std::move(bytes);
    response.contentType = "image/png";
    return response;
}

}  // namespace tartlet

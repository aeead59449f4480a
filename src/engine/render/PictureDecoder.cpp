/*
 * Decodes picture bytes held in memory into a tightly packed RGBA buffer. DecodePicture loads,
 * checks the size, converts and copies; a failure at any step sets the error text and returns
 * nullopt, while the owning pointers free the surfaces.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace tartlet {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no picture bytes";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL_image close the stream, even when loading fails.
    Surface loaded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!loaded) {
        error = std::string("not a picture: ") + IMG_GetError();
        return std::nullopt;
    }
    // Checked before conversion, so an oversized picture costs no second surface or output buffer.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
        error = "the picture is too large";
        return std::nullopt;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    DecodedPicture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // Surface rows may be padded, so each is copied alone: a row 3 pixels wide gives 12 bytes,
        // whatever the pitch.
        std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return picture;
}

void EndPictureThread() {
    // Frees SDL's thread-local data for the calling thread, so it belongs after that thread's last
    // SDL call.
    SDL_TLSCleanup();
}

}  // namespace tartlet

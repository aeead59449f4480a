/*
 * Loads a picture file through SDL_image and holds it as one RGBA surface that the accessors read.
 * Decode leaves the surface unset and fills the error text when loading or conversion fails, and
 * the accessors then return zero or null.
 */
#include "engine/render/DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tartlet {

// The SDL surface, always in RGBA byte order.
struct DecodedImage::Surface {
    SDL_Surface* sdl = nullptr;
};

void DecodedImage::Free::operator()(Surface* surface) const {
    // The wrapper owns the SDL surface, so both are released here, the surface first while the
    // wrapper can still be read.
    if (surface) SDL_FreeSurface(surface->sdl);
    delete surface;
}

void DecodedImage::PrepareDecoders() {
    IMG_Init(IMG_INIT_PNG);
}

DecodedImage DecodedImage::Decode(const std::string& path) {
    DecodedImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        image.error_ = IMG_GetError();
        return image;
    }
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Conversion makes a new surface, so the loaded one is released whether or not that
        // succeeded.
        SDL_FreeSurface(loaded);
        if (!rgba) {
            image.error_ = SDL_GetError();
            return image;
        }
    }
    image.surface_.reset(new Surface{rgba});
    return image;
}

DecodedImage::DecodedImage() = default;
DecodedImage::~DecodedImage() = default;
DecodedImage::DecodedImage(DecodedImage&&) noexcept = default;
DecodedImage& DecodedImage::operator=(DecodedImage&&) noexcept = default;

int DecodedImage::width() const {
    return surface_ ? surface_->sdl->w : 0;
}
int DecodedImage::height() const {
    return surface_ ? surface_->sdl->h : 0;
}
int DecodedImage::pitch() const {
    return surface_ ? surface_->sdl->pitch : 0;
}
const std::uint8_t* DecodedImage::pixels() const {
    return surface_ ? static_cast<const std::uint8_t*>(surface_->sdl->pixels) : nullptr;
}

}  // namespace tartlet

#pragma once
// A picture file decoded into memory, RGBA rows from the top. Decoding needs no renderer and is
// safe on any thread, so the app decodes the atlas pages on worker threads while it builds the
// rest, and the renderer then makes textures of them on its own thread:
//
//   auto page = std::async(std::launch::async, [path] { return DecodedImage::Decode(path); });
//   ...
//   renderer.CreateTexture(page.get(), path);
//
// Call DecodedImage::PrepareDecoders once on the main thread before the first worker decodes.

#include <cstdint>
#include <memory>
#include <string>

namespace tartlet {

class DecodedImage {
public:
    /// Loads what decoding needs; not safe to race with itself, so the main thread calls it first.
    static void PrepareDecoders();
    /// The picture at `path` (a PNG); an empty image with the reason in error() when it cannot be read.
    static DecodedImage Decode(const std::string& path);

    DecodedImage();
    ~DecodedImage();
    DecodedImage(DecodedImage&&) noexcept;
    DecodedImage& operator=(DecodedImage&&) noexcept;

    bool empty() const { return !surface_; }
    int width() const;
    int height() const;
    /// Bytes from one row to the next; rows may be padded.
    int pitch() const;
    const std::uint8_t* pixels() const;
    const std::string& error() const { return error_; }

private:
    struct Surface;
    struct Free {
        void operator()(Surface* surface) const;
    };
    std::unique_ptr<Surface, Free> surface_;
    std::string error_;
};

}  // namespace tartlet

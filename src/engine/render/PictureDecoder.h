#pragma once
// Turns the bytes of a downloaded picture (PNG or JPEG) into RGBA pixels. It touches no renderer
// and no engine state, so a caller may run it on a worker thread and hand the pixels to
// SpriteLibrary::AddPicture on the main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

/// Pictures larger than this on either side are refused, so that an answer cannot make us
/// allocate without bound.
constexpr int kMaxPictureSide = 2048;

/// The decoded picture; nothing with a reason in `error` for bytes that are no picture, or too large.
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, std::string& error);

/// Frees what the decoder's library keeps for the calling thread (the text of its last error). A
/// worker thread that the library did not start calls it when it has decoded its pictures, or
/// that memory outlives the thread.
void EndPictureThread();

}  // namespace tartlet

// A downloaded content bundle: the bytes are stored as the cache would store them and opened.
// A bundle either opens or is refused with a reason; one that opens names only files that stay
// inside its folder, and each of them reads with its listed size or fails with a reason.
#include "platform/BundleArchive.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tartlet-fuzz-bundle-" + std::to_string(::getpid()) + ".zip");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    std::string error;
    auto archive = tartlet::BundleArchive::Open(file, error);
    if (!archive) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const std::string& name : archive->FileNames()) {
        if (!tartlet::BundleArchive::IsSafeName(name)) std::abort();
        std::string readError;
        if (!archive->Read(name, readError) && readError.empty()) std::abort();
    }
    return 0;
}

// The maker tools' text codec: any text either reads as a value or is refused with a reason. A
// value read must write a text that reads back to a value writing the same text again. (Values
// are not compared: an empty table and an empty list both write as "a:0:{}" and read as a list.)
// Line ends are kept as they are, since the XML-safe mode changes them on purpose; that mode
// only has to read without harm.
#include "tools/dev/PelkorServerSerializer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PelkorServerSerializer plain;
    static PelkorServerSerializer xmlSafe;
    plain.XMLSafe = false;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (auto value = xmlSafe.Unserialize(text, &error)) (void)xmlSafe.Serialize(*value);
    const auto value = plain.Unserialize(text, &error);
    if (!value) {
        if (error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    const std::string written = plain.Serialize(*value);
    const auto again = plain.Unserialize(written, &error);
    if (!again || plain.Serialize(*again) != written) {
        fprintf(stderr, "read back differently: %s\n", written.c_str());
        std::abort();
    }
    return 0;
}

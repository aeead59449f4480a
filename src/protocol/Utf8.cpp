#include "protocol/Utf8.h"

namespace tartlet::protocol {

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        // Continuation bytes (10xxxxxx) belong to the code point before them.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace tartlet::protocol

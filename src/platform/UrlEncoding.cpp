/*
 * Encodes text byte by byte for use in addresses and forms, and cuts addresses short for logging.
 */
#include "platform/UrlEncoding.h"

namespace tartlet {
namespace {

// ASCII only, whatever the locale says.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned bytes keep both table indexes within 0 to 15: byte 0xC3 gives 12 and 3, hence
    // "%C3".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

std::string FormEncode(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += UrlEncode(name);
        encoded += '=';
        encoded += UrlEncode(value);
    }
    return encoded;
}

// Without '?' or '#' the search gives npos and the whole address is returned. The result is a view
// into `url`, so it must not outlive that text.
std::string_view UrlWithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace tartlet

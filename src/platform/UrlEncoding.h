#pragma once
// Percent-encoding for addresses and forms: every byte but letters, digits and "-._~" becomes %XX,
// so a value can never add a parameter or end the address. Callers that build a query from values
// (a sheet name, a password) encode each value with `UrlEncode`.

#include "platform/WebClient.h"

#include <string>
#include <string_view>

namespace tartlet {

std::string UrlEncode(std::string_view text);
/// "a=1&b=x%20y" from {{"a","1"},{"b","x y"}}.
std::string FormEncode(const FormFields& fields);
/// The address without its query and fragment, for log lines that must not show a password.
std::string_view UrlWithoutQuery(std::string_view url);

}  // namespace tartlet

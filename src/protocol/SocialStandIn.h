#pragma once
// The social stand-in's tokens. Its test accounts log in without a password, so a token is simply
// the prefix and the account's social id, e.g. "standin:100001". The game server accepts such
// tokens only when its social_standin setting is on (a local or test server, never a hosted one).

#include <string_view>

namespace tartlet::protocol {

inline constexpr std::string_view kStandInTokenPrefix = "standin:";

}  // namespace tartlet::protocol

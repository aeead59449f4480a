#pragma once
// The back-office analytics service is reached through a bridge class on the platform side, which
// the game calls with static calls by method name: seven of them, named below with the arguments
// they take. The game's own wrapper opens the bridge with "appOpen" (app id, game user id or none,
// and the device text: the graphics device's vendor, one space, its name), then sets ids and sends
// events whose typed parameters travel as three texts of "key=value" lines (doubles, integers,
// texts; each may be none). A call whose method is unknown or whose arguments do not fit is
// refused with false; nothing here throws.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tartlet {

namespace BackOfficeMethod {
inline constexpr std::string_view AppOpen = "appOpen";              // app id, user id | none, device
inline constexpr std::string_view SetGameUserId = "setGameUserId";  // user id
inline constexpr std::string_view SetTrackerId = "setTrackerId";    // tracker id
inline constexpr std::string_view SetPushToken = "setPushToken";    // push token (a secret)
inline constexpr std::string_view SetReferrer = "setReferrer";      // referrer
inline constexpr std::string_view SetLogEnable = "setLogEnable";    // flag
inline constexpr std::string_view SendEvent = "sendEvent";          // name, doubles | none, longs | none, texts | none
}  // namespace BackOfficeMethod

/// One argument of a bridge call: none, a text or a flag.
using BridgeArgument = std::variant<std::monostate, std::string, bool>;

class BackOfficeBridge {
public:
    virtual ~BackOfficeBridge() = default;
    virtual bool CallStatic(std::string_view method, const std::vector<BridgeArgument>& arguments) = 0;
};

}  // namespace tartlet

/*
 * One table serves both directions, code to name and number to code, by linear search. A code
 * added to the enum needs a row here too: without it, its name is "Unknown" and its number reads
 * back as Internal.
 */
#include "protocol/ErrorCode.h"

#include <array>
#include <utility>

namespace tartlet::protocol {
namespace {

constexpr std::array kNames = {
    std::pair{ErrorCode::Internal, "Internal"},
    std::pair{ErrorCode::BadRequest, "BadRequest"},
    std::pair{ErrorCode::UnknownType, "UnknownType"},
    std::pair{ErrorCode::BadKey, "BadKey"},
    std::pair{ErrorCode::BadToken, "BadToken"},
    std::pair{ErrorCode::UserNotFound, "UserNotFound"},
    std::pair{ErrorCode::NotConnected, "NotConnected"},
    std::pair{ErrorCode::Forbidden, "Forbidden"},
    std::pair{ErrorCode::NotFound, "NotFound"},
    std::pair{ErrorCode::AlreadyExists, "AlreadyExists"},
    std::pair{ErrorCode::TooLarge, "TooLarge"},
    std::pair{ErrorCode::GroupFull, "GroupFull"},
    std::pair{ErrorCode::GroupLastAdmin, "GroupLastAdmin"},
    std::pair{ErrorCode::AlreadyInGroup, "AlreadyInGroup"},
    std::pair{ErrorCode::AlreadyDone, "AlreadyDone"},
    std::pair{ErrorCode::NotAllowedNow, "NotAllowedNow"},
    std::pair{ErrorCode::Busy, "Busy"},
    std::pair{ErrorCode::Offline, "Offline"},
    std::pair{ErrorCode::Timeout, "Timeout"},
    std::pair{ErrorCode::Disconnected, "Disconnected"},
};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ErrorCodeName(ErrorCode code) {
    for (const auto& [value, name] : kNames) {
        if (value == code) return name;
    }
    return "Unknown";
}

ErrorCode ErrorCodeFromInt(std::int64_t value) {
    for (const auto& [code, name] : kNames) {
        // Compared as 64-bit, not narrowed first: 4294967302 would shrink to 6 and pass for
        // UserNotFound, but here becomes Internal.
        if (static_cast<std::int64_t>(code) == value) return code;
    }
    return ErrorCode::Internal;
}

}  // namespace tartlet::protocol

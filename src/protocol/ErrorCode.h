#pragma once
// The error codes of the game server. A refused request answers {code, message}; the game tests
// two codes by number (UserNotFound and GroupLastAdmin), so those two never change. The client
// adds the local ones (Offline, Timeout, Disconnected) for requests that never reached an answer.

#include <cstdint>
#include <string_view>

namespace tartlet::protocol {

enum class ErrorCode : std::int32_t {
    Internal = 1,         // the server failed; the request may or may not have been applied
    BadRequest = 2,       // malformed message, missing or mistyped field
    UnknownType = 3,      // a request type the server does not offer
    BadKey = 4,           // wrong server key
    BadToken = 5,         // token unknown, forged or expired
    UserNotFound = 6,     // fixed: no account for this device id or social token
    NotConnected = 7,     // the request needs a session and the connection has none
    Forbidden = 8,        // the actor lacks the right (not owner, not member, not admin, not creator)
    NotFound = 9,         // no such group, message or board entry
    AlreadyExists = 10,   // the id is taken (social id linked elsewhere, account exists)
    TooLarge = 11,        // a message, name, chat text or save over its limit
    GroupFull = 12,       // the group has its maximum of members
    GroupLastAdmin = 13,  // fixed: the only admin may not leave
    AlreadyInGroup = 14,  // a player belongs to one group at most
    AlreadyDone = 15,     // a claim or an answer that may happen once has happened
    NotAllowedNow = 16,   // outside the phase that allows it (tournament, reward)
    Busy = 17,            // too many requests in flight on this connection
    Offline = 18,         // client only: the server could not be reached
    Timeout = 19,         // client only: no answer in time
    Disconnected = 20,    // client only: the connection closed before the answer
};

/// The name used in logs, e.g. "UserNotFound"; "Unknown" for a number outside the table.
std::string_view ErrorCodeName(ErrorCode code);

/// Converts a number read from the wire; numbers outside the table become Internal.
ErrorCode ErrorCodeFromInt(std::int64_t value);

}  // namespace tartlet::protocol

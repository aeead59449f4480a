#pragma once
// Sizes that client and server both hold to. The server refuses anything larger with TooLarge
// (or closes the connection for a frame over kMaxFrameBytes); the client refuses it before sending,
// so a bad request never costs a round trip. Characters are counted as UTF-8 code points.

#include <cstddef>

namespace tartlet::protocol {

inline constexpr std::size_t kMaxFrameBytes = 1 << 20;            // one WebSocket message
inline constexpr std::size_t kMaxStorageValueBytes = 256 * 1024;  // a whole storage record
inline constexpr std::size_t kMaxStorageOps = 1024;               // operations in one update
inline constexpr std::size_t kMaxRpcPayloadBytes = 64 * 1024;     // a server call's text
inline constexpr std::size_t kMaxChatDataBytes = 2048;            // one chat message's data
inline constexpr std::size_t kMaxDisplayNameChars = 40;           // a player's display name
inline constexpr std::size_t kMaxGroupNameChars = 40;             // a group's name
inline constexpr std::size_t kMaxGroupDescriptionChars = 400;     // a group's description
inline constexpr std::size_t kMaxGroupTextBytes = 2048;           // avatar and metadata texts
inline constexpr std::size_t kMaxIdsPerRequest = 500;             // users, groups, owners asked at once
inline constexpr std::size_t kMaxAuthIdBytes = 512;               // device id or social token
inline constexpr std::size_t kMaxBoardLimit = 100;                // records in one board page
inline constexpr std::size_t kMaxNoticeLimit = 100;               // notifications listed at once
inline constexpr std::size_t kMaxHistoryLimit = 100;              // chat messages read at once

inline constexpr int kMaxGroupMembers = 50;  // the screens show "n/50"; the server enforces it

}  // namespace tartlet::protocol

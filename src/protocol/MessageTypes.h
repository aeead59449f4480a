#pragma once
// The names of requests and pushes on the wire. Every request travels as one text frame
//   {"id": n, "type": "<request>", "payload": {...}}
// and is answered by exactly one frame with the same id:
//   {"id": n, "payload": {...}}   or   {"id": n, "error": {"code": c, "name": "...", "message": "..."}}
// Pushes carry no id: {"push": "<push>", "payload": {...}}. See docs/server.md for every payload.

#include <string_view>

namespace tartlet::protocol {

namespace request {
// Without a session (any socket that passed the key check).
inline constexpr std::string_view Authenticate = "authenticate";  // {device_id | social_token}
inline constexpr std::string_view Register = "register";          // same payload as Authenticate
inline constexpr std::string_view Connect = "connect";            // {token}: binds the session
// With a session (after Connect answered).
inline constexpr std::string_view Link = "link";  // {social_token}
inline constexpr std::string_view SelfFetch = "users.self";
inline constexpr std::string_view UsersFetch = "users.fetch";
inline constexpr std::string_view SelfUpdate = "users.update";
inline constexpr std::string_view StorageWrite = "storage.write";
inline constexpr std::string_view StorageRead = "storage.read";
inline constexpr std::string_view GroupsList = "groups.list";
inline constexpr std::string_view GroupsMine = "groups.mine";
inline constexpr std::string_view GroupMembers = "groups.members";
inline constexpr std::string_view GroupJoin = "groups.join";
inline constexpr std::string_view GroupLeave = "groups.leave";
inline constexpr std::string_view GroupKick = "groups.kick";
inline constexpr std::string_view ChatJoin = "chat.join";
inline constexpr std::string_view ChatSend = "chat.send";
inline constexpr std::string_view ChatHistory = "chat.history";
inline constexpr std::string_view BoardList = "boards.list";
inline constexpr std::string_view NoticesList = "notices.list";
inline constexpr std::string_view NoticesRemove = "notices.remove";
inline constexpr std::string_view Rpc = "rpc";  // {name, payload (text)} -> {payload (text)}
}  // namespace request

namespace push {
inline constexpr std::string_view Clock = "clock";  // {ms}, every second to every socket
inline constexpr std::string_view Notice = "notice";
inline constexpr std::string_view Chat = "chat";
inline constexpr std::string_view Presence = "presence";  // {topic, joins, leaves}
}  // namespace push

/// HTTP header of the WebSocket upgrade that carries the server key.
inline constexpr std::string_view kKeyHeader = "X-Tartlet-Key";
/// Path of the WebSocket endpoint.
inline constexpr std::string_view kSocketPath = "/ws";

}  // namespace tartlet::protocol

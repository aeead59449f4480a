// The game's requests: users, storage, groups, chat, boards, notifications and server calls.
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeClientImpl.h"

namespace tartlet {

void RealtimeClient::FetchSelf(Done<protocol::User> done, Failed failed) {
    // Json::object() sends {} where a default Json would send null. The answer's payload is itself
    // the User, so it is converted whole and not looked up under a field.
    impl_->Send<protocol::User>(request::SelfFetch, Json::object(), std::move(done), std::move(failed),
                                [](const Json& payload) { return payload.get<protocol::User>(); });
}

void RealtimeClient::FetchUsers(std::vector<std::string> ids, Done<std::vector<protocol::User>> done, Failed failed) {
    // The braces make an object of one pair, {"ids": [...]}; an empty vector still sends a
    // request, with {"ids": []}.
    impl_->Send<std::vector<protocol::User>>(request::UsersFetch, Json{{"ids", ids}}, std::move(done),
                                             std::move(failed), Impl::ListOf<protocol::User>("users"));
}

void RealtimeClient::UpdateSelf(std::string displayName, std::string language, DoneEmpty done, Failed failed) {
    // The display name travels under the key "fullname". Both keys are in each request, so an
    // empty string goes out as an empty string and never as a key left out.
    impl_->SendEmpty(request::SelfUpdate, Json{{"fullname", displayName}, {"language", language}}, std::move(done),
                     std::move(failed), Impl::Ignore());
}

void RealtimeClient::WriteStorage(protocol::StorageKey key, std::vector<protocol::StorageOp> ops,
                                  Done<std::vector<protocol::StorageAck>> done, Failed failed) {
    // Bucket, collection and key stand once, beside the list of ops, so writing under another key
    // takes another call.
    Json payload{{"bucket", key.bucket}, {"collection", key.collection}, {"key", key.key}, {"ops", ops}};
    impl_->Send<std::vector<protocol::StorageAck>>(request::StorageWrite, std::move(payload), std::move(done),
                                                   std::move(failed), Impl::ListOf<protocol::StorageAck>("acks"));
}

void RealtimeClient::ReadStorage(protocol::StorageKey key, std::string ownerId,
                                 Done<std::vector<protocol::StorageObject>> done, Failed failed) {
    // The same three key fields as in WriteStorage, plus the owner, which a write does not name.
    Json payload{{"bucket", key.bucket}, {"collection", key.collection}, {"key", key.key}, {"owner", ownerId}};
    impl_->Send<std::vector<protocol::StorageObject>>(request::StorageRead, std::move(payload), std::move(done),
                                                      std::move(failed),
                                                      Impl::ListOf<protocol::StorageObject>("objects"));
}

void RealtimeClient::ListGroups(protocol::GroupListQuery query, Done<std::vector<protocol::Group>> done,
                                Failed failed) {
    // Parentheses matter here: Json(query) converts the struct itself, while braces could wrap the
    // result in a one-element array.
    impl_->Send<std::vector<protocol::Group>>(request::GroupsList, Json(query), std::move(done), std::move(failed),
                                              Impl::ListOf<protocol::Group>("groups"));
}

void RealtimeClient::OwnGroups(Done<std::vector<protocol::UserGroup>> done, Failed failed) {
    // The list field is "groups" as in ListGroups, but its elements are UserGroup and not Group,
    // so the two readers are not interchangeable.
    impl_->Send<std::vector<protocol::UserGroup>>(request::GroupsMine, Json::object(), std::move(done),
                                                  std::move(failed), Impl::ListOf<protocol::UserGroup>("groups"));
}

void RealtimeClient::GroupMembers(std::string groupId, Done<std::vector<protocol::GroupMember>> done, Failed failed) {
    impl_->Send<std::vector<protocol::GroupMember>>(request::GroupMembers, Json{{"group_id", groupId}}, std::move(done),
                                                    std::move(failed), Impl::ListOf<protocol::GroupMember>("members"));
}

void RealtimeClient::JoinGroup(std::string groupId, DoneEmpty done, Failed failed) {
    // SendEmpty has no result type; a caller that wants the new membership asks OwnGroups or
    // GroupMembers.
    impl_->SendEmpty(request::GroupJoin, Json{{"group_id", groupId}}, std::move(done), std::move(failed),
                     Impl::Ignore());
}

void RealtimeClient::LeaveGroup(std::string groupId, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::GroupLeave, Json{{"group_id", groupId}}, std::move(done), std::move(failed),
                     Impl::Ignore());
}

void RealtimeClient::KickFromGroup(std::string groupId, std::string userId, DoneEmpty done, Failed failed) {
    // Both ids are plain strings, so swapped arguments would still compile: the group comes first.
    impl_->SendEmpty(request::GroupKick, Json{{"group_id", groupId}, {"user_id", userId}}, std::move(done),
                     std::move(failed), Impl::Ignore());
}

void RealtimeClient::JoinChat(std::string groupId, Done<protocol::ChatChannel> done, Failed failed) {
    // Joining goes by group id, as ChatHistory does, while SendChat addresses a topic id.
    impl_->Send<protocol::ChatChannel>(request::ChatJoin, Json{{"group_id", groupId}}, std::move(done),
                                       std::move(failed),
                                       [](const Json& payload) { return payload.get<protocol::ChatChannel>(); });
}

void RealtimeClient::SendChat(std::string topicId, std::string dataJson, Done<protocol::ChatAck> done, Failed failed) {
    // dataJson goes in as a string and is not parsed, so its quotes are escaped: {"t":1} travels
    // as "data": "{\"t\":1}", and whoever receives it has to parse that text a second time.
    impl_->Send<protocol::ChatAck>(request::ChatSend, Json{{"topic", topicId}, {"data", dataJson}}, std::move(done),
                                   std::move(failed),
                                   [](const Json& payload) { return payload.get<protocol::ChatAck>(); });
}

void RealtimeClient::ChatHistory(std::string groupId, int limit, bool forward,
                                 Done<std::vector<protocol::ChatMessage>> done, Failed failed) {
    impl_->Send<std::vector<protocol::ChatMessage>>(
        request::ChatHistory, Json{{"group_id", groupId}, {"limit", limit}, {"forward", forward}}, std::move(done),
        std::move(failed), Impl::ListOf<protocol::ChatMessage>("messages"));
}

void RealtimeClient::ListBoard(protocol::BoardQuery query, Done<std::vector<protocol::ScoreRecord>> done,
                               Failed failed) {
    // As in ListGroups, the query's own conversion builds the whole payload, so a new field of
    // BoardQuery belongs in that conversion and not here.
    impl_->Send<std::vector<protocol::ScoreRecord>>(request::BoardList, Json(query), std::move(done), std::move(failed),
                                                    Impl::ListOf<protocol::ScoreRecord>("records"));
}

void RealtimeClient::ListNotices(int limit, Done<std::vector<protocol::Notice>> done, Failed failed) {
    impl_->Send<std::vector<protocol::Notice>>(request::NoticesList, Json{{"limit", limit}}, std::move(done),
                                               std::move(failed), Impl::ListOf<protocol::Notice>("notices"));
}

void RealtimeClient::RemoveNotices(std::vector<std::string> ids, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::NoticesRemove, Json{{"ids", ids}}, std::move(done), std::move(failed), Impl::Ignore());
}

void RealtimeClient::Call(std::string name, std::string payload, Done<std::string> done, Failed failed) {
    // Name and payload are plain text to this layer. value() gives an empty string when the answer
    // has no "payload", so done cannot tell that from an empty result; a payload that is not a
    // string makes it throw.
    impl_->Send<std::string>(request::Rpc, Json{{"name", name}, {"payload", payload}}, std::move(done),
                             std::move(failed),
                             [](const Json& answer) { return answer.value("payload", std::string()); });
}

}  // namespace tartlet

// The chat side of the game server's client: joining the own group's topic, text messages and
// life-help requests, the history, answering a request and reading the help board. Live messages
// and presence changes come through the push handlers of GameServer.cpp.

#include "engine/Log.h"
#include "online/GameServer.h"
#include "platform/realtime/RealtimeClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tartlet {

namespace {

// Page size asked of ChatHistory in GetHistoryMassage.
constexpr int kHistoryLimit = 10;
// Every new request goes out with this same text: help at 0 and an empty helpers list.
constexpr const char* kHelpRequestData = R"({"help":0, "helpers":[]})";
constexpr const char* kHelpBoardSuffix = "_helps";

}  // namespace

// Joins the chat under the group's id and keeps the returned channel id in groupTopicId, which
// SendToChat and SendToChatHelp address. Call it after GetMyGroup has filled myGroup; without a
// group or a client it returns and the callback never runs. A refused join is logged and also
// leaves the callback uncalled.
void GameServer::EnterGroupChat(std::function<void()> callback) {
    if (!client || !myGroup) return;
    client->JoinChat(
        myGroup->group.Id,
        [this, callback](const protocol::ChatChannel& channel) {
            Log::Info("Successfully joined the group chat.");
            // Presences left from an earlier join are dropped first, so the list matches this
            // channel.
            onlineUsers.clear();
            groupTopicId = channel.Id;
            for (const auto& presence : channel.presences) {
                // A user can hold several presences in one channel, one per connected device.
                // Presences a, b, a give the list a, b.
                if (std::find(onlineUsers.begin(), onlineUsers.end(), presence.UserId) == onlineUsers.end())
                    onlineUsers.push_back(presence.UserId);
            }
            OnChangeOnline.Raise(onlineUsers);
            if (callback) callback();
        },
        &GameServer::LogError);
}

// The text is wrapped as JSON by the library, so quotes and line breaks in it are escaped. It
// needs groupTopicId from a finished EnterGroupChat.
void GameServer::SendToChat(const std::string& text) {
    if (!client) return;
    client->SendChat(
        groupTopicId, nlohmann::json{{"groupName", text}}.dump(),
        [](const protocol::ChatAck& ack) { Log::Info("New message sent has id '{0}'.", ack.MessageId); },
        &GameServer::LogError);
}

void GameServer::SendToChatHelp() {
    if (!client) return;
    client->SendChat(
        groupTopicId, kHelpRequestData,
        [](const protocol::ChatAck& ack) { Log::Info("New message help sent has id '{0}'.", ack.MessageId); },
        &GameServer::LogError);
}

// Replays stored messages through OnMessage, so listeners get them one at a time. The list is
// reversed first because the order of the Raise calls is the order listeners see.
void GameServer::GetHistoryMassage() {
    if (!client || !myGroup) return;
    client->ChatHistory(
        myGroup->group.Id, kHistoryLimit, false,
        [this](std::vector<protocol::ChatMessage> messages) {
            std::reverse(messages.begin(), messages.end());  // oldest first
            for (const auto& message : messages) OnMessage.Raise(message);
        },
        &GameServer::LogError);
}

// Answers the request identified by its chat message id. Success and failure are both just logged;
// the caller gets no result.
void GameServer::SetHelp(const std::string& messageId) {
    const std::string payload = nlohmann::json{{"id", messageId}}.dump();
    Log::Info("SetHelp {}", payload);
    CallFunction(
        "set_helps", payload, [](const std::string& reply) { Log::Info("Set helps {0}", reply); },
        [](const protocol::Error& error) {
            Log::Warning("Set helps error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code), error.message);
        });
}

// Reads the group's own board, named by id plus suffix: group "g1" reads "g1_helps". The query is
// narrowed to ownerIds. On failure the callback is not run.
void GameServer::GetHepls(const std::vector<std::string>& ownerIds,
                          std::function<void(const std::vector<protocol::ScoreRecord>&)> callback) {
    if (!client || !myGroup) return;
    Log::Info("GetHepls");
    protocol::BoardQuery query;
    query.board = myGroup->group.Id + kHelpBoardSuffix;
    query.filterOwners = true;
    query.owners = ownerIds;
    client->ListBoard(
        std::move(query),
        [callback](const std::vector<protocol::ScoreRecord>& records) {
            if (callback) callback(records);
            for (const auto& record : records) Log::Info("Hepls handle '{0}' help '{1}'.", record.Handle, record.Score);
        },
        [](const protocol::Error& error) {
            Log::Warning("GetHepls error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code), error.message);
        });
}

}  // namespace tartlet

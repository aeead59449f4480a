#pragma once
// The game's one client of its online server. It lives on an object kept across scene loads and
// publishes itself in `inst`. Start-up calls Init (which builds the realtime client and connects
// nothing), then starts the Connect loop and waits for `isConnected`; any other first scene does
// both by itself. The loop probes reachability, logs in by device id (registering when the
// server does not know it), opens the realtime connection and fetches the own account. A watchdog
// drops a connection whose server clock has stopped, and every disconnection starts a new loop.
//
// Threads: results of requests arrive through the client's Poll, which OnFrame runs on the main
// thread. The client's push handlers (notice, chat, presence, disconnection) run on its network
// thread; there they only wrap what they got in an action and append it to `executionQueue`
// under `queueLock`. OnFrame then runs the actions that were queued when it began, oldest first.
// Every other field belongs to the main thread. Callers test `inst` and `isConnected` before
// calling an operation; a reply that arrives after this component is gone never runs.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "online/Analitics.h"
#include "online/TournamentRewards.h"
#include "protocol/Records.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tartlet {

class RealtimeClient;
struct RealtimeSession;

/// The summary of a group kept in the group cache; avatar is the emblem index as text.
struct MyGroupSelf {
    std::string id;
    std::string name;
    std::string avatar;
};

enum class TStatus { NoEvent, Event, Reward };

using ServerUser = protocol::User;
using ServerNotice = protocol::Notice;
/// A group as the client reads it; the own-groups list adds the player's state in it (0 = admin).
using ServerGroup = protocol::Group;
/// The server's error codes; the game tests two of them by number (UserNotFound 6, GroupLastAdmin 13).
using ServerErrorCode = protocol::ErrorCode;

/// Codes of the server notices the game reads (ServerNotice::Code).
enum class NotificationCode : std::int64_t {
    HelpProgress = 102,  // a help request got an answer: {"message_id", "help"}
    Life = 103,          // a member sent a life
    Reward = 106,        // the server granted coins
};
constexpr std::int64_t CodeOf(NotificationCode code) {
    return static_cast<std::int64_t>(code);
}

class GameServer : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void(const protocol::Error&)>;
    /// Cloud-save members in upload order: member name -> its value as JSON text.
    using StorageDictionary = std::vector<std::pair<std::string, std::string>>;

    /// One cloud-save write that waits for its answer.
    struct StorageWrite {
        StorageDictionary dict;
        std::function<void()> callback;
        std::function<void()> errorCallback;
        std::uint64_t id = 0;
    };

    static void Describe(Schema<GameServer>& schema);
    GameServer();
    ~GameServer() override;

    static inline Ref<GameServer> inst;

    // Connection.
    void Init();
    Routine Connect();
    /// Starts a run of the connect loop on this object (what start-up and a disconnection do).
    void StartConnect();
    void Login(std::optional<std::string> id = std::nullopt);
    void RestoreSessionAndConnect();
    void SessionHandler(const RealtimeSession& newSession);
    void SelfFetch(std::function<void()> callback = {});
    void LoginWithSocial(const std::string& accessToken, std::function<void()> callback,
                         std::function<void()> errorCallback);
    void LinkSocial(const std::string& accessToken, std::function<void(bool)> callback);
    Routine GetMyCountry();
    void ConnectControl();
    void AddSecond();
    void TimeControll();

    /// A server function by name with a text payload ("{}" for nothing); the reply ("" or "{}"
    /// carry no result) or the error reaches the callbacks on the main thread.
    void CallFunction(const std::string& name, const std::string& payload, TextCallback callback,
                      ErrorCallback errorCallback = {});

    // Thin server calls.
    void SetScore(int score);
    /// Writes the members to the cloud record; `callback` on success, `errorCallback` (may be
    /// empty) on failure. Without a client the write waits in `storageWrites`, unanswered.
    void SendToStorageDictionary(StorageDictionary dict, std::function<void()> callback,
                                 std::function<void()> errorCallback = {});
    /// Reads the own cloud-save record: `value` is its JSON text, "" when there is none. `read`
    /// tells a real answer (found or absent) from a failed read or a missing client, so that the
    /// synchroniser never takes a failure for a new account.
    void LoadFronStorage(std::function<void(const std::string& value, bool read)> callback);

    // Notices, the user cache, life gifts, the name and the analytics relay.
    void ServerNotification(const ServerNotice& notice);
    void ListNotification();
    /// Records a clan mate's life in the save's "Lifes" once per notice, after the cloud save was
    /// compared, then removes the notice on the server.
    void AcceptLife(const ServerNotice& notice);
    /// Calls back once the account is cached; runs on `inst`, so it may outlive the asker.
    Routine GetUserFromCache(std::string id, std::function<void(const ServerUser&)> callback);
    void GetPlayersInfo(const std::vector<std::string>& ids);
    void RemoveFromCache(const std::string& id);
    void SetPlayerName(const std::string& name);
    void SendAnalyticsEvent(const std::string& eventName, const AnaliticsData& data);
    /// The relay's payload text, for the server call and the tests.
    std::string AnalyticsPayload(const std::string& eventName, const AnaliticsData& data) const;

    /// The game accounts of social ids: the raw reply, a JSON array of {id, facebook_id}.
    void GetIdsWitchSocialIds(const std::vector<std::string>& socialIds, TextCallback callback);
    /// The records of those owners on a board (empty on failure).
    void LederboartListByUsers(const std::vector<std::string>& ownerIds, const std::string& board,
                               std::function<void(const std::vector<protocol::ScoreRecord>&)> callback);

    // Clans: the own group, the open list, the group form calls, membership and the summary cache.
    using GroupsCallback = std::function<void(const std::vector<ServerGroup>&)>;
    using MyGroupCallback = std::function<void(const std::optional<protocol::UserGroup>&)>;
    using DoneCallback = std::function<void(bool)>;
    void GetFreeGroup(GroupsCallback callback);
    /// Refreshes `myGroup` from the own-groups list. The old value stays readable until the reply
    /// (open screens read it across reconnects); an empty list clears it.
    void GetMyGroup(MyGroupCallback callback = {});
    /// One create request at a time: a second call while one is open is ignored (no callback).
    void SendNewGroup(const std::string& name, const std::string& icon, const std::string& description, bool isPrivate,
                      int minLevel, DoneCallback callback);
    /// Edits the own group; without one it calls back false.
    void SendEditGroup(const std::string& name, const std::string& icon, const std::string& description, bool isPrivate,
                       int minLevel, DoneCallback callback);
    void FindGroup(const std::string& text, TextCallback callback);
    void GetSelfGroupsByIds(const std::vector<std::string>& ids, TextCallback callback = {});
    void GetGroupIDsWitchUserIds(const std::vector<std::string>& userIds, TextCallback callback);
    void JoinToGroup(const std::string& groupId, DoneCallback callback = {});
    void LeaveGroup(const std::string& groupId, DoneCallback callback);
    void KickFromGroup(const std::string& groupId, const std::string& userId, DoneCallback callback);
    /// Members of the own group; without one nothing is asked and nothing calls back.
    void ListGroupMembers(std::function<void(const std::vector<protocol::GroupMember>&)> callback = {});
    /// Calls back once the group's summary is cached; runs on `inst`, without a time-out.
    Routine GetGropuFromCache(std::string id, std::function<void(const MyGroupSelf&)> callback);
    /// The group form as sent; "id" first when editing.
    std::string GroupPayload(const std::string* id, const std::string& name, const std::string& icon,
                             const std::string& description, int minLevel) const;
    bool creatingGroup() const { return groupCreateOpen; }

    // Group chat and life-help requests.
    void EnterGroupChat(std::function<void()> callback);
    void SendToChat(const std::string& text);
    void SendToChatHelp();
    void GetHistoryMassage();
    void SetHelp(const std::string& messageId);
    void GetHepls(const std::vector<std::string>& ownerIds,
                  std::function<void(const std::vector<protocol::ScoreRecord>&)> callback);

    // Boards and the star tournament.
    using RecordsCallback = std::function<void(const std::vector<protocol::ScoreRecord>&)>;
    /// The player board (limit 50); flag 1 filters by `countryCode`.
    void PlayerListByScore(RecordsCallback callback, int filter = 0);
    /// The group board (limit 50); flag 1 filters by `countryCode`.
    void ListByScore(RecordsCallback callback, int filter = 0);
    /// The sum of one page of a board's scores, as decimal text ("0" for none).
    void LeaderboardSumm(const std::string& board, TextCallback callback);
    /// The owner's score on a board, as text; no call when the owner is not on the page.
    void CurretUserLeaderboard(const std::string& board, const std::string& ownerId, TextCallback callback);
    void GetTournamentStatus(std::function<void()> callback = {});
    void CheckStatus();
    /// One tick of the tournament clock, by name every second.
    void AddTournamentTimestamp();
    void StarTournamentListByScore(RecordsCallback callback = {});
    void SetTournamentStars(int stars);
    /// Claims the finished tournament's reward for `place` (from 0); pays places 0-9 on "1".
    void RewardTournamentStars(int place, const TournamentRewards& rewards, std::function<void()> action);
    /// Applies a status reply (also for the tests); "" and "{}" change nothing.
    bool ApplyTournamentStatus(const std::string& reply);
    /// Applies a claim reply (also for the tests).
    void ApplyTournamentReward(const std::string& reply, int place, const TournamentRewards& rewards,
                               const std::function<void()>& action);
    /// The last status reply with content, as JSON text ("" before).
    std::string jsonTournamentStatusResult;

    void GetCorons();
    void GetDaylyReward(TextCallback callback = {});
    void ApplyDaylyReward(int cell, TextCallback callback = {});

    /// The client, for the other online parts; absent before Init.
    RealtimeClient* realtime() const { return client.get(); }
    const RealtimeSession* currentSession() const { return session.get(); }

    std::string versionServer = "_v38";
    std::string Country = "USA";
    std::string countryCode = "USA";
    std::string bucket = "myapp9";
    bool isConnected = false;
    std::map<std::string, ServerUser> cacheUsers;
    std::map<std::string, MyGroupSelf> cacheGroups;
    std::string leaderboardPlayerId = "player_l";
    std::string leaderboardGroupId = "group_l";
    std::vector<std::string> onlineUsers;
    Event<const std::vector<std::string>&> OnChangeOnline;
    Event<const protocol::ChatMessage&> OnMessage;
    Event<const ServerNotice&> OnNotification;
    Event<> OnDisconnect;
    std::string userId;
    std::string userName;
    std::int64_t clientTime = 0;  // ms, the watchdog's own count
    std::int64_t serverTime = 0;  // ms, the server clock at the last tick
    std::optional<protocol::UserGroup> myGroup;
    std::string groupTopicId;
    std::string version = "*";
    std::vector<std::string> getCacheUserIds;
    std::vector<std::string> getCacheGroupIds;
    std::int32_t tournemrnt_server_time = 0;
    TStatus tournamentStatus = TStatus::NoEvent;
    bool canGetReward = false;
    std::int64_t starTournamentPosition = -1;
    std::string currentStarsTournamentId;
    /// Writes sent and not yet answered.
    std::vector<StorageWrite> storageWrites;

    /// Appends an action for the main thread; safe from any thread.
    void Enqueue(std::function<void()> action);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    static constexpr std::size_t kQueueRoom = 1024;

    Routine CountryThenWatchdog();
    Routine RecordLife(ServerNotice notice);
    static bool GiftRecorded(const std::string& noticeId);
    void FillGroupCache(const std::string& reply);
    void OnFirstScene(Scene& scene);
    void OnSceneLoaded(Scene& scene);
    /// The map-entry chain's end: the own place on the tournament board, the clock, the board.
    void FindOwnPlace();
    void OnDisconnected(const std::string& reason);
    void OnChat(const protocol::ChatMessage& message);
    void OnPresence(const protocol::PresenceEvent& change);
    void SetPushHandlers();
    void ClearPushHandlers();
    void RunQueue();
    std::optional<StorageWrite> TakeWrite(std::uint64_t id);
    std::int64_t UtcNowMs();
    static void LogError(const protocol::Error& error);

    // The queue comes before the client, so the client (and its network thread) goes first.
    std::mutex queueLock;
    std::deque<std::function<void()>> executionQueue;
    std::unique_ptr<RealtimeClient> client;
    std::unique_ptr<RealtimeSession> session;
    /// Shared with queued callbacks; reset when this component goes, so late ones do nothing.
    std::shared_ptr<GameServer*> alive;
    std::uint64_t lastWriteId = 0;
    /// Gift notices taken in this run: pushed and listed copies of one notice pay once.
    std::set<std::string> takenGifts;
    bool groupCreateOpen = false;
};

}  // namespace tartlet

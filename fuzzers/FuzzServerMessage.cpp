// What the game server may send the client: lines of text frames, one frame a line, read by the
// realtime client's own frame handling over a transport that goes nowhere. Before the first
// line the client has one request of every kind in flight (ids 1 to 16, in the order below), so
// a reply frame reaches that request's reader; pushes reach the push readers. Results then go
// through Poll to the game's readers of chat data and group metadata. Nothing may throw or
// crash, and every request must end in a result or an error once the socket closes.
#include "online/GroupData.h"
#include "platform/realtime/RealtimeClientImpl.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tartlet;

namespace {

// Runs posted work at once: the fuzzer is the only thread.
class NoTransport : public RealtimeTransport {
public:
    // Posted work has finished by the time this returns, so no queue is left to drain between
    // frames.
    void Post(std::function<void()> work) override { work(); }
    // Repeating work is dropped and never runs, so no timer can settle a request behind the
    // input's back.
    void PostEvery(std::chrono::milliseconds, std::function<void()>) override {}
    void Open() override {}
    // Outgoing text is dropped: the only replies are those the input spells out.
    void Send(std::string) override {}
    void Close() override {}
};

// Counts how requests end. The callbacks it hands out hold a pointer to this object, so it must
// stay where it is until the last request has settled.
struct Reads {
    int results = 0;
    int failures = 0;
    // Wraps an optional look at the value. The result is counted before the look runs, and with no
    // look given the value is only counted.
    template <typename T>
    RealtimeClient::Done<T> Done(std::function<void(const T&)> look = {}) {
        return [this, look](T value) {
            ++results;
            if (look) look(value);
        };
    }
    RealtimeClient::Failed Failed() {
        return [this](const RealtimeError&) { ++failures; };
    }
};

// Any text may come in as chat data, but the help count read from it must lie in 0 to 5, or the
// run stops.
void ReadMessage(const protocol::ChatMessage& message) {
    const ChatData data = ChatData::Parse(message.Data);
    if (data.helpCount < 0 || data.helpCount > 5) std::abort();
}

void ReadGroup(const protocol::Group& group) {
    (void)GroupMinLevel(group.Metadata);
    // With 8 emblems the index must be 0 to 7, whatever the avatar text says; an 8 would already
    // abort.
    const int emblem = GroupEmblem(group.AvatarUrl, 8);
    if (emblem < 0 || emblem >= 8) std::abort();
}

// Must equal the number of sends in SendAll, 15 with a value and one without. Adding a request
// there without raising this makes the final count fail on every input.
constexpr int kRequests = 16;

// The order of the calls decides the ids, so UsersFetch is 4 and ChatSend is 11. A new request
// belongs at the end: put in the middle, it would shift the later ids and stored inputs would
// reach other readers.
void SendAll(RealtimeClient::Impl& impl, Reads& reads) {
    using Impl = RealtimeClient::Impl;
    using namespace protocol;
    const Json none = Json::object();
    impl.Send<RealtimeSession>(request::Authenticate, none, reads.Done<RealtimeSession>(), reads.Failed(),
                               [](const Json& payload) {
                                   // A bad token leaves this reader as an exception in each case:
                                   // at() throws when the key is missing, get() when it is not a
                                   // string, and the line below when Restore refuses the text.
                                   auto session = RealtimeSession::Restore(payload.at("token").get<std::string>());
                                   if (!session) throw std::invalid_argument("token");
                                   return *session;
                               });
    impl.Send<bool>(request::Connect, none, reads.Done<bool>(), reads.Failed(), [&impl](const Json& payload) {
        // The server time is optional, and without it the connection still counts as made. A value
        // that is present but not a number throws.
        if (payload.contains("server_ms")) impl.serverTime = payload["server_ms"].get<std::int64_t>();
        return true;
    });
    impl.Send<User>(request::SelfFetch, none, reads.Done<User>(), reads.Failed(),
                    [](const Json& payload) { return payload.get<User>(); });
    impl.Send<std::vector<User>>(request::UsersFetch, none, reads.Done<std::vector<User>>(), reads.Failed(),
                                 Impl::ListOf<User>("users"));
    impl.Send<std::vector<StorageAck>>(request::StorageWrite, none, reads.Done<std::vector<StorageAck>>(),
                                       reads.Failed(), Impl::ListOf<StorageAck>("acks"));
    impl.Send<std::vector<StorageObject>>(request::StorageRead, none, reads.Done<std::vector<StorageObject>>(),
                                          reads.Failed(), Impl::ListOf<StorageObject>("objects"));
    impl.Send<std::vector<Group>>(request::GroupsList, none, reads.Done<std::vector<Group>>([](const auto& groups) {
        for (const Group& group : groups) ReadGroup(group);
    }),
                                  reads.Failed(), Impl::ListOf<Group>("groups"));
    impl.Send<std::vector<UserGroup>>(request::GroupsMine, none,
                                      reads.Done<std::vector<UserGroup>>([](const auto& groups) {
                                          // Each entry wraps the group it belongs to, so the group
                                          // inside goes through the same checks as a listed one.
                                          for (const UserGroup& mine : groups) ReadGroup(mine.group);
                                      }),
                                      reads.Failed(), Impl::ListOf<UserGroup>("groups"));
    impl.Send<std::vector<GroupMember>>(request::GroupMembers, none, reads.Done<std::vector<GroupMember>>(),
                                        reads.Failed(), Impl::ListOf<GroupMember>("members"));
    impl.Send<ChatChannel>(request::ChatJoin, none, reads.Done<ChatChannel>(), reads.Failed(),
                           [](const Json& payload) { return payload.get<ChatChannel>(); });
    impl.Send<ChatAck>(request::ChatSend, none, reads.Done<ChatAck>(), reads.Failed(),
                       [](const Json& payload) { return payload.get<ChatAck>(); });
    impl.Send<std::vector<ChatMessage>>(request::ChatHistory, none,
                                        reads.Done<std::vector<ChatMessage>>([](const auto& messages) {
                                            for (const ChatMessage& message : messages) ReadMessage(message);
                                        }),
                                        reads.Failed(), Impl::ListOf<ChatMessage>("messages"));
    impl.Send<std::vector<ScoreRecord>>(request::BoardList, none, reads.Done<std::vector<ScoreRecord>>(),
                                        reads.Failed(), Impl::ListOf<ScoreRecord>("records"));
    impl.Send<std::vector<Notice>>(request::NoticesList, none, reads.Done<std::vector<Notice>>(), reads.Failed(),
                                   Impl::ListOf<Notice>("notices"));
    // The reply's text goes through both the chat and the group readers, since it may hold
    // anything. A missing payload reads as an empty string.
    impl.Send<std::string>(request::Rpc, none, reads.Done<std::string>([](const std::string& text) {
        (void)ChatData::Parse(text);
        (void)GroupMinLevel(text);
    }),
                           reads.Failed(), [](const Json& answer) { return answer.value("payload", std::string()); });
    // This reply carries no value, so the lambda counts the result itself in place of Done.
    impl.SendEmpty(request::GroupJoin, none, [&reads] { ++reads.results; }, reads.Failed(), Impl::Ignore());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RealtimeClient::Impl impl(RealtimeOptions{});
    // The transport and the open, bound state are set by hand, as if a connection had been made,
    // before SendAll issues its requests.
    impl.transport = std::make_unique<NoTransport>();
    impl.socket = RealtimeClient::Impl::Socket::Open;
    impl.bound = true;
    impl.chatHandler = ReadMessage;
    impl.noticeHandler = [](const protocol::Notice& notice) { (void)ChatData::Parse(notice.Content); };
    impl.presenceHandler = [](const protocol::PresenceEvent&) {};

    Reads reads;
    SendAll(impl, reads);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    // The bound includes the text's size, so an empty input still gives one empty frame. For
    // "a\nb" the size is 3: the first frame ends at 1, the next starts at 2 and ends at 3, and
    // start becomes 4, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        impl.OnFrame(std::string(text.substr(start, end - start)));
        // Polling after each line hands its results to the readers before the next line is looked
        // at.
        impl.Poll();
        start = end + 1;
    }
    // Closing fails whatever is still waiting, and the Poll after it delivers those failures. With
    // 3 requests answered, 13 failures must follow to reach 16.
    impl.OnClosed("fuzz");
    impl.Poll();
    if (reads.results + reads.failures != kRequests) std::abort();  // a request was lost or answered twice
    return 0;
}

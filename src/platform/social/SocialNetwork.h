#pragma once
// The social network as the game's social layer uses it: start the client, log the player in with
// read permissions, read the access token, ask the graph for the player and the friends, send app
// requests (lives), invites and link shares, report the network's app events, log out, fetch
// profile pictures. A web build's hosting page would call the game's entries by name (CallEntry).
//
// Every callback comes exactly once, later, from Poll on the main thread, never inside the call
// that started it; the app polls once a frame. Start-up waits for Init's callback, so it always
// comes, also offline and when the network's data cannot be read.
//
// Which network a build gets is a setting (FromSettings): our stand-in when `social.standIn` is
// true (it lets anyone be any of its test accounts, so it is never offered otherwise), else none.
// Tokens are secrets: no implementation logs them or puts them in a raw result text.

#include "platform/WebClient.h"
#include "platform/analytics/AnalyticsValue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Clock;
class Settings;

/// The end of a login, an app request, an invite or a share.
struct SocialResult {
    std::string error;       // empty unless it failed
    bool cancelled = false;  // the player said no
    std::string raw;         // the network's answer as JSON text (never holds a token)

    bool ok() const { return error.empty() && !cancelled; }
};

struct SocialGraphReply {
    std::string error;  // empty unless it failed
    std::string raw;    // the answer as JSON text

    bool ok() const { return error.empty(); }
};

struct SocialAccessToken {
    std::string text;  // a secret: send it to the game server, never to the log
    std::string userId;
    double expiresAtUnixSeconds = 0;
    std::vector<std::string> permissions;
};

struct SocialAppRequest {
    std::string message;
    std::vector<std::string> to;  // social ids; empty lets the player choose
    int maxRecipients = 0;        // 0: no limit
    std::string data;
    std::string title;
};

struct SocialShare {
    std::string contentUrl;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

class SocialNetwork {
public:
    using Done = std::function<void()>;
    using ResultDone = std::function<void(const SocialResult&)>;
    using GraphDone = std::function<void(const SocialGraphReply&)>;

    /// Our stand-in, or none, as the settings say (see the top of this file). `assetRoot` holds the
    /// stand-in's accounts and pictures; `dataFolder` keeps its login and its records.
    static std::unique_ptr<SocialNetwork> FromSettings(const Settings& settings, const std::filesystem::path& assetRoot,
                                                       const std::filesystem::path& dataFolder, WebClient* web,
                                                       const Clock& clock);

    virtual ~SocialNetwork() = default;

    /// `onInit` runs once the client has started, whatever the outcome. `onHideGame` would run
    /// when the network covers the game with its own screens (not on the desktop).
    virtual void Init(Done onInit, std::function<void(bool shown)> onHideGame = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The network's app-open event.
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, ResultDone done) = 0;
    /// The token of the login, while logged in.
    virtual std::optional<SocialAccessToken> AccessToken() const = 0;
    /// GET of a graph path such as "/me?fields=id" or "/me/friends".
    virtual void Graph(std::string path, GraphDone done) = 0;
    virtual void AppRequest(SocialAppRequest request, ResultDone done) = 0;
    virtual void AppInvite(std::string appLink, std::string previewImageUrl, ResultDone done) = 0;
    /// `done` may be empty.
    virtual void ShareLink(SocialShare share, ResultDone done) = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const AnalyticsParams& params) = 0;
    virtual void LogOut() = 0;
    /// A profile picture as image bytes, from a picture address of a graph answer.
    virtual void GetPicture(std::string url, WebCallback done) = 0;
    /// An entry that a hosting page calls by name; false for a name that is no entry.
    virtual bool CallEntry(std::string_view name, std::string_view argument) = 0;
    virtual void Poll() = 0;
};

}  // namespace tartlet

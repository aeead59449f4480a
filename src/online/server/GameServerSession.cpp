// The connect loop, device and social login, the session and the own account.

#include "core/countries/ISO3166.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "meta/map/UIMap.h"
#include "meta/settings/UIUpdatePanel.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"
#include "platform/realtime/RealtimeClient.h"

#include <memory>
#include <optional>

namespace tartlet {

namespace {

constexpr float kOfflineRetrySeconds = 1;
constexpr float kLoginRetrySeconds = 10;
// With currentLevel 19 the sum is 20, which is not past the limit; with 20 it is 21 and the call
// is made.
constexpr int kCrownFromLevel = 20;  // the crown call starts past level 20 ("currentLevel" + 1)
constexpr const char* kSessionKey = "nk.session";
constexpr const char* kDeviceIdKey = "nk.id";
constexpr const char* kSocialLoginKey = "FacebookLogin";

std::string ReachabilityUrl(const Engine& engine) {
    const Settings* settings = engine.Service<Settings>();
    return settings ? settings->GetString("web.secondHost") : std::string();
}

/// One reachability GET; the answer lands in the shared slot, also when the routine is gone.
std::shared_ptr<std::optional<WebResponse>> Probe(const Engine& engine) {
    // The slot is shared between the routine and the web callback, so a late answer still has
    // somewhere to go after the routine has been stopped.
    auto answer = std::make_shared<std::optional<WebResponse>>();
    WebClient* web = engine.Service<WebClient>();
    const std::string url = ReachabilityUrl(engine);
    // With no client or address the slot is filled at once. Left empty, it would keep the routines
    // that wait on has_value() suspended for good.
    if (!web || url.empty()) {
        WebResponse none;
        none.error = "no web client";
        *answer = none;
    } else {
        web->Get(url, [answer](const WebResponse& response) { *answer = response; });
    }
    return answer;
}

}  // namespace

// Repeats probe, login and wait until isConnected is set, which happens in SelfFetch after the
// connection has opened. A failed probe is retried after 1 second. A started login gets 10 seconds
// before the next round, so a slow one is not doubled straight away.
Routine GameServer::Connect() {
    while (!isConnected) {
        auto answer = Probe(engine());
        co_await Until([answer] { return answer->has_value(); });
        // A reference into the shared slot; it stays valid because answer lives in this routine's
        // frame.
        const auto& reply = *answer;
        if (!reply || !reply->ok()) {
            Log::Info("No Internet!");
            co_await Seconds(kOfflineRetrySeconds);
            continue;
        }
        // A session object left from an earlier attempt means a login was already accepted, so the
        // stored token is tried before a new login.
        if (session || isConnected) {
            Log::Info("Connect RestoreSessionAndConnect");
            // The connection may have come up while the probe was pending; then nothing is started
            // and the loop ends after the wait.
            if (!isConnected) RestoreSessionAndConnect();
        } else {
            Log::Info("Connect Login");
            const Preferences* prefs = engine().Service<Preferences>();
            if (prefs && prefs->GetInt(kSocialLoginKey, 0) > 0 && SocialManager::inst) {
                SocialManager::inst->Login();  // ends in LoginWithSocial
            } else {
                Login();
            }
        }
        co_await Seconds(kLoginRetrySeconds);
    }
}

// Logs in by device id and registers the same identity when the server does not know it. An id
// passed in is used for this login and not stored. Without one, the stored id is preferred, and
// the device's own id is read and saved just when none is stored, so the account does not depend
// on that id staying the same.
void GameServer::Login(std::optional<std::string> id) {
    isConnected = false;
    if (!client) {
        Log::Warning("Login without a client");
        return;
    }
    Preferences* prefs = engine().Service<Preferences>();
    const std::string idKey = std::string(kDeviceIdKey) + versionServer;
    if (!id) {
        id = prefs ? prefs->GetString(idKey) : std::string();
        if (id->empty()) {
            const Device* device = engine().Service<Device>();
            id = (device ? device->deviceId() : std::string()) + versionServer;
            if (prefs) {
                prefs->SetString(idKey, *id);
                prefs->Flush();
            }
        }
    }
    // The suffix goes on a second time here: the accounts on the server are keyed by that form.
    const RealtimeAuth who = RealtimeAuth::Device(*id + versionServer);
    client->Authenticate(
        who, [this](RealtimeSession found) { SessionHandler(found); },
        [this, who](const RealtimeError& error) {
            // Registration follows an unknown user alone. On other errors, such as a network
            // failure, it must not run, as the account may well exist.
            if (error.code != ServerErrorCode::UserNotFound || !client) {
                LogError(error);
                return;
            }
            client->Register(who, [this](RealtimeSession made) { SessionHandler(made); }, &GameServer::LogError);
        });
}

// Reuses the token that SessionHandler stored when a connection opened. A missing, unreadable or
// expired token falls back to Login, so each path ends in a login or a connection attempt.
void GameServer::RestoreSessionAndConnect() {
    const Preferences* prefs = engine().Service<Preferences>();
    const std::string token = prefs ? prefs->GetString(kSessionKey) : std::string();
    if (token.empty()) {
        Log::Info("Session is empty");
        Login();
        return;
    }
    const auto restored = RealtimeSession::Restore(token);
    if (!restored || restored->HasExpired(UtcNowMs())) {
        Log::Info("Session HasExpired");
        Login();
        return;
    }
    SessionHandler(*restored);
}

// The device, social and restored logins all end here. It keeps a copy of the session, drops a
// live connection if there is one, and opens a new one; the rest of the start-up runs when that
// opens.
void GameServer::SessionHandler(const RealtimeSession& newSession) {
    if (!client) return;
    session = std::make_unique<RealtimeSession>(newSession);
    if (isConnected) {
        // A deliberate switch: its own disconnection must not start a loop that restores the
        // stored (old) token and undoes the new login.
        ClearPushHandlers();
        isConnected = false;
        client->Disconnect();
    }
    // The token is captured by value, so the one saved belongs to this connection even if session
    // has been replaced by then.
    client->Connect(*session, [this, token = newSession.token](bool open) {
        if (!open) return;  // the connect loop tries again
        // Notices pass through Enqueue instead of being raised inside the client's handler. The
        // notice is copied into the queued call, as the reference is good just for the handler's
        // duration.
        client->SetNoticeHandler(
            [this](const protocol::Notice& notice) { Enqueue([this, notice] { OnNotification.Raise(notice); }); });
        if (Preferences* prefs = engine().Service<Preferences>()) {
            // The preferences file is owner-only; the token never reaches a log.
            prefs->SetString(kSessionKey, token);
            prefs->Flush();
        }
        SetPushHandlers();
        // Called without a callback, which makes SelfFetch report the app launch; its reply is
        // also what sets isConnected.
        SelfFetch();
        if (UIMap* map = UIMap::current.get(); map && map->UIUpdatePanel) {
            if (auto* notice = map->UIUpdatePanel->object().GetComponent<UIUpdatePanel>()) notice->Init();
        }
        if (Exp::PlayerData::GetInt("currentLevel") + 1 > kCrownFromLevel) GetCorons();
        ListNotification();
        GetMyGroup();
        // The country lookup has to wait for a web answer, so it goes into a routine of its own
        // and does not hold up this handler.
        StartRoutine(CountryThenWatchdog());
    });
}

// ConnectControl starts after the country lookup has ended, whether or not that lookup succeeded.
Routine GameServer::CountryThenWatchdog() {
    co_await GetMyCountry();
    ConnectControl();
}

// The body of the reachability answer is itself the country code. A failed probe leaves
// countryCode and Country as they were, and a code that ISO3166 does not know changes countryCode
// but not Country.
Routine GameServer::GetMyCountry() {
    auto answer = Probe(engine());
    co_await Until([answer] { return answer->has_value(); });
    const auto& reply = *answer;
    if (!reply || !reply->ok()) co_return;
    countryCode = reply->body;
    if (auto country = ISO3166::FromAlpha2(countryCode)) Country = country->Name();
    Log::Info("Country code '{0}', country '{1}'", countryCode, Country);
}

// Loads the own account and marks the client connected. An empty callback stands for the start of
// a session and sends the launch event; SetPlayerName passes an empty lambda to refresh the name
// without counting another launch.
void GameServer::SelfFetch(std::function<void()> callback) {
    if (!client) return;
    client->FetchSelf(
        [this, callback](const protocol::User& self) {
            userId = self.Id;
            userName = self.Fullname;
            Log::Info("User has id '{0}' and handle '{1}'.", self.Id, self.Handle);
            if (!callback) Analitics::AppLaunch(userId);
            // Set after userId and before the callback, so code that sees isConnected also finds
            // the user's id.
            isConnected = true;
            if (callback) callback();
        },
        &GameServer::LogError);
}

// Three outcomes: a known social account becomes the session, an unknown one is linked to the
// current account if connected, and otherwise it is registered as new. The success callback means
// the login or link was accepted; it does not wait for isConnected.
void GameServer::LoginWithSocial(const std::string& accessToken, std::function<void()> callback,
                                 std::function<void()> errorCallback) {
    if (!client) {
        if (errorCallback) Enqueue(errorCallback);
        return;
    }
    const RealtimeAuth who = RealtimeAuth::Social(accessToken);
    client->Authenticate(
        who,
        [this, callback](RealtimeSession found) {
            SessionHandler(found);
            if (callback) callback();
        },
        [this, who, accessToken, callback, errorCallback](const RealtimeError& error) {
            // Linking and registering make sense just for an unknown account, so other errors end
            // here.
            if (error.code != ServerErrorCode::UserNotFound) {
                LogError(error);
                if (errorCallback) errorCallback();
                return;
            }
            Log::Info("No account for this social login");
            if (isConnected) {
                // The device session stays; a refused link is a failure, not a success.
                LinkSocial(accessToken, [callback, errorCallback](bool linked) {
                    Log::Info("Link facebook: {}", linked);
                    if (linked && callback) callback();
                    if (!linked && errorCallback) errorCallback();
                });
                return;
            }
            client->Register(
                who,
                [this, callback](RealtimeSession made) {
                    SessionHandler(made);
                    if (callback) callback();
                },
                [errorCallback](const RealtimeError& failed) {
                    LogError(failed);
                    if (errorCallback) errorCallback();
                });
        });
}

// Adds the social login to the account of the current session. That session stays in use, so
// SessionHandler is not involved.
void GameServer::LinkSocial(const std::string& accessToken, std::function<void(bool)> callback) {
    if (!client) {
        if (callback) callback(false);
        return;
    }
    client->Link(
        accessToken,
        [callback] {
            if (callback) callback(true);
            Log::Info("Successfully linked device ID to current user.");
        },
        [callback](const RealtimeError& error) {
            if (callback) callback(false);
            LogError(error);
        });
}

}  // namespace tartlet

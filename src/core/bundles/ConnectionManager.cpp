/*
 * Probes the network and keeps the content version number current. Both checks are routines that
 * send a request through Get and wait on the shared answer its callback fills.
 * CheckInternetConnection should run first, since CheckMnifestVersion takes its branch from the
 * isOnline it leaves behind. The version read online is also stored, and that copy serves the
 * offline branch later.
 */
#include "core/bundles/ConnectionManager.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <charconv>
#include <memory>

namespace tartlet {
namespace {

constexpr std::string_view kVersionPath = "version.php";

struct Answer {
    bool done = false;
    WebResponse response;
};

// A missing Settings service reads as empty text, which Get then treats as a request that cannot
// be sent.
std::string SettingText(std::string_view key) {
    const Settings* settings = Engine::current().Service<Settings>();
    return settings ? settings->GetString(key) : std::string();
}

/// Sends a GET and hands back a shared answer that a routine waits on; a request that cannot be
/// sent answers at once with an error.
std::shared_ptr<Answer> Get(const std::string& url) {
    auto answer = std::make_shared<Answer>();
    WebClient* web = Engine::current().Service<WebClient>();
    if (!web || url.empty()) {
        answer->done = true;
        answer->response.error = "no web client";
        return answer;
    }
    // The callback owns a share of the answer, so a response that comes after the waiting routine
    // has ended still has a place to go. The response is stored before done is set, because done
    // is what releases the waiter.
    web->Get(url, [answer](const WebResponse& response) {
        answer->response = response;
        answer->done = true;
    });
    return answer;
}

}  // namespace

void ConnectionManager::Describe(Schema<ConnectionManager>& schema) {
    schema.Field("isOnline", &ConnectionManager::isOnline);
    schema.Field("manifestVersion", &ConnectionManager::manifestVersion);
}

ConnectionManager* ConnectionManager::inst() {
    if (inst_ || !Engine::hasCurrent()) return inst_.get();
    // Not a copy whose object is on its way out (a second app-wide root of a reloaded start-up).
    for (ConnectionManager* found : Engine::current().FindObjectsOfType<ConnectionManager>(true)) {
        if (!found->object().isDestroying() && !found->isDestroying()) {
            inst_ = found;
            break;
        }
    }
    return inst_.get();
}

std::string ConnectionManager::ContentFolder() {
    return SettingText("web.host") + SettingText("content.basePath");
}

Routine ConnectionManager::CheckInternetConnection() {
    std::shared_ptr<Answer> answer = Get(SettingText("web.secondHost"));
    co_await Until([answer] { return answer->done; });
    isOnline = answer->response.ok();
}

Routine ConnectionManager::CheckMnifestVersion() {
    Preferences* prefs = engine().Service<Preferences>();
    // Uses the result of the last probe and makes none itself. A version never stored reads as 0.
    if (!isOnline) {
        manifestVersion = prefs ? prefs->GetInt(kVersionKey, 0) : 0;
        co_return;
    }
    std::shared_ptr<Answer> answer = Get(ContentFolder() + std::string(kVersionPath));
    co_await Until([answer] { return answer->done; });
    if (!answer->response.ok()) co_return;  // keeps the version it has
    const std::string& body = answer->response.body;
    Log::Warning("Load version manifest{}", body);
    std::int32_t value = 0;
    const char* end = body.data() + body.size();
    auto [stop, failure] = std::from_chars(body.data(), end, value);
    // The whole body must be a number: "12" is taken, while "12" followed by a line break, an
    // empty body or 3000000000, which overflows 32 bits, is refused. The current version and the
    // stored one then stay.
    if (failure != std::errc() || stop != end) {
        Log::Warning("ConnectionManager - the content version is not a number");
        co_return;
    }
    manifestVersion = value;
    if (prefs) prefs->SetInt(kVersionKey, value);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ConnectionManager, "ConnectionManager")

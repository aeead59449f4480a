/*
 * Queues a reply to each login, graph or sharing request in later_, so callbacks run from Poll and
 * not inside the call that asked.
 */
#include "platform/social/NoSocialNetwork.h"

#include "engine/Log.h"

namespace tartlet {
namespace {

constexpr const char* kNone = "this build has no social network";

}  // namespace

void NoSocialNetwork::Init(Done onInit, std::function<void(bool shown)>) {
    later_.Add([this, onInit = std::move(onInit)] {
        // Set when Poll runs this and not in Init itself, just before onInit, so the callback
        // already sees IsInitialized() true.
        initialized_ = true;
        if (onInit) onInit();
    });
}

void NoSocialNetwork::LogInWithReadPermissions(std::vector<std::string>, ResultDone done) {
    Refuse(std::move(done));
}

void NoSocialNetwork::Graph(std::string, GraphDone done) {
    later_.Add([done = std::move(done)] {
        if (done) done(SocialGraphReply{kNone, {}});
    });
}

bool NoSocialNetwork::CallEntry(std::string_view name, std::string_view) {
    Log::Info("NoSocialNetwork - entry '{}' called; nothing to do", name.substr(0, 64));
    return false;
}

void NoSocialNetwork::Refuse(ResultDone done) {
    later_.Add([done = std::move(done)] {
        if (done) done(SocialResult{kNone, false, {}});
    });
}

}  // namespace tartlet

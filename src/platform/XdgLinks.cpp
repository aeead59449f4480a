#include "platform/XdgLinks.h"

#include "engine/Log.h"
#include "platform/UrlEncoding.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace tartlet {
namespace {

constexpr std::size_t kLoggedSchemeLength = 16;

}  // namespace

XdgLinks::XdgLinks(std::string program) : program(std::move(program)) {}

XdgLinks::~XdgLinks() {
    ReapFinished();  // an opener still running is left to the system when the game ends
}

bool XdgLinks::Open(std::string_view url) {
    ReapFinished();
    if (!IsWebAddress(url)) {
        // Only the scheme is logged: the rest came from who knows where.
        Log::Warning("Links - refused an address of scheme '{}': only http and https are opened",
                     url.substr(0, std::min(url.find(':'), kLoggedSchemeLength)));
        return false;
    }
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int failure = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        Log::Error("Links - could not start {}: {}", program, std::strerror(failure));
        return false;
    }
    running.push_back(child);
    Log::Info("Links - opened {}", UrlWithoutQuery(url));
    return true;
}

void XdgLinks::ReapFinished() {
    std::erase_if(running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace tartlet

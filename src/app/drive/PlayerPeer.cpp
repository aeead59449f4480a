/*
 * Starts a second game as a child process over two pipes and takes turns with it, one line out and
 * one line back. PlayerPeer is the near end: outside a routed line it asks for steps and clock
 * jumps, and during Run it serves the child's reports instead. RunAsPlayer is the far end, a loop
 * over standard input whose LeaderLink sends those reports while a routed line runs. The running_
 * and leading flags mark who leads, and they must agree, because either side blocks until the
 * other has answered.
 */
#include "app/drive/PlayerPeer.h"

#include "app/drive/Registry.h"
#include "app/drive/ServerPeer.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace tartlet::drive {
namespace {

// The child's answers, one a line.
constexpr std::string_view kOk = "ok";
constexpr std::string_view kFail = "fail ";
constexpr std::string_view kStepped = "stepped";
constexpr std::string_view kClock = "clock ";
constexpr std::string_view kGo = "go";
constexpr std::string_view kRun = "run ";
constexpr std::string_view kAt = "at ";  // the first request: the clock's unix seconds

/// A message on one line: the protocol reads lines.
std::string OneLine(std::string text) {
    // A line break left inside would arrive as a second message, and later answers would then be
    // taken for the wrong request.
    for (char& each : text) {
        if (each == '\n' || each == '\r') each = ' ';
    }
    return text;
}

// False means the pipe ended with nothing read. An empty line still gives true, and so does a last
// line that lacks its line break.
bool ReadLine(std::FILE* from, std::string& line) {
    line.clear();
    for (int each = std::fgetc(from); each != EOF; each = std::fgetc(from)) {
        if (each == '\n') return true;
        line += static_cast<char>(each);
    }
    return !line.empty();
}

// The flush matters: a pipe's stream is buffered, and the other side would wait for a line still
// held here.
void WriteLine(std::FILE* to, std::string_view line) {
    if (std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data()) < 0 || std::fflush(to) != 0) {
        throw DriveError("the other game's pipe is closed");
    }
}

}  // namespace

// ---- the first player's side

PlayerPeer::PlayerPeer(Driver& driver, int number) : driver_(driver), number_(number) {
    std::signal(SIGPIPE, SIG_IGN);  // a child that died shows as a failed write, not a killed driver
    const std::filesystem::path folder = driver.MakeFolder(fmt::format("player{}", number));
    const AppOptions& app = driver.options().app;
    // The 3 is the descriptor the reply pipe gets below, not a player number. Seeds differ by
    // player: with seed 7, player 2 runs on 9.
    std::vector<std::string> arguments = {"tartlet-drive",
                                          "--player",
                                          "3",
                                          "--data-dir",
                                          folder.string(),
                                          "--seed",
                                          std::to_string(app.seed + static_cast<unsigned>(number)),
                                          "--out",
                                          driver.options().outputFolder.string()};
    for (const std::string& assignment : app.assignments) {
        arguments.push_back("--set");
        arguments.push_back(assignment);
    }
    int requests[2];
    int replies[2];
    if (::pipe(requests) != 0) throw DriveError("cannot make a pipe for another player");
    if (::pipe(replies) != 0) {
        ::close(requests[0]);
        ::close(requests[1]);
        throw DriveError("cannot make a pipe for another player");
    }
    // Points into the strings of arguments, which must stay unchanged until execv. It is built
    // before the fork because the child of a threaded process should not allocate memory before
    // execv.
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    child_ = ::fork();
    if (child_ == 0) {
        ::dup2(requests[0], STDIN_FILENO);
        ::dup2(replies[1], 3);
        // With pipes 3,4 and 5,6, standard input becomes a copy of 3, then 3 becomes a copy of 6,
        // and 4, 5 and 6 are closed. Copying in the other order would lose the request end. A
        // write end of the requests kept open here would stop the child from ever seeing its input
        // end.
        for (int fd : {requests[0], requests[1], replies[0], replies[1]}) {
            if (fd != STDIN_FILENO && fd != 3) ::close(fd);
        }
        ::close_range(4, ~0U, 0);                // the first game's sockets (the server's port) stay its own
        ::execv("/proc/self/exe", argv.data());  // this same driver, in player mode
        // Reached only when execv fails. _Exit leaves alone the buffers and exit handlers copied
        // from the first game, which then sees its pipe end.
        std::_Exit(127);
    }
    ::close(requests[0]);
    ::close(replies[1]);
    if (child_ < 0) {
        ::close(requests[1]);
        ::close(replies[0]);
        throw DriveError("cannot start another player");
    }
    toChild_ = ::fdopen(requests[1], "w");
    fromChild_ = ::fdopen(replies[0], "r");
    // Ask waits for the answer, so the child is up and on this clock before the constructor
    // returns. Ask stores a failure and Check throws it.
    Ask(fmt::format("{}{:.3f}", kAt, driver.app().engine().clock().UnixSeconds()));
    Check();
}

// The request pipe closes before waitpid, since its end is what stops the child's loop; waiting
// first would hang.
PlayerPeer::~PlayerPeer() {
    if (toChild_) std::fclose(toChild_);  // the child closes its app and ends
    if (fromChild_) std::fclose(fromChild_);
    if (child_ > 0) {
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
}

void PlayerPeer::Send(const std::string& message) {
    WriteLine(toChild_, message);
}

std::string PlayerPeer::Receive() {
    std::string line;
    if (!ReadLine(fromChild_, line)) throw DriveError(fmt::format("{} has ended", name()));
    return line;
}

// Keeps the first failure and sends nothing after it, so a caller in the middle of a step sees no
// DriveError; the failure surfaces at the next Check or Run.
void PlayerPeer::Ask(const std::string& message) {
    if (failure_) return;
    try {
        Send(message);
        const std::string answer = Receive();
        if (answer.starts_with(kFail)) {
            failure_ = answer.substr(kFail.size());
        } else if (answer != kOk) {
            failure_ = "answered '" + answer + "'";
        }
    } catch (const DriveError& error) {
        failure_ = error.what();
    }
}

void PlayerPeer::AfterStep(float) {
    // While the child leads, it waits for "go", and a "step" sent now would be taken as that
    // reply.
    if (!running_) Ask("step");
}

void PlayerPeer::JumpClock(double seconds) {
    if (!running_) Ask(fmt::format("{}{}", kClock, seconds));
}

void PlayerPeer::Check() {
    if (failure_) throw DriveError(fmt::format("{}: {}", name(), *failure_));
}

void PlayerPeer::Run(const ScriptLine& line) {
    Check();
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    // The child parses the line again from its source. A line that takes two steps goes "run",
    // "stepped", "go", "stepped", "go", "ok".
    Send(std::string(kRun) + OneLine(line.source));
    for (;;) {
        const std::string answer = Receive();
        if (answer == kOk) return;
        if (answer.starts_with(kFail)) throw DriveError(fmt::format("{}: {}", name(), answer.substr(kFail.size())));
        try {
            if (answer == kStepped) {
                driver_.Step();
            } else if (answer.starts_with(kClock)) {
                driver_.JumpClock(std::stod(answer.substr(kClock.size())));
            } else {
                throw DriveError(fmt::format("{} answered '{}'", name(), answer));
            }
        } catch (const DriveError& error) {
            // This game failed while the other led: stop the other's command, then fail here.
            Send(std::string(kFail) + OneLine(error.what()));
            while (Receive() != kOk) {
            }
            throw;
        } catch (const std::invalid_argument&) {
            throw DriveError(fmt::format("{} sent a clock jump that is no number", name()));
        }
        Send(std::string(kGo));
    }
}

// ---- the child's side

namespace {

/// In the child: while a routed line runs, each step and clock jump is told to the first player,
/// who steps in lockstep and answers "go" (or "fail" when its own game failed).
class LeaderLink : public DrivePeer {
public:
    explicit LeaderLink(std::FILE* replies) : replies_(replies) {}
    std::string name() const override { return "leader"; }
    /// The server runs in the first game's process; this game's client still waits for its answers.
    void BeforeStep() override {
        if (serverShared) WaitForServerAnswers();
    }
    bool serverShared = false;
    void AfterStep(float) override {
        // Steps asked for by the first player stay silent: a "stepped" in place of "ok" would
        // count as a failure in Ask.
        if (leading) Tell(std::string(kStepped));
    }
    void JumpClock(double seconds) override {
        if (leading) Tell(fmt::format("{}{}", kClock, seconds));
    }
    bool leading = false;

private:
    void Tell(const std::string& message) {
        WriteLine(replies_, message);
        std::string answer;
        if (!ReadLine(stdin, answer)) throw DriveError("the first player has ended");
        if (answer.starts_with(kFail)) throw DriveError("the first player failed: " + answer.substr(kFail.size()));
    }
    std::FILE* replies_;
};

}  // namespace

int RunAsPlayer(DriveOptions options, int replyFd) {
    std::FILE* replies = ::fdopen(replyFd, "w");
    if (!replies) return 2;
    options.out = &std::cerr;  // standard output is not the protocol, but keep it clean
    options.keepFoldersOnFailure = false;
    Driver driver(options);
    auto link = std::make_unique<LeaderLink>(replies);
    LeaderLink& leader = *link;
    leader.serverShared = std::ranges::any_of(
        options.app.assignments, [](const std::string& each) { return each.starts_with("gameServer.port="); });
    driver.AddPeer(std::move(link));
    std::string request;
    while (ReadLine(stdin, request)) {
        try {
            if (request == "step") {
                driver.Step();
            } else if (request.starts_with(kAt)) {
                const double at = std::stod(request.substr(kAt.size()));
                // An absolute time becomes a jump: asked for 1000.5 while this clock reads 990, it
                // jumps by 10.5.
                driver.JumpClock(at - driver.app().engine().clock().UnixSeconds());
            } else if (request.starts_with(kClock)) {
                driver.JumpClock(std::stod(request.substr(kClock.size())));
            } else if (request.starts_with(kRun)) {
                const std::vector<ScriptLine> lines = ParseScript(request.substr(kRun.size()));
                leader.leading = true;
                for (const ScriptLine& line : lines) driver.RunLine(line);
                leader.leading = false;
            } else {
                throw DriveError("unknown request '" + request + "'");
            }
            WriteLine(replies, kOk);
        } catch (const std::exception& error) {
            // A throw skips the reset above; left set, the next plain step would report itself and
            // break the turn order.
            leader.leading = false;
            try {
                WriteLine(replies, std::string(kFail) + OneLine(error.what()));
            } catch (const DriveError&) {
                break;
            }
        }
    }
    const bool closed = driver.Finish();
    std::fclose(replies);
    return closed ? 0 : 1;
}

namespace {

void Player(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "player N");
    constexpr const char* kUsage = "usage: player N (1 is this game, 2 and up are further players)";
    int number = 0;
    try {
        number = std::stoi(line.arguments()[0].text);
    } catch (const std::exception&) {
        throw DriveError(kUsage);  // no number at all
    }
    if (number < 1) throw DriveError(kUsage);
    if (number == 1) {
        driver.RouteLines({});
        return;
    }
    // Asking for the same number again finds the running game, so its state carries over from one
    // "player 2" section to the next.
    auto* peer = dynamic_cast<PlayerPeer*>(driver.FindPeer(PlayerPeer::NameOf(number)));
    if (!peer) {
        auto made = std::make_unique<PlayerPeer>(driver, number);
        peer = made.get();
        driver.AddPeer(std::move(made));
    }
    // The pointer is borrowed from the driver, so the peer must stay there as long as this route
    // is set.
    driver.RouteLines([peer](const ScriptLine& routed) { peer->Run(routed); });
}

void AddPlayerCommand() {
    Registry::AddCommand({"player", "player N",
                          "the following lines go to player N's game (2 and up: a second game in step with this "
                          "one, on the same server); player 1 is this game",
                          Player});
}
TARTLET_DRIVE_EXTENSION(AddPlayerCommand)

}  // namespace
}  // namespace tartlet::drive

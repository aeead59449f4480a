// State and tokens outlive the server: a clean restart in the process, and a kill -9 of the
// real tartlet-server right after it acknowledged a write.
#include "ServerFixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the server
// inherits the environment of the test.
extern char** environ;

using namespace tartlet;
using namespace tartlet::testing;

namespace {

const protocol::StorageKey kRestartSave{"myapp9", "saves", "savegame"};

Outcome<std::vector<protocol::StorageObject>> ReadSave(RealtimeClient& client, const std::string& owner) {
    return Await<std::vector<protocol::StorageObject>>(
        client, [&](auto d, auto f) { client.ReadStorage(kRestartSave, owner, d, f); });
}

// The real program on a free port; reads the "port N" line it prints when it listens.
class ServerProcess {
public:
    // Starts the program with its stdout on a pipe and blocks until the first line arrives or the
    // pipe closes. If no port line comes, `port` stays 0, which the tests check before they
    // connect.
    explicit ServerProcess(const std::filesystem::path& dir) {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {TARTLET_SERVER_BIN,
                                         "--data-dir",
                                         dir.string(),
                                         "--port",
                                         "0",
                                         "--set",
                                         std::string("server_key=") + kTestKey,
                                         "--set",
                                         "log_level=error"};
        // posix_spawn wants a null-terminated array of mutable pointers. These point into the
        // strings of `args`, so `args` must not change or go away before the spawn.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid, TARTLET_SERVER_BIN, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end. With it open, fgets would wait
        // forever on a program that died before printing, because the pipe would never reach its
        // end.
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[64] = {};
        // A line "port 40123" sets `port` to 40123; %hu matches the 16-bit field.
        if (std::fgets(line, sizeof line, stream)) std::sscanf(line, "port %hu", &port);
        std::fclose(stream);
    }
    // Covers a test that leaves early on a failed ASSERT. The check on `pid` matters: after
    // Signal() it is -1, and kill(-1) would go to every process the user may signal.
    ~ServerProcess() {
        if (pid > 0) Signal(SIGKILL);
    }
    // Sends the signal, then blocks until the process has ended and is reaped. Returns the raw
    // wait status, to be read with the WIF macros. Call it at most once per object, since it sets
    // `pid` to -1.
    int Signal(int signal) {
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

    pid_t pid = -1;
    std::uint16_t port = 0;
};

// The program writes its certificate into the data folder, so the client trusts the one found
// there. The 4000 ms request timeout is shorter than the five seconds Await allows, so a timeout
// can be reported before Await gives up.
RealtimeOptions ProcessOptions(const std::filesystem::path& dir, std::uint16_t port) {
    RealtimeOptions options;
    options.serverKey = kTestKey;
    options.port = port;
    options.caFile = (dir / "cert.pem").string();
    options.requestTimeoutMs = 4000;
    return options;
}

}  // namespace

TEST(ServerRestart, StateAndTokensSurviveARestart) {
    auto dir = TestServer::MakeDir();
    RealtimeSession session;
    std::string group;
    {
        TestServer server({}, dir);
        Player ann(server, "dev-ann");
        session = ann.session;
        group = ann.MakeGroup("Keepers");
        ASSERT_TRUE(Await<std::vector<protocol::StorageAck>>(ann.client, [&](auto d, auto f) {
                        ann.client.WriteStorage(kRestartSave, {{protocol::StorageOpKind::Replace, "/money", "77"}}, d,
                                                f);
                    }).value);
        // Start() asks for port 0 again, so the port may differ afterwards; the new client
        // therefore takes fresh options. The session comes from before the restart and is not
        // renewed.
        server.Restart();
        // The old socket is gone; the same token connects a new one on the restarted server.
        RealtimeClient client(server.Options());
        ASSERT_EQ(Await<bool>(client, [&](auto d, auto) { client.Connect(session, d); }).value, std::optional(true));
        auto save = ReadSave(client, session.userId);
        ASSERT_TRUE(save.value);
        ASSERT_EQ(save.value->size(), 1u);
        EXPECT_EQ((*save.value)[0].value, R"({"money":77})");
        auto groups = Await<std::vector<protocol::UserGroup>>(client, [&](auto d, auto f) { client.OwnGroups(d, f); });
        ASSERT_TRUE(groups.value);
        ASSERT_EQ(groups.value->size(), 1u);
        EXPECT_EQ((*groups.value)[0].group.Id, group);
    }
    std::filesystem::remove_all(dir);
}

// Runs two processes one after the other on the same folder. The second gets no Register call, so
// both the account behind the token and the save must come from what the first one left on disk.
TEST(ServerRestart, AnAcknowledgedWriteSurvivesKillNine) {
    auto dir = TestServer::MakeDir();
    RealtimeSession session;
    {
        ServerProcess process(dir);
        ASSERT_NE(process.port, 0);
        RealtimeClient client(ProcessOptions(dir, process.port));
        auto made = Await<RealtimeSession>(
            client, [&](auto d, auto f) { client.Register(RealtimeAuth::Device("dev-kill"), d, f); });
        ASSERT_TRUE(made.value);
        session = *made.value;
        ASSERT_EQ(Await<bool>(client, [&](auto d, auto) { client.Connect(session, d); }).value, std::optional(true));
        ASSERT_TRUE(Await<std::vector<protocol::StorageAck>>(client, [&](auto d, auto f) {
                        client.WriteStorage(kRestartSave, {{protocol::StorageOpKind::Replace, "/stars", "9"}}, d, f);
                    }).value);
        // SIGKILL can't be caught, so no shutdown code gets a chance to flush anything: the write
        // must have left the process before it was acknowledged.
        int status = process.Signal(SIGKILL);  // right after the acknowledgement
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    {
        ServerProcess process(dir);
        ASSERT_NE(process.port, 0);
        RealtimeClient client(ProcessOptions(dir, process.port));
        ASSERT_EQ(Await<bool>(client, [&](auto d, auto) { client.Connect(session, d); }).value, std::optional(true));
        auto save = ReadSave(client, session.userId);
        ASSERT_TRUE(save.value);
        ASSERT_EQ(save.value->size(), 1u);
        EXPECT_EQ((*save.value)[0].value, R"({"stars":9})");
        // SIGTERM stops it cleanly.
        int status = process.Signal(SIGTERM);
        // A process killed by SIGTERM's default action would fail this check; it passes only if
        // the program handles the signal and exits by itself.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // ServerProcess doesn't remove the folder. The scopes above have ended, so no server is using
    // it now.
    std::filesystem::remove_all(dir);
}

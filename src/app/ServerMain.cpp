// The game server: tartlet-server --data-dir D [--port N] [--host H] [--set key=value ...]
// Runs until SIGTERM or SIGINT. `--make-cert DIR` writes a self-signed certificate and stops.
#include "server/Certificate.h"
#include "server/Server.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <iostream>

using namespace tartlet::server;

namespace {

// Every connection is a file; the default soft limit (often 1024) is too low for a server.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int WaitForStopSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    int received = 0;
    sigwait(&signals, &received);
    return received;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tartlet game server"};
    std::string dataDir = "server-data";
    std::string makeCert;
    std::string port, host;
    std::vector<std::string> assignments;
    cli.add_option("--data-dir", dataDir, "folder of the server's state, certificate and logs");
    cli.add_option("--port", port, "port (443 by default; 0 picks a free one)");
    cli.add_option("--host", host, "address to listen on (loopback by default)");
    cli.add_option("--set", assignments, "a setting, key=value (repeatable)");
    cli.add_option("--make-cert", makeCert, "write cert.pem and key.pem into this folder and stop");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (!makeCert.empty()) {
            auto files = MakeSelfSignedCertificate(makeCert);
            std::cout << files.cert.string() << "\n" << files.key.string() << "\n";
            return 0;
        }
        ServerSettings settings;
        settings.dataDir = dataDir;
        std::filesystem::create_directories(settings.dataDir);
        if (auto refused = settings.LoadFile(settings.dataDir / "server.conf")) {
            std::cerr << "server.conf: unknown settings: " << *refused << "\n";
            return 2;
        }
        for (const auto& assignment : assignments) {
            if (!settings.SetFromText(assignment)) {
                std::cerr << "unknown setting: " << assignment.substr(0, assignment.find('=')) << "\n";
                return 2;
            }
        }
        if (!port.empty()) settings.Set("port", port);
        if (!host.empty()) settings.Set("host", host);
        log::SetLevel(settings.Text("log_level"));
        log::Open(settings.dataDir);

        // The stop signals are taken by sigwait below, never by a server thread.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        RaiseFileLimit();
        Server server(settings);
        server.Start();
        std::cout << "port " << server.Port() << std::endl;  // tests and scripts read this line
        int signal = WaitForStopSignal();
        log::Info("signal {}: stopping", signal);
        server.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tartlet-server: " << error.what() << "\n";
        return 1;
    }
}

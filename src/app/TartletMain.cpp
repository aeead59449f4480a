// The game.
#include "app/App.h"
#include "app/CommonOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Tartlet, a match-3 game with a home map, a pet and clans."};
    tartlet::AppOptions options;
    tartlet::AddCommonOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    std::string error;
    auto app = tartlet::App::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "tartlet: %s\n", error.c_str());
        return 1;
    }
    return app->Run();
}

// The game.
#include "app/App.h"
#include "app/CommonOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Parses the command line into an AppOptions, lets the editor flag and the catalogue path adjust
// it, then creates the app and returns the exit code of its run; when creation fails, it prints
// the error text and returns 1.
int main(int argc, char** argv) {
    CLI::App cli{"Tartlet, a match-3 game with a home map, a pet and clans."};
    tartlet::AppOptions options;
    tartlet::AddCommonOptions(cli, options);
    bool editor = false;
    std::string catalogue;
    cli.add_flag("--editor", editor, "Start in the level editor, with the developer tools shown");
    cli.add_option("--catalogue", catalogue, "The level catalogue file that the editor opens");
    CLI11_PARSE(cli, argc, argv);
    if (editor) tartlet::UseEditor(options);
    // Travels as a key=value assignment, appended behind those already in the list.
    if (!catalogue.empty()) options.assignments.push_back("levels.catalogue=" + catalogue);

    std::string error;
    auto app = tartlet::App::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "tartlet: %s\n", error.c_str());
        return 1;
    }
    return app->Run();
}

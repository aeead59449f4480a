// The game. TODO: start the app once the engine's window and scenes exist.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"Tartlet, a match-3 game"};
    CLI11_PARSE(cli, argc, argv);
    return 0;
}

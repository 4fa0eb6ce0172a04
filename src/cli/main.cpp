// Entry point of quadcards-cli.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
    // The stamp and the system's error texts follow the user's locale; numbers never do.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    std::vector<std::string> args(argv + 1, argv + argc);
    return quad::RunCli(args, std::cout, std::cerr);
}

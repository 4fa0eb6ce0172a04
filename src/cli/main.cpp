// Entry point of quadcards-cli.
#include <clocale>
#include <string>
#include <vector>

#include "cli/checked_output.h"

int main(int argc, char** argv) {
    // The stamp and the system's reasons follow the user's locale; numbers never do.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    return quad::CliMain(std::vector<std::string>(argv + 1, argv + argc));
}

// Running the command-line tool in the test process, its output and errors collected.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace quad::test {

struct ToolResult {
    int code;
    std::string out;
    std::string err;
};

inline ToolResult RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace quad::test

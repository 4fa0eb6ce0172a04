// The command-line tool: options, the run, and where its two texts go.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quad {

// Runs the tool on args (without the program name); returns the exit code: 0 success,
// 1 a failure while writing, 2 bad input.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "(" date " " time ")" in the user's locale formats.
std::string LocalStamp();

}  // namespace quad

// The one reader of a small file a person names: whole, bounded, and never waiting on what is no
// file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quad {

// What a file may be besides a regular one.
enum class ReadablePipes { Refused, Read };

// Why ReadSmallFile gave no text.
struct SmallFileProblem {
    enum class Kind { None, System, Folder, NotRegular, TooLarge };
    Kind kind = Kind::None;
    // The system's error number, for Kind::System.
    int error = 0;
};

// The whole of the file at path when it is a regular file (or, with ReadablePipes::Read, a pipe)
// of at most mostBytes; a file that grows past them while it is read is refused all the same.
// Where pipes are refused the file is opened without waiting, so that a pipe in its place
// cannot hold the caller up.
std::optional<std::string> ReadSmallFile(const std::string& path, size_t mostBytes, ReadablePipes pipes,
                                         SmallFileProblem& problem);

}  // namespace quad

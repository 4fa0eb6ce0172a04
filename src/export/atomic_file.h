// Writing a whole file safely: a temporary file beside it, then a rename.
#pragma once

#include <string>

namespace quad {

// Writes content to path so that a reader sees either the old file or the whole new one,
// never a part. On failure returns false, leaves any existing file unchanged, removes the
// temporary file and puts the system's reason into error.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error);

// Whether a file could be created in the folder of path (checked before long work starts).
bool CanWriteBeside(const std::string& path, std::string& error);

}  // namespace quad

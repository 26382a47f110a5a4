#pragma once
// Reads a whole file with the C library: the standard file streams would bring the locale machinery into
// the web download for this alone.
#include <optional>
#include <string>

namespace lumette {

// The file's bytes; nullopt when it cannot be opened, or when a read fails (then readFailed, if given, is
// set: the file is there but damaged or unreadable).
std::optional<std::string> ReadFileBytes(const std::string& path, bool* readFailed = nullptr);

}  // namespace lumette

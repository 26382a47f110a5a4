/*
 * Loads a file in binary chunks of 16384 bytes into one string.
 */
#include "engine/core/FileRead.h"

#include <cstdio>

namespace lumette {

std::optional<std::string> ReadFileBytes(const std::string& path, bool* readFailed) {
    if (readFailed) *readFailed = false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    // A zero from fread means either the end or an error; ferror tells which, and must be asked
    // before fclose.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        if (readFailed) *readFailed = true;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace lumette

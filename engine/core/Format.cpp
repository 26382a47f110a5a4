/*
 * Scans the pattern once from left to right, copying characters and replacing valid placeholders.
 */
#include "engine/core/Format.h"

namespace lumette::detail {

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                bool digits = !inner.empty();
                for (char d : inner) {
                    if (d < '0' || d > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                // With two arguments "{1}" is replaced, but "{2}" is out of range: its brace is
                // copied and the scan goes on at the "2".
                if (digits && index < args.size()) {
                    out += args[index];
                    // Stops on the closing brace, which ++i then passes; inserted text is not
                    // scanned again.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace lumette::detail

#include "platform/web/WavLength.h"

#include <cstdint>

namespace lumette::web {

namespace {
uint32_t U32(std::string_view b, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
}  // namespace

std::optional<float> WavSeconds(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    // Walk the chunks with every length checked against what is really there.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            byteRate = U32(bytes, body + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            uint64_t present = bytes.size() - body;  // a stream cut short plays what it has
            return static_cast<float>(static_cast<double>(size < present ? size : present) / byteRate);
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace lumette::web

#pragma once
// FNV-1a over the bytes of plain values (no padding in them): a cheap digest of what a picture shows.
#include <cstddef>
#include <cstdint>

namespace lumette::render {

struct Digest {
    uint64_t value = 14695981039346656037ull;
    template <class T>
    void Add(const T& v) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
};

}  // namespace lumette::render

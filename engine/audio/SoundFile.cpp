/*
 * Turns Ogg Vorbis bytes into interleaved 16-bit samples held in memory. Loading from a path reads
 * the whole file, hands the bytes to the in-memory decoder and logs a warning for whichever step
 * failed.
 */
#include "engine/audio/SoundFile.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/FileRead.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace lumette {

std::optional<DecodedSound> DecodeOgg(std::string_view bytes) {
    // The decoder takes the length as an int, so a larger buffer is refused before the cast below
    // could wrap.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &output);
    DecodedSound sound;
    if (frames > 0 && output && channels > 0 && rate > 0) {
        sound.rate = rate;
        sound.channels = channels;
        sound.samples.assign(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    }
    // The decoder allocates this buffer with malloc and leaves it to the caller; freeing null
    // after a failed decode does nothing.
    std::free(output);
    if (sound.samples.empty()) return std::nullopt;
    return sound;
}

std::optional<DecodedSound> LoadSoundFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Warning(fmt("Sound {0} cannot be read", path));
        return std::nullopt;
    }
    auto sound = DecodeOgg(*bytes);
    if (!sound) Log::Warning(fmt("Sound {0} is not a readable Ogg Vorbis file", path));
    return sound;
}

}  // namespace lumette

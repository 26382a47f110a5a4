#pragma once
// The game's sounds are small Ogg Vorbis files (a tenth of their PCM size, which matters most for the
// web download); both platforms decode them once, when the audio opens, with this.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumette {

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved, channels per frame

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    float seconds() const { return rate > 0 ? static_cast<float>(frames()) / static_cast<float>(rate) : 0; }
};

// The extension of the sound files in content/sounds.
inline constexpr const char* kSoundExtension = ".ogg";

// The samples of an Ogg Vorbis stream; none if the bytes are not one, are cut short before any sound, or
// hold no samples.
std::optional<DecodedSound> DecodeOgg(std::string_view bytes);

// Reads and decodes a sound file; none (and a warning naming the file) when it cannot.
std::optional<DecodedSound> LoadSoundFile(const std::string& path);

}  // namespace lumette

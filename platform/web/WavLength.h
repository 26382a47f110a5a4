#pragma once
// A WAV file's playing time from its header, so the audio model knows when a source's clip ends before
// the browser has decoded it.
#include <optional>
#include <string_view>

namespace lumette::web {

// Seconds of sound in a RIFF/WAVE file; none if the header is broken or truncated.
std::optional<float> WavSeconds(std::string_view bytes);

}  // namespace lumette::web

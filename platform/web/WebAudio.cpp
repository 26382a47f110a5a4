/*
 * Loads a folder of sound files into the page's audio context, then on each pump carries the audio
 * model's requests to JavaScript and the ended sources back. Clips are known to both sides by name
 * and sources by number. Until Open succeeds, Pump and SetPaused send nothing to JavaScript.
 */
#include "platform/web/WebAudio.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

extern "C" {
int lumette_audio_open();
void lumette_audio_load(const char* name, const int16_t* samples, int frames, int channels, int rate);
void lumette_audio_one_shot(const char* name, float volume, float pitch);
int lumette_audio_play(double sourceId, const char* name, float volume, float pitch, int loop);
void lumette_audio_stop(double sourceId);
void lumette_audio_update(double sourceId, float volume, float pitch);
double lumette_audio_take_finished();
void lumette_audio_pause(int paused);
}

namespace lumette::web {

bool WebAudio::Open(const std::string& soundFolder) {
    if (!lumette_audio_open()) {
        Log::Warning("Audio: this browser has no Web Audio; the game runs silent");
        return false;
    }
    // Set before the loading, so an unreadable folder or a file that fails to decode costs only
    // those clips: Open still returns true.
    open_ = true;
    std::error_code ec;
    // Decoded here rather than by the browser, so every browser plays the same files (not all of them
    // decode Ogg Vorbis themselves).
    for (const auto& entry : std::filesystem::directory_iterator(soundFolder, ec)) {
        const auto& path = entry.path();
        if (path.extension() != kSoundExtension) continue;
        auto sound = LoadSoundFile(path.string());
        if (!sound) continue;
        // The file name without its extension becomes the clip's name, and requests must use that
        // name.
        std::string id = path.stem().string();
        lengths_.emplace_back(id, sound->seconds());
        lumette_audio_load(id.c_str(), sound->samples.data(), static_cast<int>(sound->frames()),
                           sound->channels, sound->rate);
    }
    if (ec)
        Log::Warning(fmt("Audio: the sound folder {0} could not be read ({1})", soundFolder, ec.message()));
    return true;
}

void WebAudio::Pump(AudioSystem& audio) {
    // Taken before the open check, so a silent game takes its requests too and drops them.
    auto requests = audio.TakeRequests();
    if (!open_) return;
    if (!lengthsTold_) {
        for (const auto& [clip, seconds] : lengths_) audio.SetClipLength(clip, seconds);
        lengthsTold_ = true;
    }
    for (const auto& r : requests) {
        // JavaScript numbers are doubles, which hold whole ids exactly up to 2^53.
        const double id = static_cast<double>(r.sourceId);
        switch (r.kind) {
            case AudioRequest::Kind::oneShot:
                lumette_audio_one_shot(r.clip.c_str(), r.volume, r.pitch);
                break;
            case AudioRequest::Kind::play:
                lumette_audio_play(id, r.clip.c_str(), r.volume, r.pitch, r.loop ? 1 : 0);
                break;
            case AudioRequest::Kind::stop:
                lumette_audio_stop(id);
                break;
            case AudioRequest::Kind::update:
                lumette_audio_update(id, r.volume, r.pitch);
                break;
        }
    }
    // Ended sources come one at a time until a negative number says none is left, so source 0 is
    // still reported.
    for (double id; (id = lumette_audio_take_finished()) >= 0;)
        audio.NotifyFinished(static_cast<uint64_t>(id));
}

void WebAudio::SetPaused(bool paused) {
    if (open_) lumette_audio_pause(paused ? 1 : 0);
}

}  // namespace lumette::web

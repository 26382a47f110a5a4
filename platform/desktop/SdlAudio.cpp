/*
 * Mixes clips in software and feeds them to an SDL audio device. Open starts the device and fills
 * mixer_ from the folder's sound files, SDL's audio thread calls Callback for each buffer, and
 * Pump carries requests to the mixer and finished sources back. The two threads share mixer_, so
 * Pump holds the device lock while it uses it, and Open fills it before playback starts. A
 * non-zero device_ stands for both an open device and a started audio subsystem.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::desktop {

namespace {
// Holds the device lock for a scope, so the mixer never changes under the audio thread.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) {
        if (d_) SDL_LockAudioDevice(d_);
    }
    ~DeviceLock() {
        if (d_) SDL_UnlockAudioDevice(d_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID d_;
};
}  // namespace

SdlAudio::~SdlAudio() {
    Close();
}

AudioClip SdlAudio::LoadClip(const std::string& path, int rate) {
    AudioClip clip;
    auto sound = LoadSoundFile(path);
    if (!sound) return clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->rate, AUDIO_F32SYS,
                          2, rate) < 0) {
        Log::Warning(fmt("Sound {0} has a format that cannot be played: {1}", path, SDL_GetError()));
        return clip;
    }
    const size_t length = sound->samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer has room for len_mult times the source, while cvt.len
    // stays the source size in bytes.
    std::vector<uint8_t> work(length * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), sound->samples.data(), length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(fmt("Sound {0} could not be converted: {1}", path, SDL_GetError()));
        return clip;
    }
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    // Rounded down to whole stereo frames: 30 bytes hold 7 floats, of which 6 are kept.
    clip.samples.resize(bytes / sizeof(float) / 2 * 2);
    std::memcpy(clip.samples.data(), work.data(), clip.samples.size() * sizeof(float));
    return clip;
}

bool SdlAudio::Open(const std::string& audioFolder) {
    Close();
    folder_ = audioFolder;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt("No sound: {0}", SDL_GetError()));
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from what was asked, so the callback can count on float stereo.
    // Clips are converted to the rate the device really got.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Log::Warning(fmt("No sound: {0}", SDL_GetError()));
        // Close returns early without a device, so the subsystem is given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = have.freq;
    std::error_code ec;
    if (std::filesystem::is_directory(folder_, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
            if (entry.path().extension() != kSoundExtension) continue;
            auto clip = std::make_shared<AudioClip>(LoadClip(entry.path().string(), rate_));
            // LoadClip returns an empty clip on failure; such a clip gets neither a length nor a
            // place in the mixer.
            if (clip->frames() == 0) continue;
            lengths_.emplace_back(entry.path().stem().string(),
                                  static_cast<float>(clip->frames()) / static_cast<float>(rate_));
            mixer_.AddClip(entry.path().stem().string(), clip);
        }
    }
    // SDL opens a device paused; starting it only now keeps the callback away while clips are
    // added.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Close() {
    if (!device_) return;
    // Closing the device ends the callbacks, which reach this object through userdata, so it must
    // happen before the object is destroyed.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    std::memset(stream, 0, static_cast<size_t>(length));
    // A stereo float frame is 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
}

void SdlAudio::Pump(AudioSystem& audio) {
    // Taken before the device check, so a silent run takes its requests too and drops them.
    auto requests = audio.TakeRequests();
    if (!device_) return;
    for (const auto& [clip, seconds] : lengths_) audio.SetClipLength(clip, seconds);
    lengths_.clear();
    std::vector<uint64_t> finished;
    {
        DeviceLock lock(device_);
        for (const auto& r : requests) {
            // Stop and update act on a source id, so they go through without a clip check.
            bool known = r.kind == AudioRequest::Kind::stop || r.kind == AudioRequest::Kind::update ||
                         mixer_.HasClip(r.clip);
            if (!known) {
                // The insert succeeds once per clip, so a missing sound asked for again and again
                // logs one warning.
                if (missing_.insert(r.clip).second)
                    Log::Warning(
                        fmt("Sound {0} is missing: no {1}/{0}{2}", r.clip, folder_, kSoundExtension));
                continue;
            }
            switch (r.kind) {
                case AudioRequest::Kind::oneShot:
                    mixer_.PlayOneShot(r.clip, r.volume, r.pitch, r.sourceId);
                    break;
                case AudioRequest::Kind::play:
                    mixer_.Play(r.sourceId, r.clip, r.volume, r.pitch, r.loop);
                    break;
                case AudioRequest::Kind::stop:
                    mixer_.Stop(r.sourceId);
                    break;
                case AudioRequest::Kind::update:
                    mixer_.Update(r.sourceId, r.volume, r.pitch);
                    break;
            }
        }
        finished = mixer_.TakeFinished();
    }
    // Told after the lock is released, so the audio thread does not wait while the audio model
    // handles it.
    for (uint64_t id : finished) audio.NotifyFinished(id);
}

}  // namespace lumette::desktop

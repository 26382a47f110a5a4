/*
 * Keeps a library of clips and mixes the playing voices into a stereo buffer. Play and PlayOneShot
 * both go through Start, which finds the clip and enforces the voice limit. Mix advances the
 * voices, notes which sources' own clips ended, drops the ended voices and bends the sum into the
 * range -1 to 1. TakeFinished then hands over the noted sources.
 */
#include "platform/desktop/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace lumette::desktop {

void AudioMixer::AddClip(const std::string& id, std::shared_ptr<const AudioClip> clip) {
    // Mix divides by and indexes with the clip's length, so an empty clip must not get in.
    // Replacing an id leaves voices on the old clip playing, since they share its ownership.
    if (clip && clip->frames() > 0) clips_[id] = std::move(clip);
}

bool AudioMixer::Start(Voice voice) {
    if (voices_.size() >= kMaxVoices) {
        // The oldest one-shot makes room; sources' own clips (music, loops) are kept.
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sourceClip; });
        if (oldest == voices_.end()) return false;
        // New voices go to the back and erasing keeps the order, so the first one-shot found is
        // the one started earliest.
        voices_.erase(oldest);
    }
    voices_.push_back(std::move(voice));
    return true;
}

bool AudioMixer::Start(const std::string& clip, float volume, float pitch, uint64_t sourceId, bool sourceClip,
                       bool loop) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return false;
    Voice v;
    v.clip = it->second;
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.sourceId = sourceId;
    v.sourceClip = sourceClip;
    return Start(std::move(v));
}

bool AudioMixer::PlayOneShot(const std::string& clip, float volume, float pitch, uint64_t sourceId) {
    return Start(clip, volume, pitch, sourceId, false, false);
}

bool AudioMixer::Play(uint64_t sourceId, const std::string& clip, float volume, float pitch, bool loop) {
    // Stopping first leaves a source with at most one clip of its own. It happens before the
    // lookup, so an unknown clip still silences the source.
    Stop(sourceId);
    return Start(clip, volume, pitch, sourceId, true, loop);
}

void AudioMixer::Stop(uint64_t sourceId) {
    // One-shots played on the source carry on, and a clip stopped here is not reported by
    // TakeFinished.
    std::erase_if(voices_, [&](const Voice& v) { return v.sourceClip && v.sourceId == sourceId; });
}

void AudioMixer::Update(uint64_t sourceId, float volume, float pitch) {
    for (auto& v : voices_)
        if (v.sourceClip && v.sourceId == sourceId) {
            v.volume = volume;
            v.pitch = pitch;
        }
}

void AudioMixer::StopAll() {
    voices_.clear();
}

void AudioMixer::Mix(float* out, size_t frames) {
    for (auto& v : voices_) {
        const auto& s = v.clip->samples;
        const double length = static_cast<double>(v.clip->frames());
        // A negative pitch plays backwards, as the engine allows.
        const double step = v.pitch == 0 ? 0 : static_cast<double>(v.pitch);
        if (step < 0 && v.position == 0) v.position = length - 1;
        for (size_t f = 0; f < frames; ++f) {
            if (v.position < 0 || v.position >= length) {
                // The position stays out of range, which is how the passes below recognise an
                // ended voice.
                if (!v.loop) break;
                v.position = std::fmod(v.position + length, length);
            }
            auto i = static_cast<size_t>(v.position);
            // The last frame blends into the first one in a loop, and into itself otherwise. In a
            // 10-frame loop, position 9.25 mixes three quarters of frame 9 with a quarter of frame
            // 0.
            size_t j = i + 1 < v.clip->frames() ? i + 1 : (v.loop ? 0 : i);
            float t = static_cast<float>(v.position - static_cast<double>(i));
            out[f * 2] += (s[i * 2] + (s[j * 2] - s[i * 2]) * t) * v.volume;
            out[f * 2 + 1] += (s[i * 2 + 1] + (s[j * 2 + 1] - s[i * 2 + 1]) * t) * v.volume;
            // Pitch 2 moves two clip frames per output frame, so the clip lasts half as long.
            // Pitch 0 holds its position, and such a voice ends only when stopped or replaced.
            v.position += step;
        }
    }
    for (const auto& v : voices_) {
        bool done = !v.loop && (v.position < 0 || v.position >= static_cast<double>(v.clip->frames()));
        // Has to be noted before the voices are erased below, as the source id goes with the
        // voice.
        if (done && v.sourceClip) finished_.push_back(v.sourceId);
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && (v.position < 0 || v.position >= static_cast<double>(v.clip->frames()));
    });
    // Many loud sounds at once bend softly instead of clipping hard.
    for (size_t k = 0; k < frames * 2; ++k) out[k] = std::tanh(out[k]);
}

std::vector<uint64_t> AudioMixer::TakeFinished() {
    std::vector<uint64_t> out;
    // The swap leaves finished_ empty, so each end is reported once.
    out.swap(finished_);
    return out;
}

}  // namespace lumette::desktop

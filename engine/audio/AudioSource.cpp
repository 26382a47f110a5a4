/*
 * Turns a source's settings into requests for AudioSystem and tracks whether its clip is still
 * playing. Play records the volume and pitch it sent; Tick, called at the end of the frame,
 * compares them with the current values and sends an update only on a difference. A clip ends
 * through Stop, through Tick when its length is known, or through Finished.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(AudioSource);

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    // Both factors are clamped before multiplying, so the result stays within 0 to 1: 0.5 on the
    // source and 0.5 on the master give 0.25.
    return AudioSystem::SafeVolume(volume) *
           AudioSystem::SafeVolume(world().System<AudioSystem>().masterVolume);
}

void AudioSource::Play() {
    auto& audio = world().System<AudioSystem>();
    AudioRequest r;
    r.kind = AudioRequest::Kind::play;
    r.sourceId = InstanceId();
    r.clip = clip;
    r.volume = EffectiveVolume();
    r.pitch = AudioSystem::SafePitch(pitch);
    r.loop = loop;
    audio.Request(r, name());
    if (clip.empty()) return;  // refused and logged
    playing_ = true;
    playedFor_ = 0;
    sentVolume_ = r.volume;
    sentPitch_ = r.pitch;
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    AudioRequest r;
    r.kind = AudioRequest::Kind::stop;
    r.sourceId = InstanceId();
    r.clip = clip;
    world().System<AudioSystem>().Request(r, name());
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    AudioRequest r;
    r.kind = AudioRequest::Kind::oneShot;
    r.sourceId = InstanceId();
    r.clip = oneShotClip;
    r.volume = EffectiveVolume() * AudioSystem::SafeVolume(volumeScale);
    r.pitch = AudioSystem::SafePitch(pitch);
    world().System<AudioSystem>().Request(r, name());
}

void AudioSource::Finished() {
    playing_ = false;
}

void AudioSource::Tick(float realDeltaTime) {
    if (!playing_) return;
    auto& audio = world().System<AudioSystem>();
    float p = AudioSystem::SafePitch(pitch);
    if (!loop) {
        float length = audio.ClipLength(clip);
        // Pitch scales how fast the clip is used up, and a negative pitch counts by its size. A
        // clip of 3 seconds at pitch 1.5 ends after 2 seconds of real time.
        playedFor_ += std::max(0.0f, realDeltaTime) * std::abs(p);
        // An unknown length is -1, so the clip then counts as playing until Finished or Stop.
        if (length >= 0 && playedFor_ >= length) {
            playing_ = false;
            return;
        }
    }
    float v = EffectiveVolume();
    if (v != sentVolume_ || p != sentPitch_) {
        AudioRequest r;
        r.kind = AudioRequest::Kind::update;
        r.sourceId = InstanceId();
        r.clip = clip;
        r.volume = v;
        r.pitch = p;
        r.loop = loop;
        audio.Request(r, name());
        sentVolume_ = v;
        sentPitch_ = p;
    }
}

void AudioSource::OnEnable() {
    world().System<AudioSystem>().Add(this);
    // OnDisable stops the clip, so this plays again on every enable, not just the first.
    if (playOnAwake && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    world().System<AudioSystem>().Remove(this);
}

}  // namespace lumette

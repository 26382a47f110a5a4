#pragma once
// A sound emitter on an object: one clip at a time (Play, Stop, isPlaying), plus one-shots that overlap it.
// Disabling or destroying the source stops its clip. Volume and pitch changes while playing reach the
// platform at the end of the frame.
#include <string>

#include "engine/core/Component.h"

namespace lumette {

class AudioSource : public Component {
    LUMETTE_COMPONENT(AudioSource)
public:
    std::string clip;  // clip id, as the platform knows it
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays when enabled
    bool mute = false;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("mute", mute);
    }

    void Play();  // restarts when already playing
    void Stop();
    bool isPlaying() const { return playing_; }
    // Plays another clip once on this source at volume × volumeScale, overlapping its own clip.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

    // The rig's end-of-frame step: ends a clip of known length, reports volume and pitch changes.
    void Tick(float realDeltaTime);
    void Finished();

private:
    float EffectiveVolume() const;
    float playedFor_ = 0;
    float sentVolume_ = -1;
    float sentPitch_ = 0;
    bool playing_ = false;
};

}  // namespace lumette

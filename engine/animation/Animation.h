#pragma once
// Legacy one-shot clips by name: Play("money_added_legacy") runs a clip for its authored duration.
// Only one clip plays at a time; playing another (or the same one) starts it from the beginning.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lumette {

struct AnimationClipInfo {
    std::string name;
    float duration = 1;  // seconds at speed 1
    bool loop = false;
    std::string endEvent;  // sent once when the clip ends (each cycle when looping), as an animator's

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("loop", loop);
        v("endEvent", endEvent);
    }
};

class Animation : public Component {
    LUMETTE_COMPONENT(Animation)
public:
    std::vector<AnimationClipInfo> clips;
    std::string defaultClip;         // empty: the first clip
    bool playAutomatically = false;  // plays the default clip when enabled
    float speed = 1;
    bool unscaledTime = false;

    template <class V>
    void Fields(V& v) {
        v("clips", clips);
        v("defaultClip", defaultClip);
        v("playAutomatically", playAutomatically);
        v("speed", speed);
        v("unscaledTime", unscaledTime);
    }

    bool Play();  // the default clip
    // False (logged) when there is no clip of that name.
    bool Play(const std::string& clipName);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clipName) const { return playing_ && current_ == clipName; }
    bool HasClip(const std::string& clipName) const { return FindClip(clipName) != nullptr; }
    // Seconds at speed 1, or -1 for an unknown clip.
    float ClipLength(const std::string& clipName) const;
    const std::string& currentClip() const { return current_; }  // the playing or last played clip
    float normalizedTime() const;

    Callback<const std::string&> clipEnded;  // clip name

    void Tick(float deltaTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationClipInfo* FindClip(const std::string& clipName) const;
    void Note(const std::string& text);

    std::string current_;
    float time_ = 0;
    int cyclesReported_ = 0;
    bool playing_ = false;
};

}  // namespace lumette

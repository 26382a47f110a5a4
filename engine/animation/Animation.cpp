/*
 * Plays one named clip at a time by counting time against its authored duration; no pose is
 * computed here. Play selects a clip and resets the count, and Tick advances it and detects the
 * end. Tick then tells the clipEnded listeners first and sends the clip's end event second. The
 * component is registered with the world's AnimationSystem only while enabled, and that system's
 * log also receives the notes on plays, stops and events.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(Animation);

// The first of several clips with the same name wins. The pointer leads into clips, so it must not
// be kept across a change to that list.
const AnimationClipInfo* Animation::FindClip(const std::string& clipName) const {
    for (auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

float Animation::ClipLength(const std::string& clipName) const {
    const AnimationClipInfo* c = FindClip(clipName);
    return c ? c->duration : -1.0f;
}

bool Animation::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    if (clips.empty()) {
        Log::Warning(fmt("Animation {0}: no clips to play", name()));
        return false;
    }
    return Play(clips.front().name);
}

// The name is checked before any state changes, so an unknown one leaves the current clip running.
bool Animation::Play(const std::string& clipName) {
    if (!FindClip(clipName)) {
        Log::Warning(fmt("Animation {0}: no clip named \"{1}\"", name(), clipName));
        return false;
    }
    current_ = clipName;
    time_ = 0;
    cyclesReported_ = 0;
    playing_ = true;
    Note("play " + clipName);
    return true;
}

void Animation::Stop() {
    if (!playing_) return;
    playing_ = false;
    Note("stop " + current_);
}

// A loop's value keeps growing, 2.5 after 2.5 s of a 1 s clip, while a one-shot stops at 1. A clip
// without length reads 0 while playing and 1 afterwards.
float Animation::normalizedTime() const {
    const AnimationClipInfo* c = FindClip(current_);
    if (!c) return 0;
    if (c->duration <= 0) return playing_ ? 0.0f : 1.0f;
    float n = time_ / c->duration;
    return c->loop ? n : std::min(n, 1.0f);
}

void Animation::Tick(float deltaTime) {
    if (!playing_) return;
    const AnimationClipInfo* c = FindClip(current_);
    if (!c) {
        playing_ = false;
        return;
    }
    // A negative step, or a negative or non-finite speed, counts as zero, so time can't run
    // backwards.
    time_ += std::max(0.0f, deltaTime) * std::max(0.0f, std::isfinite(speed) ? speed : 0.0f);
    bool ended = false;
    if (c->loop && c->duration > 0) {
        // The tolerance counts a cycle that rounding left just short: 1.99995 s of a 1 s clip is
        // two cycles. A long step reports once however many cycles it crosses: going from 0.5 to
        // 3.2 sets cyclesReported_ to 3 with one end.
        int cycles = static_cast<int>(std::floor(time_ / c->duration + 1e-4f));
        ended = cycles > cyclesReported_;
        if (ended) cyclesReported_ = cycles;
    } else if (c->duration <= 0 || time_ + 1e-4f * c->duration >= c->duration) {
        ended = true;
        playing_ = false;
    }
    if (!ended) return;
    // A listener may destroy this component, replace its clips or play another one. The names are
    // therefore copied first, and self is checked again before members are used.
    Ref<Animation> self(this);
    std::string clipName = c->name;
    std::string eventName = c->endEvent;
    clipEnded.Invoke(clipName);
    if (!self || eventName.empty()) return;
    Note("event " + eventName);
    if (AnimationEvents::Send(gameObject(), eventName) == 0 && self)
        Log::Warning(fmt("Animation {0}: nothing received the event \"{1}\" of clip \"{2}\"", name(),
                         eventName, clipName));
}

void Animation::Note(const std::string& text) {
    int frame = World::CurrentOrNull() ? World::Current().time().frameCount : 0;
    world().System<AnimationSystem>().log().Add(frame, name(), text);
}

void Animation::OnEnable() {
    world().System<AnimationSystem>().Add(this);
    // A clip that is already playing is not restarted.
    if (playAutomatically && !playing_) Play();
}

void Animation::OnDisable() {
    world().System<AnimationSystem>().Remove(this);
    // Disabling the object stops its clip: enabled again, it stands still until something plays it anew.
    playing_ = false;
}

}  // namespace lumette

/*
 * Collects sound requests from sources and direct callers into a bounded queue, which TakeRequests
 * hands over and empties. Requests other than updates are also written to a bounded text log that
 * LogTexts and PlayCount read. Information comes back through SetClipLength and NotifyFinished,
 * which let sources learn when their clips end. EndFrame ticks the sources, and their volume and
 * pitch updates join the same queue.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

void AudioSystem::Add(AudioSource* s) {
    sources_.Add(s);
}
void AudioSystem::Remove(AudioSource* s) {
    sources_.Remove(s);
}

namespace {
std::string Number(float v) {
    return fmt("{0}", v);
}
}  // namespace

float AudioSystem::SafeVolume(float v) {
    // NaN would slip through the comparisons below, so values that are not finite become full
    // volume first.
    if (!std::isfinite(v)) return 1;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

float AudioSystem::SafePitch(float p) {
    if (!std::isfinite(p)) return 1;
    // Negative pitch is allowed, down to -3; a pitch of 5 becomes 3.
    return p < -3 ? -3 : (p > 3 ? 3 : p);
}

void AudioSystem::PlayOneShot(const std::string& clip, float volume, float pitch) {
    AudioRequest r;
    r.kind = AudioRequest::Kind::oneShot;
    r.clip = clip;
    r.volume = SafeVolume(volume) * SafeVolume(masterVolume);
    r.pitch = SafePitch(pitch);
    Request(r, {});
}

void AudioSystem::Request(const AudioRequest& r, const std::string& sourceName) {
    // Only requests that start a sound need a clip; stop and update pass without one.
    if ((r.kind == AudioRequest::Kind::oneShot || r.kind == AudioRequest::Kind::play) && r.clip.empty()) {
        Log::Warning(sourceName.empty() ? std::string("Audio: a sound without a clip was not played")
                                        : fmt("Audio {0}: no clip to play", sourceName));
        return;
    }
    // Nobody is draining (a headless run without audio): keep the newest requests only.
    if (requests_.size() >= kMaxRequests) requests_.erase(requests_.begin());
    requests_.push_back(r);
    switch (r.kind) {
        case AudioRequest::Kind::oneShot:
            Note(sourceName, "one-shot " + r.clip + " " + Number(r.volume) + " " + Number(r.pitch));
            break;
        case AudioRequest::Kind::play:
            Note(sourceName,
                 "play " + r.clip + " " + Number(r.volume) + " " + Number(r.pitch) + (r.loop ? " loop" : ""));
            break;
        case AudioRequest::Kind::stop:
            Note(sourceName, "stop " + r.clip);
            break;
        case AudioRequest::Kind::update:
            break;  // volume fades would flood the log
    }
}

void AudioSystem::SetClipLength(const std::string& clip, float seconds) {
    // Refusing negative lengths keeps -1 free to mean "unknown" in ClipLength.
    if (std::isfinite(seconds) && seconds >= 0) clipLengths_[clip] = seconds;
}

float AudioSystem::ClipLength(const std::string& clip) const {
    auto it = clipLengths_.find(clip);
    return it == clipLengths_.end() ? -1.0f : it->second;
}

void AudioSystem::NotifyFinished(uint64_t sourceId) {
    sources_.ForEach([&](AudioSource& s) {
        if (s.InstanceId() == sourceId) s.Finished();
    });
}

std::vector<AudioRequest> AudioSystem::TakeRequests() {
    std::vector<AudioRequest> out = std::move(requests_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    requests_.clear();
    return out;
}

std::vector<std::string> AudioSystem::LogTexts() const {
    std::vector<std::string> out;
    for (auto& e : log_) out.push_back(e.source.empty() ? e.text : e.source + ": " + e.text);
    return out;
}

int AudioSystem::PlayCount(const std::string& clip) const {
    int n = 0;
    // Matches the start of the texts written by Request, so both formats must change together. The
    // space after the clip keeps "step" from counting "step2". Entries already dropped from the
    // log are not counted.
    for (auto& e : log_)
        if (e.text.rfind("one-shot " + clip + " ", 0) == 0 || e.text.rfind("play " + clip + " ", 0) == 0) ++n;
    return n;
}

void AudioSystem::Note(const std::string& source, std::string text) {
    if (log_.size() >= kMaxLog) log_.pop_front();
    log_.push_back({world_.time().frameCount, source, std::move(text)});
}

void AudioSystem::EndFrame() {
    // Real time, because a changed time scale must not alter when a clip is judged to have ended.
    float dt = world_.time().unscaledDeltaTime;
    sources_.ForEach([dt](AudioSource& s) { s.Tick(dt); });
}

}  // namespace lumette

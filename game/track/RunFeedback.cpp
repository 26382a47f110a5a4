/*
 * Funnels every kind of feedback through Emit, which records it and then passes it to the sink if
 * one is set. The sink and the record are process-wide and outlast a run unless reset.
 */
#include "game/track/RunFeedback.h"

namespace lumette {

namespace {
RunFeedback::Sink& SinkSlot() {
    static RunFeedback::Sink sink;
    return sink;
}
std::vector<RunFeedback::Shown>& RecentSlot() {
    static std::vector<RunFeedback::Shown> recent;
    return recent;
}
constexpr size_t kRecentLimit = 64;
}  // namespace

void RunFeedback::Emit(Shown s) {
    auto& recent = RecentSlot();
    // At 64 entries the oldest goes first, so the list never grows past the limit.
    if (recent.size() >= kRecentLimit) recent.erase(recent.begin());
    recent.push_back(s);
    if (SinkSlot()) SinkSlot()(recent.back());
}

void RunFeedback::Effect(const std::string& name, const Vec3& position) {
    Emit({"effect", name, position});
}
void RunFeedback::Sound(const std::string& name, float volume) {
    // A sound has no place, so its volume travels in x.
    Emit({"sound", name, Vec3(volume, 0, 0)});
}
void RunFeedback::Bubble(const std::string& text, const Vec3& screenPoint) {
    Emit({"bubble", text, screenPoint});
}
void RunFeedback::Haptic(const std::string& what) {
    Emit({"haptic", what, Vec3(0, 0, 0)});
}
void RunFeedback::SetSink(Sink sink) {
    SinkSlot() = std::move(sink);
}
const std::vector<RunFeedback::Shown>& RunFeedback::Recent() {
    return RecentSlot();
}
void RunFeedback::ClearRecent() {
    RecentSlot().clear();
}

}  // namespace lumette

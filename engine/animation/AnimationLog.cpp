/*
 * Keeps the latest animation notes in a bounded queue and lists or counts them as text.
 */
#include "engine/animation/AnimationLog.h"

namespace lumette {

void AnimationLog::Add(int frame, const std::string& source, std::string text) {
    // Without this return, a capacity of zero would pop from an empty queue below.
    if (capacity_ == 0) return;
    if (entries_.size() >= capacity_) entries_.pop_front();
    entries_.push_back({frame, source, std::move(text)});
}

std::vector<std::string> AnimationLog::Texts(bool withSource) const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(withSource ? e.source + ": " + e.text : e.text);
    return out;
}

int AnimationLog::Count(const std::string& text) const {
    int n = 0;
    // The text may be given bare or as "source: text"; an entry counts once either way.
    for (auto& e : entries_) n += (e.text == text || e.source + ": " + e.text == text) ? 1 : 0;
    return n;
}

}  // namespace lumette

#pragma once
// What animators and legacy animations were asked to do and did, for tests and the developer panel:
// "trigger open", "reset open", "bool grounded true", "int state 2", "float move_blend 0.5",
// "state open", "event loadingScreenOpenComplete", "play jump", "stop". Bounded: the oldest entries go.
#include <deque>
#include <string>
#include <vector>

namespace lumette {

struct AnimationLogEntry {
    int frame = 0;
    std::string source;  // the object's name (in the world-wide log)
    std::string text;
};

class AnimationLog {
public:
    explicit AnimationLog(size_t capacity = 512) : capacity_(capacity) {}

    void Add(int frame, const std::string& source, std::string text);
    const std::deque<AnimationLogEntry>& entries() const { return entries_; }
    // Texts in order; with sources ("Curtain: trigger open") when asked.
    std::vector<std::string> Texts(bool withSource = false) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    int Count(const std::string& text) const;
    void Clear() { entries_.clear(); }

private:
    size_t capacity_;
    std::deque<AnimationLogEntry> entries_;
};

}  // namespace lumette

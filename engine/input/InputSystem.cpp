#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/RenderWorld.h"

namespace lumette {

namespace {
bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

void InputSystem::Queue(Event e) {
    if (e.hasPosition && !Finite(e.position)) {
        if (e.kind == Kind::move) return;
        e.hasPosition = false;
    }
    // A flood of moves from a stalled frame loop must not grow without bound; begins and ends always
    // get through, so no finger is left held.
    if (queue_.size() >= kMaxQueuedEvents && e.kind == Kind::move) return;
    queue_.push_back(e);
    if (onEvent_) onEvent_(e);
}

void InputSystem::Listen(std::function<void(const Event&)> onEvent, std::function<void(int, int)> onScreen) {
    onEvent_ = std::move(onEvent);
    onScreen_ = std::move(onScreen);
}

void InputSystem::Claim(int fingerId) {
    // Only a finger still down: one already lifted sends no end that would give it back.
    if (const Touch* t = FindTouch(fingerId); t && t->IsHeld()) claimed_.insert(fingerId);
}

void InputSystem::BeginTouch(int fingerId, Vec2 position) {
    Queue({Kind::begin, fingerId, position, true});
}
void InputSystem::MoveTouch(int fingerId, Vec2 position) {
    Queue({Kind::move, fingerId, position, true});
}
void InputSystem::EndTouch(int fingerId, Vec2 position) {
    Queue({Kind::end, fingerId, position, true});
}
void InputSystem::EndTouch(int fingerId) {
    Queue({Kind::end, fingerId, {}, false});
}
void InputSystem::CancelTouch(int fingerId) {
    Queue({Kind::cancel, fingerId, {}, false});
}

void InputSystem::MouseMove(Vec2 position) {
    // Hover moves only matter while the button is down, or is about to be.
    bool down = FindTouch(kMouseFingerId) != nullptr;
    for (auto& e : queue_)
        if (e.fingerId == kMouseFingerId) down = e.kind == Kind::begin || (down && e.kind == Kind::move);
    if (down) MoveTouch(kMouseFingerId, position);
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        if (onScreen_) onScreen_(width, height);
        // One screen for touches, the UI's hit tests and the cameras.
        world_.System<RenderWorld>().SetScreenSize(
            Vec2(static_cast<float>(width), static_cast<float>(height)));
    }
}

Touch* InputSystem::Find(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch& InputSystem::GetTouch(int index) const {
    static const Touch none;
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

void InputSystem::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.IsEnded(); });
    for (auto& t : touches_) {
        t.phase = claimed_.count(t.fingerId) ? TouchPhase::cancelled : TouchPhase::stationary;
        t.deltaPosition = Vec2(0, 0);
    }
    auto pending = std::move(queue_);
    queue_.clear();
    // A finger changes phase at most once a frame: what would hide its "began" (or follow its end) waits
    // for the next frame, with every later event of that finger, so their order is kept.
    std::set<int> deferred;
    auto defer = [&](const Event& e) {
        deferred.insert(e.fingerId);
        queue_.push_back(e);
    };
    for (const Event& e : pending) {
        if (claimed_.count(e.fingerId)) {
            // A claimed finger is the game's again only once it has lifted.
            if (e.kind == Kind::end || e.kind == Kind::cancel) claimed_.erase(e.fingerId);
            continue;
        }
        if (deferred.count(e.fingerId)) {
            queue_.push_back(e);
            continue;
        }
        Touch* t = Find(e.fingerId);
        switch (e.kind) {
            case Kind::begin:
                if (t) {
                    // The platform lost this finger's end: close the old touch now, start anew next frame.
                    if (!t->IsBegan()) t->phase = TouchPhase::ended;
                    defer(e);
                } else if (touches_.size() < kMaxTouches) {
                    Touch n;
                    n.fingerId = e.fingerId;
                    n.position = n.startPosition = e.position;
                    n.phase = TouchPhase::began;
                    touches_.push_back(n);
                }
                break;
            case Kind::move:
                if (!t) break;
                if (e.position != t->position) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    if (!t->IsBegan()) t->phase = TouchPhase::moved;
                }
                break;
            case Kind::end:
            case Kind::cancel:
                if (!t) break;
                if (t->IsBegan()) {
                    defer(e);
                    break;
                }
                if (e.hasPosition && e.position != t->position) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                }
                t->phase = e.kind == Kind::end ? TouchPhase::ended : TouchPhase::cancelled;
                deferred.insert(e.fingerId);
                break;
        }
    }
    if (!touches_.empty()) lastPosition_ = touches_.front().position;
}

bool InputSystem::mouseHeld() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.IsHeld(); });
}

bool InputSystem::mousePressed() const {
    return !touches_.empty() && touches_.front().IsBegan();
}

bool InputSystem::mouseReleased() const {
    return !touches_.empty() && touches_.front().IsEnded() &&
           std::none_of(touches_.begin() + 1, touches_.end(), [](const Touch& t) { return t.IsHeld(); });
}

}  // namespace lumette

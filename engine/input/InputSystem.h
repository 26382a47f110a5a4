#pragma once
// Touches as the game reads them, frame by frame. The platform (or a test, or an input script) reports
// finger events between frames; at the start of each frame they become the frame's touches:
//   - a new finger reads "began" for one frame, then "moved" in frames it moved and "stationary" otherwise;
//   - a lifted finger reads "ended" (or "cancelled") for one frame, then is gone;
//   - a finger that comes down and goes up before a frame has seen it still shows "began" one frame and
//     "ended" the next, so no tap is lost.
// The desktop maps the mouse to one touch (finger kMouseFingerId).
#include <functional>
#include <set>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Touch.h"

namespace lumette {

class InputSystem : public WorldSystem {
public:
    static constexpr int kMouseFingerId = 0;
    static constexpr size_t kMaxTouches = 10;
    static constexpr size_t kMaxQueuedEvents = 1024;

    explicit InputSystem(World& world) : world_(world) {}

    // ---- fed by the platform, applied at the start of the next frame
    void BeginTouch(int fingerId, Vec2 position);
    void MoveTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId);  // at its last position
    void CancelTouch(int fingerId);
    void MouseDown(Vec2 position) { BeginTouch(kMouseFingerId, position); }
    void MouseMove(Vec2 position);  // moves the mouse's touch while the button is down
    void MouseUp(Vec2 position) { EndTouch(kMouseFingerId, position); }
    void SetScreenSize(int width, int height);

    // What the platform reported, as it was queued; a recording of a play listens to these and a replay
    // queues them again with Queue().
    enum class Kind { begin, move, end, cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vec2 position;
        bool hasPosition;
    };
    void Queue(Event e);
    // Takes a finger from the game, as a gesture of the developer's own does once it is made: from the
    // next frame the finger reads "cancelled" for one frame, then is gone, and what is reported of it is
    // dropped until it lifts. A button it holds down is then never clicked by its lifting.
    void Claim(int fingerId);
    bool claimed(int fingerId) const { return claimed_.count(fingerId) > 0; }

    // Hears every event that is queued and every change of screen size; empty stops listening.
    void Listen(std::function<void(const Event&)> onEvent, std::function<void(int, int)> onScreen);

    // ---- read by the game
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range gives a touch with finger -1 that reads as cancelled.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The first touch as a mouse: held, pressed this frame, released this frame, and its position.
    bool mouseHeld() const;
    bool mousePressed() const;
    bool mouseReleased() const;
    Vec2 mousePosition() const { return lastPosition_; }

    void BeginFrame() override;
    int Order() const override { return -1000; }  // before anything reads the frame's touches

private:
    Touch* Find(int fingerId);

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
    std::set<int> claimed_;
    World& world_;
    int width_ = 1080;
    int height_ = 1920;
    Vec2 lastPosition_{0, 0};
    std::function<void(const Event&)> onEvent_;
    std::function<void(int, int)> onScreen_;
};

}  // namespace lumette

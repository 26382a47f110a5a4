#pragma once
// Taps on the UI. A touch that goes down on an interactable button presses it; lifted over the same
// button, it clicks it. Hit order is draw order reversed: higher canvases first, then later siblings and
// children before their parents. The topmost element that takes taps decides: a non-interactable button
// on top swallows the tap. Groups that do not block raycasts, inactive objects and masks are respected.
// Touches that start on the UI are reported by IsPointerOverUI so the game can leave them alone.
#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/World.h"

namespace lumette {

class Button;
class Canvas;
class Graphic;
class ScrollRect;

// One drawn UI element, in draw order, in screen pixels (screen-space canvases only).
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Rect rect;    // its rectangle on screen
    Rect clip;    // the masks' rectangle on screen (the whole screen without one)
    Color color;  // graphic colour × group opacity × button tint
    Canvas* canvas = nullptr;
};

class UIEventSystem final : public WorldSystem {
public:
    explicit UIEventSystem(World& world) : world_(world) {}
    static UIEventSystem& Of(World& world) { return world.System<UIEventSystem>(); }

    // Off: the UI ignores touches (a loading curtain, a transition).
    bool inputEnabled = true;
    float dragThreshold = 24;  // pixels a touch may travel before a press turns into a scroll

    struct Hit {
        Graphic* graphic = nullptr;
        Button* button = nullptr;  // the first button at or above the graphic, interactable or not
        ScrollRect* scroll = nullptr;
        explicit operator bool() const { return graphic != nullptr || button != nullptr; }
    };
    Hit Raycast(Vec2 screen) const;
    bool IsPointerOverUI(Vec2 screen) const { return static_cast<bool>(Raycast(screen)); }

    void PointerDown(int id, Vec2 screen);
    void PointerMove(int id, Vec2 screen);
    // Returns whether the release clicked a button.
    bool PointerUp(int id, Vec2 screen);
    void PointerCancel(int id);
    // A press and release at one point; returns whether a button was clicked.
    bool Tap(Vec2 screen);

    // Root canvases in draw order (lowest sorting order first).
    std::vector<Canvas*> canvases() const;
    void CollectDrawList(std::vector<UIDrawItem>& out) const;
    // World-space root canvases (panels in the scene) and one canvas's graphics, in draw order. For a
    // world-space canvas the rectangles are in canvas units from its lower-left corner.
    std::vector<Canvas*> worldCanvases() const;
    void CollectDrawList(Canvas& canvas, std::vector<UIDrawItem>& out) const;

    void Add(Canvas* c);
    void Remove(Canvas* c);

    // Feeds the frame's touches (InputSystem) to the UI, right after the input system has read them.
    void BeginFrame() override;
    int Order() const override { return -900; }

private:
    struct Press {
        Ref<Button> button;
        Ref<ScrollRect> scroll;
        Vec2 start{0}, last{0};
        bool dragging = false;
    };
    Vec2 screenSize() const;
    float ScaleAt(const ScrollRect& scroll) const;

    World& world_;
    std::vector<Canvas*> canvases_;
    std::map<int, Press> presses_;
};

}  // namespace lumette

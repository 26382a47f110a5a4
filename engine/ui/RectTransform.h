#pragma once
// Layout of a UI element inside its parent's rectangle: anchors, pivot, position and size. It sits beside
// the object's Transform; the Transform's local scale scales the element (and its children) about its
// pivot, while UI layout takes no account of the Transform's position or rotation.
// Canvas space is in canvas units (see Canvas::ScaleFactor) with the origin at the lower left.
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

namespace lumette {

class Canvas;

class RectTransform final : public Component {
    LUMETTE_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // the pivot, from the anchors' reference point
    Vec2 sizeDelta{100, 100};     // size beyond the anchors' span

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // This element's rectangle inside a parent rectangle, before any scale.
    Rect RectIn(const Rect& parent) const;
    // In the root canvas's space for a screen of the given pixel size, scales included.
    Rect CanvasRect(Vec2 screenSize) const;
    // In screen pixels (screen-space canvases).
    Rect ScreenRect(Vec2 screenSize) const;
    // Screen rectangle for the current screen (RenderWorld::screenSize).
    Rect ScreenRect() const;

    // Moves the element so its pivot lands on a screen point.
    void SetScreenPosition(Vec2 screenPoint, Vec2 screenSize);
    void SetScreenPosition(Vec2 screenPoint);
    Vec2 ScreenPosition() const;

    // The root canvas above (or on) this element; null outside any canvas.
    Canvas* rootCanvas() const;
};

// Maps a point of an element's local rect space to the root canvas, through the scales above it.
struct CanvasFrame {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 Apply(Vec2 p) const { return p * scale + offset; }
    Rect Apply(const Rect& r) const {
        Vec2 a = Apply(Vec2(r.x, r.y)), b = Apply(Vec2(r.xMax(), r.yMax()));
        Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// Layout of one object under its parent: its rect (in the parent's frame) and the frame its children use.
struct UILayout {
    Rect rect;          // unscaled, in the parent's local space
    Rect canvasRect;    // in canvas space
    CanvasFrame frame;  // local space of this element's children to canvas space
};
UILayout LayoutChild(const GameObject& child, const UILayout& parent);
// The layout of the root canvas itself for a screen size.
UILayout LayoutRoot(const Canvas& canvas, Vec2 screenSize);

}  // namespace lumette

/*
 * Scrolls by shifting the content's anchoredPosition; no scroll position is stored. Reading
 * measures the content against the viewport and turns the hidden part into a fraction. Drags
 * become a new fraction and go through SetNormalizedPosition, which does the clamping and the
 * notifying.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/content/Registry.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RectTransform.h"

namespace lumette {

bool ScrollRect::Measure(Rect& view, Rect& box) const {
    // On false, view and box are not filled in, so callers must return without using them.
    if (!content) return false;
    Vec2 screen = world().System<RenderWorld>().screenSize();
    const RectTransform* vp = viewport ? viewport.get() : GetComponent<RectTransform>();
    if (!vp) return false;
    // Both rectangles are in canvas space, so their edges can be compared directly.
    view = vp->CanvasRect(screen);
    box = content->CanvasRect(screen);
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view, box;
    if (!Measure(view, box)) return {0, 0};
    float hiddenX = box.width - view.width, hiddenY = box.height - view.height;
    // With a view 400 high at y 0 and a box 1000 high at y -600, 600 is hidden and the result is
    // 1, the top. An axis with nothing hidden reads 0.
    return {hiddenX > 0 ? math::Clamp01((view.x - box.x) / hiddenX) : 0.0f,
            hiddenY > 0 ? math::Clamp01((view.y - box.y) / hiddenY) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Rect view, box;
    if (!Measure(view, box)) return;
    Vec2 before = normalizedPosition();
    position = glm::clamp(position, Vec2(0), Vec2(1));
    float hiddenX = box.width - view.width, hiddenY = box.height - view.height;
    // A content smaller than the viewport sits at its start edge: left, or top for vertical lists.
    if (horizontal) content->anchoredPosition.x += (view.x - position.x * std::max(0.0f, hiddenX)) - box.x;
    if (vertical) {
        float targetY = hiddenY > 0 ? view.y - position.y * hiddenY : view.yMax() - box.height;
        content->anchoredPosition.y += targetY - box.y;
    }
    // Measured afresh after the move, so listeners hear the position reached, and only if it
    // changed.
    Vec2 after = normalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::ScrollBy(Vec2 canvasDelta) {
    Rect view, box;
    if (!Measure(view, box)) return;
    Vec2 now = normalizedPosition();
    float hiddenX = box.width - view.width, hiddenY = box.height - view.height;
    Vec2 d = canvasDelta * scrollSensitivity;
    // Dragging the content up shows what lies below it: the position goes down.
    Vec2 next = now;
    // With 600 hidden, a drag of 60 at sensitivity 1 changes the position by 0.1. The test for a
    // hidden part also prevents dividing by zero.
    if (horizontal && hiddenX > 0) next.x = now.x - d.x / hiddenX;
    if (vertical && hiddenY > 0) next.y = now.y - d.y / hiddenY;
    SetNormalizedPosition(next);
}

LUMETTE_REGISTER_COMPONENT(ScrollRect);

}  // namespace lumette

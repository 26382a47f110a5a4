/*
 * Computes UI rectangles from the root canvas downwards. LayoutRoot gives the canvas's own layout,
 * and LayoutChild derives each object's from its parent's, carrying a frame that gathers the
 * scales on the way. CanvasRect runs that chain for one element, and the screen functions multiply
 * its result by the canvas's scale factor. Nothing is cached, so each query walks the hierarchy
 * again.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/content/Registry.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"

namespace lumette {

Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 origin(parent.x, parent.y), size(parent.width, parent.height);
    Vec2 lo = origin + anchorMin * size, hi = origin + anchorMax * size;
    // Stretched anchors make sizeDelta a difference: in a parent 1000 wide at x 0, anchors 0 to 1
    // with a sizeDelta of -40 give a width of 960, and a centred pivot at 500 puts the left edge
    // at 20.
    Vec2 own = (hi - lo) + sizeDelta;
    Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    Vec2 corner = pivotAt - own * pivot;
    return {corner.x, corner.y, own.x, own.y};
}

UILayout LayoutRoot(const Canvas& canvas, Vec2 screenSize) {
    UILayout root;
    // A world-space canvas is a panel in the scene: its own rectangle sets its size, not the screen.
    const RectTransform* rt = canvas.screenSpace() ? nullptr : canvas.GetComponent<RectTransform>();
    // A negative sizeDelta counts as zero size here.
    Vec2 size = rt ? glm::max(rt->sizeDelta, Vec2(0)) : canvas.CanvasSize(screenSize);
    root.rect = root.canvasRect = Rect(0, 0, size.x, size.y);
    return root;
}

UILayout LayoutChild(const GameObject& child, const UILayout& parent) {
    UILayout out;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    out.rect = rt ? rt->RectIn(parent.rect) : parent.rect;  // a plain object fills its parent
    Vec2 pivotAt = rt ? Vec2(out.rect.x, out.rect.y) + Vec2(out.rect.width, out.rect.height) * rt->pivot
                      : out.rect.center();
    Vec2 s(child.transform().localScale);
    // Local point p maps to pivotAt + s * (p - pivotAt) in the parent's space, then through the parent.
    out.frame.scale = parent.frame.scale * s;
    // The mapping expands to s * p + (pivotAt - s * pivotAt). With the pivot at 100, a scale of 2
    // and an identity parent frame, the offset is -100: point 100 stays put and 150 goes to 200.
    out.frame.offset = parent.frame.Apply(pivotAt - s * pivotAt);
    out.canvasRect = out.frame.Apply(out.rect);
    return out;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Keeps overwriting found up to the top, so the outermost canvas wins over nested ones.
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::CanvasRect(Vec2 screenSize) const {
    Canvas* canvas = rootCanvas();
    if (!canvas) return RectIn(Rect());
    std::vector<GameObject*> chain;
    // Gathered from the element upwards and laid out in reverse, since a child needs its parent's
    // layout first. The canvas's own object is left out because LayoutRoot covers it.
    for (GameObject* o = gameObject(); o && o != canvas->gameObject(); o = o->parent()) chain.push_back(o);
    UILayout layout = LayoutRoot(*canvas, screenSize);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = LayoutChild(**it, layout);
    return layout.canvasRect;
}

Rect RectTransform::ScreenRect(Vec2 screenSize) const {
    Rect r = CanvasRect(screenSize);
    Canvas* canvas = rootCanvas();
    float k = canvas ? canvas->ScaleFactor(screenSize) : 1.0f;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Rect RectTransform::ScreenRect() const {
    return ScreenRect(world().System<RenderWorld>().screenSize());
}

void RectTransform::SetScreenPosition(Vec2 screenPoint, Vec2 screenSize) {
    Rect r = ScreenRect(screenSize);
    Vec2 now = Vec2(r.x, r.y) + Vec2(r.width, r.height) * pivot;
    Canvas* canvas = rootCanvas();
    float k = canvas ? canvas->ScaleFactor(screenSize) : 1.0f;
    // Parent scales turn a canvas-space move into a smaller or larger local one.
    Vec2 parentScale(1);
    // Starts at the parent: the element's own scale acts about its pivot and so does not move it.
    // The canvas object's scale is left out, as in the layout.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (canvas && o == canvas->gameObject()) break;
        parentScale *= Vec2(o->transform().localScale);
    }
    // A move of 30 pixels at a factor of 2 is 15 canvas units, which under a parent scale of 0.5
    // takes 30 local units.
    Vec2 delta = (screenPoint - now) / k;
    // Under a zero parent scale no local move would show, so that axis is left alone.
    anchoredPosition += Vec2(parentScale.x != 0 ? delta.x / parentScale.x : 0,
                             parentScale.y != 0 ? delta.y / parentScale.y : 0);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
    SetScreenPosition(screenPoint, world().System<RenderWorld>().screenSize());
}

Vec2 RectTransform::ScreenPosition() const {
    Rect r = ScreenRect();
    return Vec2(r.x, r.y) + Vec2(r.width, r.height) * pivot;
}

LUMETTE_REGISTER_COMPONENT(RectTransform);

}  // namespace lumette

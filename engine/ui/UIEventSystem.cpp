/*
 * Turns touches into button presses, clicks and scrolling, and flattens the same canvas trees into
 * a list of draw items. Raycasts and draw lists lay the tree out afresh on every call and walk it
 * in opposite orders, so a change to one walk usually needs its mirror in the other. A press is
 * kept in presses_ under its pointer id from PointerDown until PointerUp or PointerCancel, and
 * PointerMove may pass it from the button to the scroll area in between. BeginFrame drives these
 * steps from the input system's touches.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lumette {

namespace {
// Canvas units to pixels: at a scale of 2, {10, 20, 100, 50} becomes {20, 40, 200, 100}.
Rect ToScreen(const Rect& r, float k) {
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

bool HasMask(const GameObject& go) {
    auto* m = go.GetComponent<Mask>();
    return m && m->enabled();
}

// The first enabled component of type T at or above the object.
template <class T>
T* FindUp(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
        for (T* t : o->GetComponents<T>())
            if (t->enabled()) return t;
    return nullptr;
}

// Walks a canvas tree front to back: later siblings and children before their parents.
struct HitWalker {
    Vec2 point;  // canvas units
    UIEventSystem::Hit hit;

    // Returns true once an element takes the point, which ends the walk with hit filled in.
    // Children are tried before the object's own rectangle is checked, so a child reaching outside
    // its parent can still be hit unless a mask clips it.
    bool Visit(GameObject& go, const UILayout& layout, const Rect& clip) {
        if (!go.activeInHierarchy()) return false;
        // A group that lets taps through drops its whole subtree, not just this object.
        for (CanvasGroup* g : go.GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
        // Nested masks narrow the clip step by step. The new clip applies to the children; the
        // object itself is tested against the one it was given.
        Rect inner = HasMask(go) ? clip.Intersect(layout.canvasRect) : clip;
        const auto& kids = go.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Visit(**it, LayoutChild(**it, layout), inner)) return true;
        if (!clip.Contains(point) || !layout.canvasRect.Contains(point)) return false;
        // With several eligible graphics on one object the last wins, since it is drawn last.
        Graphic* target = nullptr;
        for (Graphic* g : go.GetComponents<Graphic>())
            if (g->isActiveAndEnabled() && g->raycastTarget) target = g;
        Button* ownButton = go.GetComponent<Button>();
        // Such a button takes taps over its whole rectangle. A graphic that is present but not a
        // raycast target rules this out.
        bool buttonWithoutGraphic =
            ownButton && ownButton->isActiveAndEnabled() && !go.GetComponent<Graphic>();
        if (!target && !buttonWithoutGraphic) return false;
        hit.graphic = target;
        hit.button = FindUp<Button>(&go);
        hit.scroll = FindUp<ScrollRect>(&go);
        return true;
    }
};

struct DrawWalker {
    float scale;
    Canvas* canvas;
    std::vector<UIDrawItem>& out;

    void Visit(GameObject& go, const UILayout& layout, const Rect& clip) {
        if (!go.activeInHierarchy()) return;
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Skips the object's own graphics; its children are still visited and clipped below.
            if (auto* m = go.GetComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) continue;
            UIDrawItem item;
            item.graphic = g;
            item.rect = ToScreen(layout.canvasRect, scale);
            item.clip = ToScreen(clip, scale);
            item.color = g->EffectiveColor();
            // The tint goes only to the graphic the button names, so a label on the button keeps
            // its colour. Alpha multiplies too: 0.5 under a tint of 0.5 gives 0.25.
            if (Button* b = FindUp<Button>(&go); b && b->graphic() == g) {
                Color t = b->tint();
                item.color =
                    Color(item.color.r * t.r, item.color.g * t.g, item.color.b * t.b, item.color.a * t.a);
            }
            item.canvas = canvas;
            // Fully transparent graphics are not drawn, yet HitWalker does not look at alpha, so
            // they can still take taps.
            if (item.color.a > 0) out.push_back(item);
        }
        Rect inner = HasMask(go) ? clip.Intersect(layout.canvasRect) : clip;
        for (GameObject* child : go.children()) Visit(*child, LayoutChild(*child, layout), inner);
    }
};
}  // namespace

Vec2 UIEventSystem::screenSize() const {
    return world_.System<RenderWorld>().screenSize();
}

void UIEventSystem::Add(Canvas* c) {
    // A canvas listed twice would be drawn twice. The list holds plain pointers, so a canvas must
    // be removed before it is destroyed.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UIEventSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
}

std::vector<Canvas*> UIEventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && c->screenSpace()) out.push_back(c);
    // Stable, so canvases with equal sorting order stay in the order they were added, and Raycast,
    // going backwards, tries the last added first.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

UIEventSystem::Hit UIEventSystem::Raycast(Vec2 screen) const {
    Vec2 size = screenSize();
    auto list = canvases();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Canvas& canvas = **it;
        HitWalker walker{canvas.ScreenToCanvas(screen, size), {}};
        UILayout root = LayoutRoot(canvas, size);
        if (walker.Visit(*canvas.gameObject(), root, root.canvasRect)) return walker.hit;
    }
    return {};
}

void UIEventSystem::CollectDrawList(std::vector<UIDrawItem>& out) const {
    for (Canvas* canvas : canvases()) CollectDrawList(*canvas, out);
}

// Appends without clearing, which lets the overload above gather several canvases in one list.
void UIEventSystem::CollectDrawList(Canvas& canvas, std::vector<UIDrawItem>& out) const {
    Vec2 size = screenSize();
    DrawWalker walker{canvas.ScaleFactor(size), &canvas, out};
    UILayout root = LayoutRoot(canvas, size);
    walker.Visit(*canvas.gameObject(), root, root.canvasRect);
}

std::vector<Canvas*> UIEventSystem::worldCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && !c->screenSpace()) out.push_back(c);
    return out;
}

void UIEventSystem::PointerDown(int id, Vec2 screen) {
    // Drops a press left under this id, even while input is off, so its button does not stay
    // pressed.
    PointerCancel(id);
    if (!inputEnabled) return;
    Hit hit = Raycast(screen);
    Press press;
    press.start = press.last = screen;
    if (hit.button && hit.button->IsInteractable()) {
        press.button = hit.button;
        hit.button->SetPressed(true);
    }
    // The scroll area is remembered beside the button, because only later movement decides which
    // of them gets the touch.
    press.scroll = hit.scroll;
    presses_[id] = press;
}

// Pixels per canvas unit, used as a divisor: at 1.5, a drag of 30 pixels scrolls 20 units. Without
// a root canvas, pixels count as units.
float UIEventSystem::ScaleAt(const ScrollRect& scroll) const {
    auto* rt = scroll.GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor(screenSize()) : 1.0f;
}

void UIEventSystem::PointerMove(int id, Vec2 screen) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& p = it->second;
    // Past the threshold the scroll area takes over for good: the button is let go, so the release
    // cannot click it.
    if (!p.dragging && p.scroll && glm::length(screen - p.start) > dragThreshold) {
        p.dragging = true;
        if (p.button) p.button->SetPressed(false);
        p.button.reset();
    }
    // Scrolls from the last position, not the start: with a threshold of 24, moves to 20 and then
    // 30 pixels scroll by 10, so the content does not jump.
    if (p.dragging && p.scroll) p.scroll->ScrollBy((screen - p.last) / ScaleAt(*p.scroll));
    p.last = screen;
}

bool UIEventSystem::PointerUp(int id, Vec2 screen) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return false;
    // Copied out before the erase, and erased before Click, so a click handler that calls back in
    // here finds no press under this id.
    Ref<Button> pressed = it->second.button;
    presses_.erase(it);
    if (!pressed) return false;
    // Comes before the input check, so a button is released even if input was turned off during
    // the press.
    pressed->SetPressed(false);
    if (!inputEnabled) return false;
    Hit hit = Raycast(screen);
    if (hit.button != pressed.get()) return false;  // slid off the button
    return pressed->Click();
}

void UIEventSystem::PointerCancel(int id) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    if (it->second.button) it->second.button->SetPressed(false);
    presses_.erase(it);
}

void UIEventSystem::BeginFrame() {
    InputSystem* input = world_.FindSystem<InputSystem>();
    if (!input) return;
    for (const Touch& t : input->touches()) {
        switch (t.phase) {
            case TouchPhase::began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::moved:
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::stationary:
                break;
            case TouchPhase::ended:
                PointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::cancelled:
                PointerCancel(t.fingerId);
                break;
        }
    }
}

bool UIEventSystem::Tap(Vec2 screen) {
    constexpr int kTapPointer = -1;  // a pointer id no real touch uses
    PointerDown(kTapPointer, screen);
    return PointerUp(kTapPointer, screen);
}

}  // namespace lumette

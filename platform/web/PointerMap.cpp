/*
 * Turns browser touch and mouse callbacks into begin, move, end and cancel events appended to the
 * caller's vector. SetCanvas stores the two canvas sizes that ToPixels scales by, so it has to run
 * before positions mean anything and again after a resize. A held pointer keeps its last position:
 * moves are compared with it, and cancels, which bring no position, report it.
 */
#include "platform/web/PointerMap.h"

#include <algorithm>
#include <cmath>

namespace lumette::web {

namespace {
double Positive(double v, double fallback) {
    return std::isfinite(v) && v > 0 ? v : fallback;
}
}  // namespace

// A page size of zero or NaN falls back to the pixel size, a scale of 1, so ToPixels has no
// division by zero.
void PointerMap::SetCanvas(double cssWidth, double cssHeight, int pixelWidth, int pixelHeight) {
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    cssWidth_ = Positive(cssWidth, pixelWidth_);
    cssHeight_ = Positive(cssHeight, pixelHeight_);
}

Vec2 PointerMap::ToPixels(double x, double y) const {
    // A drag that leaves the canvas keeps reporting its edge.
    double w = pixelWidth_, h = pixelHeight_;
    // With 400 × 800 CSS pixels over 800 × 1600 buffer pixels, (100, 200) becomes (200, 1600 − 400
    // = 1200). Non-finite input is replaced first because clamp would let NaN through.
    double px = std::clamp(std::isfinite(x) ? x * w / cssWidth_ : 0.0, 0.0, w);
    double py = std::clamp(std::isfinite(y) ? h - y * h / cssHeight_ : 0.0, 0.0, h);
    return Vec2(static_cast<float>(px), static_cast<float>(py));
}

// With ids 1 and 3 held the answer is 2. The search ends because fingers_ is finite, and
// TouchStart's cap keeps ids within 1 to kMaxFingers.
int PointerMap::FreeId() const {
    for (int id = 1;; ++id) {
        bool used = false;
        for (const auto& [browser, f] : fingers_) used = used || f.id == id;
        if (!used) return id;
    }
}

void PointerMap::TouchStart(long identifier, double x, double y, std::vector<PointerEvent>& out) {
    // A repeated start is dropped: it would overwrite the entry with a new id, and the first id
    // would get no end.
    if (fingers_.count(identifier) || fingers_.size() >= static_cast<size_t>(kMaxFingers)) return;
    Finger f{FreeId(), ToPixels(x, y)};
    fingers_[identifier] = f;
    out.push_back({PointerEvent::Kind::begin, f.id, f.position});
}

void PointerMap::TouchMove(long identifier, double x, double y, std::vector<PointerEvent>& out) {
    auto it = fingers_.find(identifier);
    if (it == fingers_.end()) return;
    Vec2 p = ToPixels(x, y);
    if (p == it->second.position) return;  // browsers repeat unchanged touches in every move event
    it->second.position = p;
    out.push_back({PointerEvent::Kind::move, it->second.id, p});
}

void PointerMap::TouchEnd(long identifier, double x, double y, std::vector<PointerEvent>& out) {
    auto it = fingers_.find(identifier);
    if (it == fingers_.end()) return;
    out.push_back({PointerEvent::Kind::end, it->second.id, ToPixels(x, y)});
    fingers_.erase(it);
}

void PointerMap::TouchCancel(long identifier, std::vector<PointerEvent>& out) {
    auto it = fingers_.find(identifier);
    if (it == fingers_.end()) return;
    out.push_back({PointerEvent::Kind::cancel, it->second.id, it->second.position});
    fingers_.erase(it);
}

void PointerMap::MouseDown(int button, double x, double y, std::vector<PointerEvent>& out) {
    if (button != 0 || mouseDown_ || !fingers_.empty()) return;
    mouseDown_ = true;
    mousePosition_ = ToPixels(x, y);
    out.push_back({PointerEvent::Kind::begin, kMouseFinger, mousePosition_});
}

void PointerMap::MouseMove(double x, double y, std::vector<PointerEvent>& out) {
    if (!mouseDown_) return;
    Vec2 p = ToPixels(x, y);
    if (p == mousePosition_) return;
    mousePosition_ = p;
    out.push_back({PointerEvent::Kind::move, kMouseFinger, p});
}

void PointerMap::MouseUp(int button, double x, double y, std::vector<PointerEvent>& out) {
    if (button != 0 || !mouseDown_) return;
    mouseDown_ = false;
    mousePosition_ = ToPixels(x, y);
    out.push_back({PointerEvent::Kind::end, kMouseFinger, mousePosition_});
}

// Later moves or ends for these pointers find nothing held and add nothing.
void PointerMap::CancelAll(std::vector<PointerEvent>& out) {
    if (mouseDown_) out.push_back({PointerEvent::Kind::cancel, kMouseFinger, mousePosition_});
    mouseDown_ = false;
    for (const auto& [browser, f] : fingers_) out.push_back({PointerEvent::Kind::cancel, f.id, f.position});
    fingers_.clear();
}

}  // namespace lumette::web

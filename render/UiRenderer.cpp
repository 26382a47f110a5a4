#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "render/Capture.h"
#include "render/GpuCache.h"
#include "render/SpriteSheet.h"

namespace lumette::render {

namespace {

TextAlign Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::topLeft:
        case TextAlignment::left:
        case TextAlignment::bottomLeft:
            return TextAlign::Left;
        case TextAlignment::topRight:
        case TextAlignment::right:
        case TextAlignment::bottomRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}

TextVerticalAlign Vertical(TextAlignment a) {
    switch (a) {
        case TextAlignment::topLeft:
        case TextAlignment::top:
        case TextAlignment::topRight:
            return TextVerticalAlign::Top;
        case TextAlignment::bottomLeft:
        case TextAlignment::bottom:
        case TextAlignment::bottomRight:
            return TextVerticalAlign::Bottom;
        default:
            return TextVerticalAlign::Middle;
    }
}

const Button* ButtonAbove(const GameObject* go) {
    for (const GameObject* o = go; o; o = o->parent())
        for (const Button* b : o->GetComponents<Button>())
            if (b->enabled()) return b;
    return nullptr;
}

// The box of a straight fill: the part of the rectangle the fill keeps, and the matching sprite uv.
void CutStraight(const Image& image, UiRect& box, Vec2& uv0, Vec2& uv1) {
    const float f = image.fillAmount();
    if (image.fillMethod == FillMethod::horizontal) {
        const float w = box.w * f, du = (uv1.x - uv0.x) * f;
        if (image.fillOrigin == 1) {
            box.x += box.w - w;
            uv0.x = uv1.x - du;
        } else {
            uv1.x = uv0.x + du;
        }
        box.w = w;
    } else {
        // Screen rows run down: a fill from the bottom keeps the lower part.
        const float h = box.h * f, dv = (uv1.y - uv0.y) * f;
        if (image.fillOrigin == 1) {
            uv1.y = uv0.y + dv;
        } else {
            box.y += box.h - h;
            uv0.y = uv1.y - dv;
        }
        box.h = h;
    }
}

}  // namespace

float PanelCornerRadius(const UiRect& box, float pixelsPerUnit) {
    // A button's corners round with its size; a large card's stay as round as a large button's, so the
    // corners of a card over the screen do not open wide gaps onto what lies under it.
    return std::min(std::min(box.w, box.h) * 0.22f, kMostPanelCornerUnits * std::max(pixelsPerUnit, 0.0f));
}

Vec3 UiRenderer::DepthPlane(const Camera& camera, const Transform& panel) const {
    // Three points of the panel's plane, in framebuffer pixels (y down) with their device depth; NDC
    // depth is linear in screen position over a plane, so the three fix it everywhere on the panel.
    const Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vec3 origin = panel.position();
    const Vec3 points[3] = {origin, origin + panel.right(), origin + panel.up()};
    glm::mat3 rows(1.0f);
    Vec3 depths(0);
    for (int i = 0; i < 3; ++i) {
        const Vec4 clip = viewProjection * Vec4(points[i], 1.0f);
        if (clip.w <= 1e-6f) return Vec3(0, 0, UiBatch::kOnTop);
        const Vec3 screen = camera.WorldToScreenPoint(points[i]);
        // glm is column-major: row i of the system sits at [column][i].
        rows[0][i] = screen.x * sx_;
        rows[1][i] = height_ - screen.y * sy_;
        rows[2][i] = 1.0f;
        depths[i] = clip.z / clip.w;
    }
    if (std::abs(glm::determinant(rows)) < 1e-6f)
        return Vec3(0, 0, std::clamp(depths[0], -1.0f, 1.0f));  // seen edge on: one depth for all of it
    return glm::inverse(rows) * depths;
}

UiRect UiRenderer::ToPixels(const Rect& r) const {
    // The draw list runs up from the lower left of the screen; the batch runs down from the upper left.
    return {r.x * sx_, height_ - (r.y + r.height) * sy_, r.width * sx_, r.height * sy_};
}

void UiRenderer::LoadIcons(World& world) {
    const std::string& root = world.content().root();
    if (iconsTried_ && root == iconsRoot_) return;
    iconsTried_ = true;
    iconsRoot_ = root;
    icons_.Release();
    iconIndex_ = {};
    auto text = world.content().ReadText(kIconAtlasIndexFile, false);
    if (!text) return;
    std::string error;
    IconAtlasIndex index;
    if (!index.Parse(*text, error)) {
        Log::Error(fmt("{0}: {1}; named pictures are drawn as panels", kIconAtlasIndexFile, error));
        return;
    }
    RgbaImage image;
    if (!ReadPng(root + "/" + kIconAtlasImageFile, image)) {
        Log::Error(fmt("{0} cannot be read; named pictures are drawn as panels", kIconAtlasImageFile));
        return;
    }
    if (image.width < index.columns() * index.cell() || image.height < index.rows() * index.cell()) {
        Log::Error(fmt("{0} is smaller than {1} says; named pictures are drawn as panels",
                       kIconAtlasImageFile, kIconAtlasIndexFile));
        return;
    }
    icons_.Create(image.width, image.height, 4, image.pixels.data(), true, false);
    iconIndex_ = std::move(index);
}

bool UiRenderer::IconCell(const std::string& name, Vec2& uv0, Vec2& uv1) const {
    const int i = icons_.id() ? iconIndex_.Find(name) : -1;
    if (i < 0) return false;
    const float w = static_cast<float>(icons_.width()), h = static_cast<float>(icons_.height());
    const float cell = static_cast<float>(iconIndex_.cell());
    // Half a texel in from each edge, so the neighbour never bleeds in when the picture is scaled.
    const float x = static_cast<float>(i % iconIndex_.columns()) * cell,
                y = static_cast<float>(i / iconIndex_.columns()) * cell;
    uv0 = Vec2((x + 0.5f) / w, (y + 0.5f) / h);
    uv1 = Vec2((x + cell - 0.5f) / w, (y + cell - 0.5f) / h);
    return true;
}

void UiRenderer::Draw(World& world, int width, int height, GpuCache& gpu) {
    LoadIcons(world);
    RenderWorld& scene = RenderWorld::Of(world);
    const Vec2 screen = scene.screenSize();
    sx_ = static_cast<float>(width) / screen.x;
    sy_ = static_cast<float>(height) / screen.y;
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    UIEventSystem& ui = UIEventSystem::Of(world);

    batch_.SetIconAtlas(icons_.id() ? &icons_ : nullptr);
    batch_.Begin(width, height);
    // Panels in the scene first, farthest first, over the 3D view and under the screen's UI.
    items_.clear();
    scales_.clear();
    depths_.clear();
    std::vector<std::pair<float, Canvas*>> panels;
    for (Canvas* canvas : ui.worldCanvases()) {
        Camera* camera = canvas->worldCamera.get() ? canvas->worldCamera.get() : scene.MainCamera();
        if (!camera || camera->targetTexture) continue;
        float distance = camera->WorldToScreenPoint(canvas->transform().position()).z;
        if (distance > camera->nearClipPlane) panels.emplace_back(distance, canvas);
    }
    std::stable_sort(panels.begin(), panels.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, canvas] : panels) {
        Camera* camera = canvas->worldCamera.get() ? canvas->worldCamera.get() : scene.MainCamera();
        const size_t first = items_.size();
        ui.CollectDrawList(*canvas, items_);
        const float units =
            canvas->ScaleFactor(screen);  // the walker's scale: rects come back multiplied by it
        const auto* rt = canvas->GetComponent<RectTransform>();
        const Vec2 size = rt ? rt->sizeDelta : Vec2(0);
        const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
        const Transform& t = canvas->transform();
        // The panel's depth as the 3D pass would write it, so a runner in front of a gate hides its sign.
        const Vec3 depth = DepthPlane(*camera, t);
        // A canvas point to the screen; a panel seen at a slant is drawn as the box around its corners.
        auto toScreen = [&](const Rect& r) {
            Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (Vec2 corner :
                 {Vec2(r.x, r.y), Vec2(r.xMax(), r.y), Vec2(r.x, r.yMax()), Vec2(r.xMax(), r.yMax())}) {
                Vec2 local = corner / units - pivot * size;
                Vec3 p = camera->WorldToScreenPoint(t.TransformPoint(Vec3(local, 0)));
                lo = glm::min(lo, Vec2(p));
                hi = glm::max(hi, Vec2(p));
            }
            return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        };
        for (size_t i = first; i < items_.size(); ++i) {
            UIDrawItem& item = items_[i];
            const float canvasWidth = item.rect.width;
            item.rect = toScreen(item.rect);
            item.clip = toScreen(item.clip);
            scales_.push_back(canvasWidth > 0 ? item.rect.width / canvasWidth * units * sx_ : 0);
            depths_.push_back(depth);
        }
    }
    DrawItems(gpu, screen);

    items_.clear();
    scales_.clear();
    depths_.clear();
    ui.CollectDrawList(items_);
    for (const UIDrawItem& item : items_)
        scales_.push_back((item.canvas ? item.canvas->ScaleFactor(screen) : 1) * sx_);
    depths_.assign(items_.size(), Vec3(0, 0, UiBatch::kOnTop));
    DrawItems(gpu, screen);
    batch_.SetOnTop();
    batch_.End();
}

void UiRenderer::DrawItems(GpuCache& gpu, Vec2 screen) {
    std::map<const Button*, UiRect> buttonBoxes;
    bool clipping = false;
    UiRect clip;
    const Rect whole(0, 0, screen.x, screen.y);
    for (size_t i = 0; i < items_.size(); ++i) {
        const UIDrawItem& item = items_[i];
        UiRect box = ToPixels(item.rect);
        const GameObject* go = item.graphic->gameObject();
        if (const Button* b = ButtonAbove(go)) {
            if (b->graphic() == item.graphic) buttonBoxes[b] = box;
            auto it = buttonBoxes.find(b);
            if (b->pressed() && it != buttonBoxes.end()) {
                // Dip to 95 % about the button's centre.
                const UiRect& bb = it->second;
                const float cx = bb.x + bb.w * 0.5f, cy = bb.y + bb.h * 0.5f, k = 0.95f;
                box = {cx + (box.x - cx) * k, cy + (box.y - cy) * k, box.w * k, box.h * k};
            }
        }
        // Only a clip smaller than the screen needs the scissor.
        const Rect inside = item.clip.Intersect(whole);
        const bool wantClip = inside.width < whole.width - 0.5f || inside.height < whole.height - 0.5f;
        UiRect wanted = ToPixels(inside);
        if (wantClip != clipping || (wantClip && (wanted.x != clip.x || wanted.y != clip.y ||
                                                  wanted.w != clip.w || wanted.h != clip.h))) {
            if (clipping) batch_.PopClip();
            if (wantClip) batch_.PushClip(wanted);
            clipping = wantClip;
            clip = wanted;
        }
        if (wantClip && (wanted.w <= 0 || wanted.h <= 0)) continue;
        // Nothing to see: faded out (a far sign) or wholly off the screen, with room for overflowing text.
        if (item.color.a <= 0.002f) continue;
        if (box.x + box.w * 2 < 0 || box.y + box.h * 2 < 0 || box.x - box.w > width_ ||
            box.y - box.h > height_)
            continue;
        if (i < depths_.size())
            batch_.SetDepthPlane(depths_[i]);
        else
            batch_.SetOnTop();
        if (auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, box, item.color, gpu, i < scales_.size() ? scales_[i] : sx_);
        else if (auto* label = dynamic_cast<const TextLabel*>(item.graphic))
            DrawLabel(*label, box, item.color, scales_[i]);
    }
    if (clipping) batch_.PopClip();
}

void UiRenderer::DrawImage(const Image& image, const UiRect& rect, const Color& color, GpuCache& gpu,
                           float pixelsPerUnit) {
    UiRect box = rect;
    const bool straight = image.filled() && (image.fillMethod == FillMethod::horizontal ||
                                             image.fillMethod == FillMethod::vertical);
    const bool radial = image.filled() && !straight;
    const float fill = image.fillAmount();
    // Where a radial fill starts, in turns clockwise from the bottom, and how much of a turn it spans.
    static constexpr float kOrigins[4] = {0.0f, 0.75f, 0.5f, 0.25f};  // bottom, right, top, left
    const float start = image.fillMethod == FillMethod::radial90 ? (image.fillClockwise ? 0.5f : 0.75f)
                                                                 : kOrigins[image.fillOrigin & 3];
    const float sweep = image.fillMethod == FillMethod::radial90    ? 0.25f
                        : image.fillMethod == FillMethod::radial180 ? 0.5f
                                                                    : 1.0f;
    if (image.texture) {
        // A camera's picture that no camera has drawn yet (its camera off from the start) shows nothing.
        if (auto* target = dynamic_cast<const RenderTexture*>(image.texture.get());
            target && !target->drawn())
            return;
        if (const GlTexture* gl = gpu.Texture(*image.texture)) {
            // Engine pictures keep rows from the bottom: the top of the box samples v = 1.
            Vec2 uv0(0, 1), uv1(1, 0);
            if (straight) CutStraight(image, box, uv0, uv1);
            batch_.Picture(*gl, box, uv0, uv1, color);
        }
        return;
    }
    const int icon = image.sprite.empty() ? -1 : SpriteIndexByName(image.sprite);
    Vec2 cell0, cell1;
    if (icon < 0 && !image.sprite.empty() && IconCell(image.sprite, cell0, cell1)) {
        // A picture rendered from a model: always square, never stretched.
        const float side = std::min(box.w, box.h);
        box = {box.x + (box.w - side) * 0.5f, box.y + (box.h - side) * 0.5f, side, side};
        if (straight) CutStraight(image, box, cell0, cell1);
        batch_.Icon(box, cell0, cell1, color);
        return;
    }
    if (icon < 0 || icon == static_cast<int>(SpriteIcon::roundedPanel)) {
        if (radial) {
            batch_.SpriteRadial(static_cast<int>(SpriteIcon::circle), box, color, fill, start, sweep,
                                image.fillClockwise);
            return;
        }
        Vec2 uv0(0), uv1(0);
        if (straight) CutStraight(image, box, uv0, uv1);
        // A plain rectangle, or a rounded panel for panels, buttons and sprites the sheet does not draw.
        if (image.sprite.empty())
            batch_.Flat(box, color);
        else
            batch_.Panel(box, color, PanelCornerRadius(rect, pixelsPerUnit));
        return;
    }
    if (image.preserveAspect) {
        const float side = std::min(box.w, box.h);
        box = {box.x + (box.w - side) * 0.5f, box.y + (box.h - side) * 0.5f, side, side};
    }
    if (radial) {
        batch_.SpriteRadial(icon, box, color, fill, start, sweep, image.fillClockwise);
    } else if (straight) {
        Vec2 uv0, uv1;
        if (!SpriteCellUv(icon, uv0, uv1)) return;
        CutStraight(image, box, uv0, uv1);
        batch_.SpriteRegion(box, uv0, uv1, color);
    } else {
        batch_.Sprite(icon, box, color);
    }
}

void UiRenderer::DrawLabel(const TextLabel& label, const UiRect& box, const Color& color, float scale) {
    if (label.text.empty() || scale <= 0) return;
    TextBox tb;
    tb.width = box.w / scale;
    tb.height = box.h / scale;
    tb.align = Horizontal(label.alignment);
    tb.verticalAlign = Vertical(label.alignment);
    tb.wrap = label.wordWrap;
    Color base = color;
    base.a = 1;
    auto runs = [&](float s) {
        return label.richText ? ParseRichText(label.text, s, base) : PlainRuns(label.text, s, base);
    };
    float size = label.autoSize ? label.fontSizeMax : label.fontSize;
    FitEntry* fit = nullptr;
    if (label.autoSize) {
        // The size that fits depends only on the text and the box: kept from frame to frame, so a track
        // full of signs is not laid out a dozen times each per frame.
        if (fitted_.size() > 4096) fitted_.clear();
        fit = &fitted_[&label];
        const float w = std::round(tb.width * 2) / 2, h = std::round(tb.height * 2) / 2;
        if (fit->size > 0 && fit->text == label.text && fit->width == w && fit->height == h &&
            fit->max == label.fontSizeMax && fit->min == label.fontSizeMin && fit->wrap == tb.wrap) {
            size = fit->size;
            fit = nullptr;
        } else {
            *fit = {label.text, w, h, label.fontSizeMax, label.fontSizeMin, tb.wrap, 0};
        }
    }
    TextLayoutResult laid;
    if (fit) {
        FittedText fitted = FitText(runs, batch_.font(), tb, label.fontSizeMin, label.fontSizeMax);
        size = fit->size = fitted.size;
        laid = std::move(fitted.laid);
    } else {
        laid = LayoutText(runs(size), batch_.font(), tb);
    }
    // Light text gets a soft dark outline so it reads over the bright 3D world.
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float outline = luminance > 0.6f ? std::max(1.5f, size * scale * 0.06f) : 0.0f;
    batch_.Text(laid, Vec2(box.x, box.y), scale, color.a, outline);
}

}  // namespace lumette::render

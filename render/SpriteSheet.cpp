/*
 * Paints the icon sheet in memory, with no image files. An icon is a list of coloured layers, each
 * a signed distance function that is negative inside the shape, zero on its edge and positive
 * outside. DrawSpriteSheet samples the layers at every pixel centre of a cell, turns distance into
 * edge coverage and blends them bottom to top into RGBA pixels. SpriteCellUv repeats the same grid
 * arithmetic to find a cell again, so the two must change together. The cell number is the numeric
 * value of SpriteIcon.
 */
#include "render/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ui/PictureNames.h"

namespace lumette::render {

namespace {

// Shapes are signed distance functions over a cell whose coordinates run from -1 to 1 (y up).
using Sdf = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}

// The half size includes the rounding: the box is shrunk by round first and the distance then
// reduced by it. With half.x = 0.7 and round = 0.1, the point (0.7, 0) gives 0.1 - 0.1 = 0, still
// on the edge. Keep round no larger than the smaller half size.
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    Vec2 d = glm::abs(p - c) - half + Vec2(round);
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

// A capsule: the nearest point on the line is clamped to the ends, which gives round caps of
// radius r. The ends must differ, or the division is by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float h = math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

// Takes the corners in either winding and may be concave, as stars and the crown are. The list
// must not be empty, and neighbouring corners must differ.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last corner, so the closing edge is tested too.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i];
        Vec2 w = p - v[i];
        Vec2 b = w - e * math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        // Squared distances are compared here, which leaves a single square root for the end.
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge that a horizontal ray from p crosses flips the sign, so an odd number of
        // crossings means inside. The half-open test on y counts a corner shared by two edges
        // once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Starts straight up and alternates the outer and inner radius: 5 points give 10 corners, 36
// degrees apart.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = math::kPi / 2 + static_cast<float>(i) * math::kPi / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

float Heart(Vec2 p) {
    // Two discs and a point, smoothly joined.
    float left = Circle(p, Vec2(-0.36f, 0.22f), 0.42f);
    float right = Circle(p, Vec2(0.36f, 0.22f), 0.42f);
    // The upper corners sit inside the discs, about 0.39 from a centre against a radius of 0.42,
    // so they do not stick out of the outline.
    float tip = Polygon(p, {{-0.74f, 0.12f}, {0.0f, -0.82f}, {0.74f, 0.12f}, {0.0f, 0.3f}});
    return std::min({left, right, tip});
}

float Union(float a, float b) {
    return std::min(a, b);
}
// Inside means inside a and outside b, so the order of the arguments matters.
float Subtract(float a, float b) {
    return std::max(a, -b);
}

struct Layer {
    Sdf shape;
    Color color;
};

// Takes 0xRRGGBB: 0xFFC928 gives red 1, green 201/255 and blue 40/255. Alpha is passed separately.
Color Hex(uint32_t rgb, float a = 1) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f, a);
}

// Each icon: a dark rim (the shape grown a little), the body, then highlights, painted in order.
std::vector<Layer> Outlined(const Sdf& shape, Color body, Color rim, float rimWidth = 0.08f) {
    // The lambda copies the shape and the width because the layer outlives this call. Subtracting
    // the width moves the edge outwards, and the body painted on top leaves just the ring visible.
    return {{[shape, rimWidth](Vec2 p) { return shape(p) - rimWidth; }, rim}, {shape, body}};
}

// Builds the layers from bottom to top in cell coordinates. Shapes must leave room for their rim
// inside -1 to 1, since pixels beyond the cell are not painted.
std::vector<Layer> IconLayers(SpriteIcon icon) {
    const Color white = Color::White();
    switch (icon) {
        case SpriteIcon::coin: {
            auto layers =
                Outlined([](Vec2 p) { return Circle(p, Vec2(0), 0.8f); }, Hex(0xFFC928), Hex(0xC77A00));
            // The absolute value turns a disc into a ring: radius 0.6 with 0.05 to each side
            // covers 0.55 to 0.65.
            layers.push_back(
                {[](Vec2 p) { return std::abs(Circle(p, Vec2(0), 0.6f)) - 0.05f; }, Hex(0xFFE58A)});
            layers.push_back({[](Vec2 p) { return Polygon(p, StarPoints(Vec2(0, -0.02f), 0.4f, 0.18f, 5)); },
                              Hex(0xE89A00)});
            layers.push_back(
                {[](Vec2 p) { return Segment(p, Vec2(-0.45f, 0.35f), Vec2(-0.25f, 0.55f), 0.06f); },
                 Color(1, 1, 1, 0.8f)});
            return layers;
        }
        case SpriteIcon::divide: {
            Sdf shape = [](Vec2 p) {
                float bar = Box(p, Vec2(0), Vec2(0.7f, 0.13f), 0.1f);
                return Union(bar, Union(Circle(p, Vec2(0, 0.48f), 0.17f), Circle(p, Vec2(0, -0.48f), 0.17f)));
            };
            return Outlined(shape, white, Hex(0x7A3DB8), 0.09f);
        }
        case SpriteIcon::star: {
            Sdf shape = [](Vec2 p) {
                // Taking 0.04 off the distance grows the star slightly and rounds its tips.
                return Polygon(p, StarPoints(Vec2(0, -0.05f), 0.88f, 0.42f, 5)) - 0.04f;
            };
            auto layers = Outlined(shape, Hex(0xFFD23F), Hex(0xD98200));
            layers.push_back(
                {[](Vec2 p) { return Circle(p, Vec2(-0.18f, 0.2f), 0.12f); }, Color(1, 1, 1, 0.7f)});
            return layers;
        }
        case SpriteIcon::heart: {
            auto layers = Outlined(Heart, Hex(0xFF4F8B), Hex(0xB5175A));
            layers.push_back({[](Vec2 p) { return Segment(p, Vec2(-0.5f, 0.3f), Vec2(-0.3f, 0.48f), 0.08f); },
                              Color(1, 1, 1, 0.75f)});
            return layers;
        }
        case SpriteIcon::video: {
            Sdf body = [](Vec2 p) { return Box(p, Vec2(-0.12f, 0), Vec2(0.6f, 0.46f), 0.16f); };
            Sdf lens = [](Vec2 p) {
                return Polygon(p, {{0.48f, 0.0f}, {0.9f, 0.36f}, {0.9f, -0.36f}}) - 0.04f;
            };
            // The parts are joined before the rim is added, so the rim follows the common
            // silhouette and does not cut between body and lens.
            auto layers =
                Outlined([=](Vec2 p) { return Union(body(p), lens(p)); }, Hex(0xFF8A3D), Hex(0xB04A00));
            layers.push_back(
                {[](Vec2 p) {
                     return Polygon(p, {{-0.35f, 0.24f}, {-0.35f, -0.24f}, {0.08f, 0.0f}}) - 0.03f;
                 },
                 white});
            return layers;
        }
        case SpriteIcon::key: {
            Sdf shape = [](Vec2 p) {
                // The rim layer grows into the hole as well: its radius of 0.16 shrinks to 0.08,
                // and the difference shows as a dark inner ring.
                float bow =
                    Subtract(Circle(p, Vec2(-0.45f, 0.0f), 0.38f), Circle(p, Vec2(-0.45f, 0.0f), 0.16f));
                float shaft = Box(p, Vec2(0.3f, 0.0f), Vec2(0.45f, 0.1f), 0.04f);
                float tooth1 = Box(p, Vec2(0.6f, -0.2f), Vec2(0.08f, 0.14f), 0.03f);
                float tooth2 = Box(p, Vec2(0.35f, -0.17f), Vec2(0.07f, 0.1f), 0.03f);
                return Union(Union(bow, shaft), Union(tooth1, tooth2));
            };
            return Outlined(shape, Hex(0xFFC928), Hex(0xA86400));
        }
        case SpriteIcon::lock: {
            Sdf shape = [](Vec2 p) {
                float body = Box(p, Vec2(0, -0.25f), Vec2(0.62f, 0.5f), 0.14f);
                float arc = std::abs(Circle(p, Vec2(0, 0.3f), 0.38f)) - 0.11f;
                // Keeps the part of the ring above y = 0.25, which is the top edge of the body, so
                // the shackle stands on it.
                arc = std::max(arc, -(p.y - 0.25f));
                float hole =
                    Union(Circle(p, Vec2(0, -0.18f), 0.12f), Box(p, Vec2(0, -0.36f), Vec2(0.05f, 0.15f)));
                // The hole is cut last, from the joined shape. The slot is just 0.05 wide to each
                // side, less than the rim's 0.08, so the rim colour fills it.
                return Subtract(Union(body, arc), hole);
            };
            return Outlined(shape, Hex(0xB7A6D9), Hex(0x5B4A86));
        }
        case SpriteIcon::gem: {
            Sdf shape = [](Vec2 p) {
                return Polygon(p,
                               {{-0.75f, 0.3f}, {-0.4f, 0.72f}, {0.4f, 0.72f}, {0.75f, 0.3f}, {0.0f, -0.8f}});
            };
            auto layers = Outlined(shape, Hex(0x45D4F0), Hex(0x1B6FA8));
            layers.push_back({[](Vec2 p) {
                                  return Polygon(p, {{-0.4f, 0.3f}, {0.4f, 0.3f}, {0.0f, -0.6f}});
                              },
                              Hex(0x8BEBFF)});
            return layers;
        }
        case SpriteIcon::check: {
            // Both strokes share the corner (-0.15, -0.45), where their round caps close the
            // joint.
            Sdf shape = [](Vec2 p) {
                return Union(Segment(p, Vec2(-0.6f, 0.0f), Vec2(-0.15f, -0.45f), 0.16f),
                             Segment(p, Vec2(-0.15f, -0.45f), Vec2(0.65f, 0.5f), 0.16f));
            };
            return Outlined(shape, Hex(0x4CD964), Hex(0x1E7F34));
        }
        case SpriteIcon::cross: {
            Sdf shape = [](Vec2 p) {
                return Union(Segment(p, Vec2(-0.55f, -0.55f), Vec2(0.55f, 0.55f), 0.16f),
                             Segment(p, Vec2(-0.55f, 0.55f), Vec2(0.55f, -0.55f), 0.16f));
            };
            return Outlined(shape, Hex(0xFF5A5F), Hex(0x9E1F24));
        }
        case SpriteIcon::crown: {
            Sdf shape = [](Vec2 p) {
                return Polygon(p, {{-0.8f, 0.45f},
                                   {-0.4f, 0.0f},
                                   {0.0f, 0.62f},
                                   {0.4f, 0.0f},
                                   {0.8f, 0.45f},
                                   {0.65f, -0.5f},
                                   {-0.65f, -0.5f}}) -
                       0.03f;
            };
            auto layers = Outlined(shape, Hex(0xFFD23F), Hex(0xC47A00));
            layers.push_back({[](Vec2 p) { return Circle(p, Vec2(0, -0.22f), 0.12f); }, Hex(0xFF4F8B)});
            return layers;
        }
        case SpriteIcon::gift: {
            Sdf box = [](Vec2 p) {
                return Union(Box(p, Vec2(0, -0.25f), Vec2(0.62f, 0.48f), 0.08f),
                             Box(p, Vec2(0, 0.3f), Vec2(0.72f, 0.16f), 0.06f));
            };
            Sdf bow = [](Vec2 p) {
                return Union(Circle(p, Vec2(-0.2f, 0.6f), 0.17f), Circle(p, Vec2(0.2f, 0.6f), 0.17f));
            };
            auto layers =
                Outlined([=](Vec2 p) { return Union(box(p), bow(p)); }, Hex(0xA66BFF), Hex(0x5A2CA0));
            // The ribbon runs from the bottom of the box at y = -0.73 up to 0.63, between the two
            // loops of the bow.
            layers.push_back(
                {[](Vec2 p) { return Box(p, Vec2(0, -0.05f), Vec2(0.13f, 0.68f)); }, Hex(0xFFD23F)});
            return layers;
        }
        case SpriteIcon::plus: {
            Sdf shape = [](Vec2 p) {
                return Union(Box(p, Vec2(0), Vec2(0.7f, 0.17f), 0.1f),
                             Box(p, Vec2(0), Vec2(0.17f, 0.7f), 0.1f));
            };
            return Outlined(shape, white, Hex(0x2E9E4F), 0.09f);
        }
        // Plain white without a rim, so that the UI shader's multiplication by the vertex colour
        // gives exactly that colour. The radius of 0.96 leaves a margin for the soft edge: about
        // 1.3 pixels in a 64-pixel cell.
        case SpriteIcon::circle:
            return {{[](Vec2 p) { return Circle(p, Vec2(0), 0.96f); }, white}};
        case SpriteIcon::roundedPanel:
            return {{[](Vec2 p) { return Box(p, Vec2(0), Vec2(0.96f), 0.5f); }, white}};
        case SpriteIcon::arrow: {
            Sdf shape = [](Vec2 p) {
                return Union(Polygon(p, {{0.8f, 0.0f}, {0.1f, 0.65f}, {0.1f, -0.65f}}) - 0.04f,
                             Box(p, Vec2(-0.3f, 0), Vec2(0.45f, 0.2f), 0.06f));
            };
            return Outlined(shape, white, Hex(0x3A6FD8), 0.09f);
        }
    }
    // An icon without a case has no layers, and its cell stays transparent.
    return {};
}

// Source-over blending on colours that are not premultiplied by alpha. Half-covered red on an
// empty pixel stays pure red with alpha 0.5, because the sum is divided by the resulting alpha;
// without that, soft edges would darken towards black.
void Blend(uint8_t* px, const Color& c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    // Read before any channel is written, since all three colour channels need the old alpha.
    float dstA = static_cast<float>(px[3]) / 255.0f;
    float outA = a + dstA * (1 - a);
    auto mix = [&](int i, float src) {
        float dst = static_cast<float>(px[i]) / 255.0f;
        float v = outA > 0 ? (src * a + dst * dstA * (1 - a)) / outA : 0;
        px[i] = static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
    };
    mix(0, c.r);
    mix(1, c.g);
    mix(2, c.b);
    px[3] = static_cast<uint8_t>(std::lround(math::Clamp01(outA) * 255.0f));
}

}  // namespace

// Row 0 is the top of the image. x and y must lie inside it.
Color RgbaImage::At(int x, int y) const {
    const uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

RgbaImage DrawSpriteSheet(int cellPixels) {
    // Rounds up so that a partly filled last row gets its space: 18 sprites in 8 columns would
    // need (18 + 7) / 8 = 3 rows.
    const int rows = (kSpriteCount + kSpriteColumns - 1) / kSpriteColumns;
    RgbaImage image;
    image.width = cellPixels * kSpriteColumns;
    image.height = cellPixels * rows;
    // All zero means transparent, the ground that Blend starts from.
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    // The width of one pixel in cell units: 2 / 64 = 0.03125 for 64-pixel cells. cellPixels must
    // be positive.
    const float pixelInCell = 2.0f / static_cast<float>(cellPixels);
    for (int index = 0; index < kSpriteCount; ++index) {
        const auto layers = IconLayers(static_cast<SpriteIcon>(index));
        const int ox = (index % kSpriteColumns) * cellPixels;
        const int oy = (index / kSpriteColumns) * cellPixels;
        for (int y = 0; y < cellPixels; ++y) {
            for (int x = 0; x < cellPixels; ++x) {
                // Samples at the pixel's centre and flips y, because image rows run down while
                // shapes have y up. In a 64-pixel cell, pixel (0, 0) is at about (-0.984, 0.984).
                Vec2 p((static_cast<float>(x) + 0.5f) * pixelInCell - 1.0f,
                       1.0f - (static_cast<float>(y) + 0.5f) * pixelInCell);
                uint8_t* px = &image.pixels[(static_cast<size_t>(oy + y) * static_cast<size_t>(image.width) +
                                             static_cast<size_t>(ox + x)) *
                                            4];
                for (const auto& layer : layers) {
                    float d = layer.shape(p);
                    // Gives an edge one pixel wide: a centre right on the outline is half covered,
                    // half a pixel inside is full and half a pixel outside is none.
                    float coverage = math::Clamp01(0.5f - d / pixelInCell);
                    Blend(px, layer.color, coverage);
                }
            }
        }
    }
    return image;
}

// Texture coordinates of one cell, with v growing downwards like the image rows. An index outside
// the sheet returns false and leaves both outputs as they were. With 4 columns, index 5 would be
// column 1 of row 1, so u runs from 0.25 to 0.5.
bool SpriteCellUv(int index, Vec2& uvMin, Vec2& uvMax) {
    if (index < 0 || index >= kSpriteCount) return false;
    const int rows = (kSpriteCount + kSpriteColumns - 1) / kSpriteColumns;
    const float cw = 1.0f / kSpriteColumns, ch = 1.0f / static_cast<float>(rows);
    uvMin = Vec2(static_cast<float>(index % kSpriteColumns) * cw,
                 static_cast<float>(index / kSpriteColumns) * ch);
    uvMax = uvMin + Vec2(cw, ch);
    return true;
}

int SpriteIndexByName(std::string_view name) {
    return SheetPictureIndex(name);
}

}  // namespace lumette::render

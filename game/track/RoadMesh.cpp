/*
 * Turns sampled poses into road triangles by sweeping flat cross-sections from one distance to the
 * next, and can then fold the result into two palette-coloured groups. BuildRoadMesh asks Sampler
 * for frames at chosen distances and hands pairs of them to Builder, which adds vertices to the
 * one mesh and indices to a list per part. The lists become sub-meshes at the end, in RoadPart
 * order, and PaintRoad reads them back by that number. Distances run along the straight lines
 * between poses and also serve as the v coordinate.
 */
#include "game/track/RoadMesh.h"

#include <algorithm>
#include <cmath>

namespace lumette {

namespace {

// A cross-section point: lateral offset and height, and the normal in the same two axes.
struct ProfilePoint {
    float lateral, height, normalLateral, normalUp;
};

// A frame of the road at one distance.
struct Frame {
    Vec3 position, right, up;
};

// Reads frames by distance along the poses. It keeps a reference to them, so the vector must
// outlive the sampler.
class Sampler {
public:
    explicit Sampler(const std::vector<TrackPose>& poses) : poses_(poses) {
        along_.resize(poses.size(), 0);
        for (size_t k = 1; k < poses.size(); ++k)
            along_[k] = along_[k - 1] + glm::length(poses[k].position - poses[k - 1].position);
    }
    float length() const { return along_.empty() ? 0 : along_.back(); }
    const std::vector<float>& along() const { return along_; }

    // Blends the two poses around s, and needs at least two poses for the clamp's bounds to hold.
    // Distances off the road stick to its ends. With along_ = {0, 2, 5}, s = 3.5 gives hi = 2, lo
    // = 1 and t = 0.5; s = 5 runs past the last entry, so hi is clamped back to 2 and t is 1.
    Frame At(float s) const {
        auto it = std::upper_bound(along_.begin(), along_.end(), s);
        size_t hi = std::clamp<size_t>(static_cast<size_t>(it - along_.begin()), 1, poses_.size() - 1);
        size_t lo = hi - 1;
        // Two poses at one spot give a span of zero, so t stays 0 instead of dividing by it.
        const float span = along_[hi] - along_[lo];
        const float t = span > 1e-6f ? std::clamp((s - along_[lo]) / span, 0.0f, 1.0f) : 0.0f;
        const TrackPose& a = poses_[lo];
        const TrackPose& b = poses_[hi];
        Frame f;
        f.position = glm::mix(a.position, b.position, t);
        // A blend of two differing unit vectors is shorter than one (about 0.71 halfway between
        // vectors at right angles), so it is normalised again. Opposite vectors can cancel out,
        // hence the fallback.
        f.right = SafeNormal(glm::mix(a.right, b.right, t), Vec3(1, 0, 0));
        Vec3 up = glm::mix(a.rotation * Vec3(0, 1, 0), b.rotation * Vec3(0, 1, 0), t);
        f.up = SafeNormal(up, Vec3(0, 1, 0));
        return f;
    }

private:
    static Vec3 SafeNormal(const Vec3& v, const Vec3& fallback) {
        float l = glm::length(v);
        return l > 1e-6f ? v / l : fallback;
    }
    const std::vector<TrackPose>& poses_;
    std::vector<float> along_;
};

class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    // Joins the profile at frame a to the same profile at frame b. The profile runs so that the outward
    // normal is cross(forward, next - this), as the triangle convention wants.
    void Sweep(const std::vector<ProfilePoint>& profile, const Frame& a, float va, const Frame& b, float vb,
               std::vector<uint32_t>& out) {
        // The indices count from the start of the whole mesh, so the caller may gather them in
        // separate lists. No vertex is shared with an earlier sweep: neighbouring sections repeat
        // their common ring.
        const uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
        const uint32_t n = static_cast<uint32_t>(profile.size());
        for (const Frame* f : {&a, &b}) {
            const float v = f == &a ? va : vb;
            for (uint32_t i = 0; i < n; ++i) {
                const ProfilePoint& p = profile[i];
                Vertex vx;
                vx.position = f->position + f->right * p.lateral + f->up * p.height;
                vx.normal = glm::normalize(f->right * p.normalLateral + f->up * p.normalUp);
                vx.uv = Vec2(n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f, v);
                mesh_.vertices.push_back(vx);
            }
        }
        for (uint32_t i = 0; i + 1 < n; ++i) {
            // Two triangles for each strip between neighbouring profile points. With base = 0 and
            // n = 2 they are 0, 2, 1 and 1, 2, 3; another winding would turn the face over.
            const uint32_t a0 = base + i, a1 = a0 + 1, b0 = base + n + i, b1 = b0 + 1;
            out.insert(out.end(), {a0, b0, a1, a1, b0, b1});
        }
    }

private:
    Mesh& mesh_;
};

// The right curb's cross-section from the road's edge outwards: a rounded top, then the outer face.
std::vector<ProfilePoint> CurbTop(const RoadStyle& s) {
    std::vector<ProfilePoint> out;
    // The floor on ry keeps sn / ry finite below when the curb has no height.
    const float rx = s.curbWidth * 0.5f, ry = std::max(s.curbHeight, 1e-3f);
    const float cx = s.halfWidth + rx;
    const int segments = std::max(2, s.curbSegments);
    for (int i = 0; i <= segments; ++i) {
        // The angle falls from pi to 0, so the points run from the road's edge outwards. With the
        // default style rx is 0.16 and cx is 1.91: the first point lies at 1.75, the middle one at
        // 1.91 with height 0.14, and the last at 2.07.
        const float theta = math::kPi * (1.0f - static_cast<float>(i) / static_cast<float>(segments));
        const float c = std::cos(theta), sn = std::sin(theta);
        // An ellipse's normal divides each axis by its radius; the bare cosine and sine would fit
        // a circle only.
        Vec2 n = glm::normalize(Vec2(c / rx, sn / ry));
        out.push_back({cx + rx * c, ry * sn, n.x, n.y});
    }
    return out;
}

std::vector<ProfilePoint> CurbSkirt(const RoadStyle& s) {
    // The skirt begins where CurbTop ends, with the same sideways normal, so the shading shows no
    // seam there.
    const float x = s.halfWidth + s.curbWidth;
    return {{x, 0, 1, 0}, {x, -s.skirtDepth, 1, 0}};
}

// The same profile on the left side: mirrored, and reversed to keep the faces pointing out.
std::vector<ProfilePoint> Mirror(std::vector<ProfilePoint> profile) {
    for (auto& p : profile) {
        p.lateral = -p.lateral;
        p.normalLateral = -p.normalLateral;
    }
    std::reverse(profile.begin(), profile.end());
    return profile;
}

// One sub-mesh of these triangles after those the mesh has.
void AppendSubMesh(Mesh& mesh, const std::vector<uint32_t>& triangles) {
    SubMesh sub;
    // Read before the insert below, while the old size is still the start of the new range.
    sub.indexStart = static_cast<int>(mesh.indices.size());
    sub.indexCount = static_cast<int>(triangles.size());
    mesh.subMeshes.push_back(sub);
    mesh.indices.insert(mesh.indices.end(), triangles.begin(), triangles.end());
}
}  // namespace

std::vector<float> SampleDistances(float from, float to, float step) {
    std::vector<float> out;
    // Written as negated comparisons so that a NaN also ends here, with the single distance
    // `from`.
    if (!(to > from) || !(step > 0)) {
        out.push_back(from);
        return out;
    }
    // Rounds the count up, then spreads the steps evenly: 0 to 10 by 3 gives n = 4 and steps of
    // 2.5. The small subtraction keeps float error from adding a step when the length is a whole
    // multiple.
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / step - 1e-4f)));
    out.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        out.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(n));
    return out;
}

std::shared_ptr<Mesh> BuildRoadMesh(const std::vector<TrackPose>& poses, const RoadStyle& style) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Road";
    // A sub-mesh is one unbroken range of indices, but the sweeps below jump between parts, so
    // each part collects its triangles here first.
    std::vector<std::vector<uint32_t>> parts(kRoadPartCount);
    auto part = [&](RoadPart p) -> std::vector<uint32_t>& { return parts[static_cast<size_t>(p)]; };
    Sampler sampler(poses);
    const float length = poses.size() < 2 ? 0 : sampler.length();
    // Guards Sampler::At, which needs two poses. A road without length skips all geometry and
    // still gets its five sub-meshes, empty.
    if (length > 1e-4f) {
        Builder b(*mesh);
        const std::vector<ProfilePoint> surface = {{-style.halfWidth, 0, 0, 1}, {style.halfWidth, 0, 0, 1}};
        const auto curbRight = CurbTop(style), curbLeft = Mirror(CurbTop(style));
        const auto skirtRight = CurbSkirt(style), skirtLeft = Mirror(CurbSkirt(style));

        // Rings at every sample and at every curb block boundary, so colour blocks end square.
        std::vector<float> rings = sampler.along();
        // The floor keeps the loop below advancing, and keeps the division for blockIndex valid,
        // when the style gives zero or less.
        const float block = std::max(style.curbBlock, 0.05f);
        for (float s = block; s < length; s += block) rings.push_back(s);
        std::sort(rings.begin(), rings.end());
        // A block boundary that falls on a sample would otherwise leave a section of almost no
        // length.
        rings.erase(
            std::unique(rings.begin(), rings.end(), [](float x, float y) { return std::abs(x - y) < 1e-4f; }),
            rings.end());
        for (size_t k = 0; k + 1 < rings.size(); ++k) {
            const float s0 = rings[k], s1 = rings[k + 1];
            const Frame a = sampler.At(s0), c = sampler.At(s1);
            b.Sweep(surface, a, s0, c, s1, part(RoadPart::surface));
            // The middle of the section decides its block, since s0 lies right on a boundary where
            // rounding could tip it either way. With blocks of 1.5, the section from 1.5 to 2
            // gives 1.75 / 1.5, so block 1 and the alternate colour.
            const int blockIndex = static_cast<int>(std::floor((s0 + s1) * 0.5f / block));
            auto& curb = part(blockIndex % 2 == 0 ? RoadPart::curb : RoadPart::curbAlternate);
            b.Sweep(curbRight, a, s0, c, s1, curb);
            b.Sweep(curbLeft, a, s0, c, s1, curb);
            b.Sweep(skirtRight, a, s0, c, s1, curb);
            b.Sweep(skirtLeft, a, s0, c, s1, curb);
        }

        // Dashes, each cut into the samples it spans so it bends with the road.
        const float period = std::max(style.dashLength + style.dashGap, 0.05f);
        const float half = style.markWidth * 0.5f;
        // Half a gap comes first. With the defaults the dashes start at 0.55, 2.95 and so on, 2.4
        // apart, and one that would overrun the road is cut at its end.
        for (float start = style.dashGap * 0.5f; start < length; start += period) {
            const float end = std::min(start + style.dashLength, length);
            std::vector<float> cuts{start};
            for (float s : sampler.along())
                if (s > start && s < end) cuts.push_back(s);
            cuts.push_back(end);
            for (float offset : style.markOffsets) {
                const std::vector<ProfilePoint> mark = {{offset - half, style.markHeight, 0, 1},
                                                        {offset + half, style.markHeight, 0, 1}};
                for (size_t k = 0; k + 1 < cuts.size(); ++k)
                    b.Sweep(mark, sampler.At(cuts[k]), cuts[k], sampler.At(cuts[k + 1]), cuts[k + 1],
                            part(RoadPart::marks));
            }
        }

        // The finish band: squares across the surface, as many as fit, centred on the road.
        if (style.checkerAt >= 0 && style.checkerCell > 0) {
            // Whole squares only, but at least one. A surface 3.5 wide with cells of 1 takes 3,
            // starting at -1.5, which leaves 0.25 free on both sides.
            const int across = std::max(1, static_cast<int>(style.halfWidth * 2 / style.checkerCell));
            const float left = -style.checkerCell * static_cast<float>(across) * 0.5f;
            for (int row = 0; row < std::max(1, style.checkerRows); ++row) {
                // Row 0 ends at checkerAt and later rows lie behind it: at 10 with cells of 0.35
                // the first covers 9.65 to 10, the second 9.3 to 9.65. A row that would stick out
                // past either end of the road is left out whole.
                const float s1 = style.checkerAt - style.checkerCell * static_cast<float>(row);
                const float s0 = s1 - style.checkerCell;
                if (s0 < 0 || s1 > length) continue;
                const Frame a = sampler.At(s0), c = sampler.At(s1);
                for (int i = 0; i < across; ++i) {
                    const float x = left + style.checkerCell * static_cast<float>(i);
                    const std::vector<ProfilePoint> cell = {{x, style.markHeight, 0, 1},
                                                            {x + style.checkerCell, style.markHeight, 0, 1}};
                    b.Sweep(cell, a, s0, c, s1,
                            part((i + row) % 2 == 0 ? RoadPart::marks : RoadPart::checker));
                }
            }
        }
    }
    // Empty parts are appended too, so that the sub-mesh number stays equal to the RoadPart value.
    for (const auto& list : parts) AppendSubMesh(*mesh, list);
    mesh->MarkChanged();
    return mesh;
}

PaintedRoad PaintRoad(const Mesh& parts, const std::array<Color, kRoadPartCount>& colors) {
    PaintedRoad out;
    out.palette = std::make_shared<Texture2D>(kRoadPartCount, 1);
    for (int p = 0; p < kRoadPartCount; ++p) out.palette->SetPixel(p, 0, colors[static_cast<size_t>(p)]);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = parts.name;
    // Works on a copy, because the uvs are overwritten below; the mesh passed in stays as it was.
    mesh->vertices = parts.vertices;
    // Which part each vertex was painted for; a vertex two parts share is copied for the second.
    std::vector<int> owner(mesh->vertices.size(), -1);
    std::vector<uint32_t> groups[2];
    for (int p = 0; p < kRoadPartCount && p < parts.subMeshCount(); ++p) {
        const auto part = static_cast<RoadPart>(p);
        const bool curb = part == RoadPart::curb || part == RoadPart::curbAlternate;
        auto& list = groups[static_cast<size_t>(curb ? RoadPaintGroup::curbs : RoadPaintGroup::flat)];
        // The half pixel aims at the pixel's centre, away from the nebouring colours: part 3 of 5
        // gets u = 3.5 / 5 = 0.7.
        const Vec2 uv((static_cast<float>(p) + 0.5f) / static_cast<float>(kRoadPartCount), 0.5f);
        const SubMesh range = parts.GetSubMesh(p);
        for (int k = range.indexStart; k < range.indexStart + range.indexCount; ++k) {
            uint32_t v = parts.indices[static_cast<size_t>(k)];
            if (v >= owner.size()) continue;
            // A vertex holds one uv, so it can show one colour. The original stays with its first
            // part, and each later corner from another part gets a copy of its own. Meshes from
            // BuildRoadMesh need no copies, as every sweep there makes its own vertices for one
            // part.
            if (owner[v] != -1 && owner[v] != p) {
                mesh->vertices.push_back(parts.vertices[v]);
                owner.push_back(p);
                v = static_cast<uint32_t>(mesh->vertices.size() - 1);
            }
            owner[v] = p;
            mesh->vertices[v].uv = uv;
            list.push_back(v);
        }
    }
    // The flat parts keep their order (the marks after the surface they lie on).
    for (const auto& list : groups) AppendSubMesh(*mesh, list);
    mesh->MarkChanged();
    out.mesh = mesh;
    return out;
}

}  // namespace lumette

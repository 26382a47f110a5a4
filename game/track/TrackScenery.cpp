/*
 * Builds a level's surroundings once, as child objects of this component. Build first settles how
 * long the course is and where the finish will stand, then samples two lines from the track: the
 * centre line, which the ground and props follow, and the road line, which may be shifted and may
 * stop early. The road mesh, finish arch, ground, props and sky are made from these in turn. The
 * finish must already be in place, because its position sets the road's end, the checker line and
 * the clearing.
 */
#include "game/track/TrackScenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/spline/Spline.h"
#include "game/shared/TrackLevel.h"
#include "game/track/FinishArch.h"
#include "game/track/LayoutDataWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(TrackScenery);

namespace {

// Spacing in world units asked for along both sampled lines; a smaller step follows bends more
// closely but gives the road mesh more sections.
constexpr float kSampleStep = 0.5f;

const Color kCandyPalette[] = {{1.0f, 0.55f, 0.75f, 1}, {0.62f, 0.86f, 1.0f, 1},  {1.0f, 0.86f, 0.45f, 1},
                               {0.78f, 0.66f, 1.0f, 1}, {0.55f, 0.92f, 0.72f, 1}, {1.0f, 0.68f, 0.5f, 1}};

}  // namespace

// The latch is set before building, so a second call can't add another road, ground and set of
// props.
void TrackScenery::Start() {
    if (built_) return;
    built_ = true;
    Build();
}

// Looks for an exact match of colour and rim before making a material. The result is shared, so
// changing it recolours every part painted with that pair.
std::shared_ptr<Material> TrackScenery::Paint(const Color& color, float rim) {
    for (auto& p : paints_)
        if (p.color == color && p.rim == rim) return p.material;
    auto m = std::make_shared<Material>("toon");
    m->SetMainColor(color);
    m->SetFloat("_Rim", rim);
    paints_.push_back({color, rim, m});
    return m;
}

// Position, scale and angles are relative to the parent, so a prop's own yaw and scale carry over
// to its parts.
GameObject* TrackScenery::Part(GameObject* parent, const char* name, PrimitiveKind kind, const Vec3& position,
                               const Vec3& scale, const Color& color, const Vec3& euler) {
    GameObject* go = world().CreateGameObject(name, parent);
    go->transform().localPosition = position;
    go->transform().localScale = scale;
    go->transform().SetLocalEulerAngles(euler);
    auto* r = go->AddComponent<MeshRenderer>();
    r->shape.kind = kind;  // the shared built-in shapes: every prop of a kind is one instanced draw
    r->SetSharedMaterial(Paint(color));
    return go;
}

void TrackScenery::Build() {
    const Spline* path = spline.get();
    // A spline with fewer than two points is dropped here, so the straight-track length rules
    // below apply to it, in line with how PoseAt treats it.
    TrackPath track(path && path->PointCount() > 1 ? path : nullptr, &transform());
    float end = track.SplineLength();
    if (!track.onSpline()) {
        end = length;
        // Measures the finish along the forward direction only, ignoring any sideways offset. A
        // finish 80 ahead gives 80; one behind the start gives a negative value and falls through
        // to 120.
        if (end <= 0 && finish)
            end = glm::dot(finish->position() - transform().position(), transform().forward());
        if (end <= 0) end = 120;
    }
    // A two-runner level lays the bot's copy of every element one lane over: the road covers both.
    built_road_ = road;
    float center = 0;
    if (TrackLevel::Get().multiplayer) {
        // The middle moves half a lane towards the bot and the half width grows by the same
        // amount, so the heroine's outer edge stays put. With a lane offset of 4 and a half width
        // of 1.5, the road is 3.5 either side of -2, from -5.5 to 1.5.
        center = -kBotLaneOffset * 0.5f;
        built_road_.halfWidth = road.halfWidth + kBotLaneOffset * 0.5f;
        built_road_.markOffsets.clear();
        for (float m : road.markOffsets) {
            // Offsets count from the shifted middle, so each mark appears once per lane. With a
            // lane offset of 4, a mark at 1 becomes -1 and 3, which lie at -3 and 1 from the
            // track's centre line.
            built_road_.markOffsets.push_back(m - kBotLaneOffset * 0.5f);
            built_road_.markOffsets.push_back(m + kBotLaneOffset * 0.5f);
        }
    }
    float roadEnd = end + past_end;
    float finishAt = -1;
    if (finish) {
        // The projection is a fraction of the spline, hence the multiplication by its length; both
        // branches give a distance from the track's start.
        finishAt = track.onSpline()
                       ? static_cast<float>(path->Project(finish->position()) * path->CalculateLength())
                       : glm::dot(finish->position() - transform().position(), transform().forward());
        finishAt += finish_moved_by;
        // Only the road is cut short; the centre line still runs the full length, so scenery goes
        // on past the finish.
        if (road_ends_at_finish) roadEnd = std::min(roadEnd, finishAt + finish_overrun);
        // The checker is measured from the road's first sample, which lies before_start behind the
        // track's start: a finish at 90 with 14 before it gives 104.
        built_road_.checkerAt = finishAt + before_start;
    }
    end += past_end;
    centre_.clear();
    for (float d : SampleDistances(-before_start, end, kSampleStep)) centre_.push_back(track.PoseAt(d));
    roadLine_.clear();
    for (float d : SampleDistances(-before_start, roadEnd, kSampleStep)) {
        TrackPose p = track.PoseAt(d);
        // Shifts each sample along its own right, so the offset road keeps its distance from the
        // track through bends.
        p.position += p.right * center;
        roadLine_.push_back(p);
    }

    // The road's mesh lives in this object's space, so the track may sit anywhere in the scene.
    const Quat toLocal = glm::inverse(transform().rotation());
    // Works on a copy, because roadLine_ is handed out in world space. Directions are only
    // rotated, so they keep their length whatever this object's scale.
    std::vector<TrackPose> local = roadLine_;
    for (TrackPose& p : local) {
        p.position = transform().InverseTransformPoint(p.position);
        p.rotation = toLocal * p.rotation;
        p.right = toLocal * p.right;
        p.forward = toLocal * p.forward;
    }
    GameObject* roadObject = world().CreateGameObject("Road", gameObject());
    auto* roadRenderer = roadObject->AddComponent<MeshRenderer>();
    std::array<Color, kRoadPartCount> roadColors;
    roadColors[static_cast<size_t>(RoadPart::surface)] = road_color;
    roadColors[static_cast<size_t>(RoadPart::curb)] = curb_color;
    roadColors[static_cast<size_t>(RoadPart::curbAlternate)] = curb_alternate_color;
    roadColors[static_cast<size_t>(RoadPart::marks)] = mark_color;
    roadColors[static_cast<size_t>(RoadPart::checker)] = checker_color;
    PaintedRoad painted = PaintRoad(*BuildRoadMesh(local, built_road_), roadColors);
    roadRenderer->SetMesh(painted.mesh);
    // White paints the palette's colours as they are; the flat parts shine no rim, the curbs do.
    auto paint = [&](float rim) {
        // Made directly rather than through Paint, whose lookup knows colour and rim but not the
        // palette texture.
        auto m = std::make_shared<Material>("toon");
        m->SetMainColor(Color::White());
        m->SetTexture(Material::kMainTexture, painted.palette);
        m->SetFloat("_Rim", rim);
        return m;
    };
    // The slots follow RoadPaintGroup, so a new group needs a larger vector and its own entry.
    std::vector<std::shared_ptr<Material>> roadPaint(2);
    roadPaint[static_cast<size_t>(RoadPaintGroup::flat)] = paint(0);
    roadPaint[static_cast<size_t>(RoadPaintGroup::curbs)] = paint(kPaintRim);
    roadRenderer->SetSharedMaterials(roadPaint);

    if (finish)
        if (auto* arch = finish->gameObject()->GetComponentInChildren<FinishArch>()) {
            const float edge = built_road_.halfWidth + built_road_.curbWidth + 0.3f;
            arch->Span(center - edge, center + edge);
        }

    // One wide ground plane under the whole course; the fog hides its edges.
    Vec3 lo(1e9f), hi(-1e9f);
    // The box is taken in world space and its lowest point sets the ground, so a track with hills
    // doesn't dip below it on that account.
    for (const TrackPose& p : centre_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    const float margin = 160;
    GameObject* ground = world().CreateGameObject("Ground", gameObject());
    ground->transform().SetPosition(
        Vec3((lo.x + hi.x) * 0.5f, lo.y + scenery.groundHeight, (lo.z + hi.z) * 0.5f));
    // Cancels any turn of this object, as the box above is aligned to the world's axes.
    ground->transform().SetRotation(Quat(1, 0, 0, 0));
    // The margin goes on both sides: a course spanning 100 gets a scale of 420.
    ground->transform().localScale = Vec3(hi.x - lo.x + margin * 2, 1, hi.z - lo.z + margin * 2);
    auto* groundRenderer = ground->AddComponent<MeshRenderer>();
    groundRenderer->shape.kind = PrimitiveKind::plane;
    groundRenderer->SetSharedMaterial(Paint(ground_color, 0));

    std::vector<Clearing> clearings;
    if (finish) {
        Vec3 f = finish->position();
        // A finish still to be moved is cleared where it will stand, not where it stands now; the
        // centre then goes half of finish_clearing past the line.
        if (finish_moved_by > 0 && finishAt >= 0) f = track.PoseAt(finishAt).position;
        clearings.push_back(
            {f + finish->right() * center + finish->forward() * (finish_clearing * 0.5f), finish_clearing});
    }
    SceneryStyle style = scenery;
    // The cast comes before the multiplication, so it runs in 64 unsigned bits and can't overflow
    // an int. The same seed gives the same style seed.
    style.seed = static_cast<uint64_t>(seed) * 2654435761u + 17;
    // Must match the palette BuildProp picks from, so that the layout deals colours over its whole
    // range.
    style.colorCount = prop_colors.empty() ? static_cast<int>(std::size(kCandyPalette))
                                           : static_cast<int>(prop_colors.size());
    // Adds the curb and any widening to the gap. With a curb of 0.3 and a clearance of 2, one lane
    // gives 2.3; a lane offset of 4 makes it 4.3.
    style.clearance = built_road_.halfWidth + built_road_.curbWidth + scenery.clearance - road.halfWidth;
    std::vector<TrackPose> line = centre_;
    // Centres the props on the widened road, leaving centre_ on the track itself.
    for (TrackPose& p : line) p.position += p.right * center;
    props_ = LayoutScenery(line, style, clearings);
    GameObject* holder = world().CreateGameObject("Props", gameObject());
    for (const SceneryProp& p : props_) BuildProp(p, holder);

    if (apply_sky) {
        RenderSettings& s = RenderWorld::Of(world()).settings;
        s.skyTopColor = sky_top;
        s.skyHorizonColor = sky_horizon;
        s.fog = true;
        // Fog takes the horizon's colour, so the distant ground fades into the sky without a
        // visible edge.
        s.fogColor = sky_horizon;
        s.fogStart = fog_start;
        // Keeps the fog's range at least 1 long even when the level sets the end before the start.
        s.fogEnd = std::max(fog_end, fog_start + 1);
    }
}

void TrackScenery::BuildProp(const SceneryProp& p, GameObject* parent) {
    // Indices wrap round the palette. With the six built-in colours, index 4 gives main 4 and
    // second 0; a palette of one or two colours makes both the same.
    auto colorAt = [&](int i) {
        if (prop_colors.empty()) return kCandyPalette[static_cast<size_t>(i) % std::size(kCandyPalette)];
        return prop_colors[static_cast<size_t>(i) % prop_colors.size()];
    };
    const Color main = colorAt(p.color), second = colorAt(p.color + 2);
    GameObject* go = world().CreateGameObject(EnumName(p.kind), parent);
    go->transform().SetPosition(p.position);
    go->transform().SetRotation(math::Euler(Vec3(0, p.yaw, 0)));
    go->transform().localScale = Vec3(p.scale);
    using K = PrimitiveKind;
    switch (p.kind) {
        case PropKind::candyTree:
            Part(go, "Trunk", K::cylinder, Vec3(0, 0.7f, 0), Vec3(0.22f, 0.7f, 0.22f), trunk_color);
            Part(go, "Crown", K::sphere, Vec3(0, 1.9f, 0), Vec3(1.5f, 1.35f, 1.5f), main);
            Part(go, "Top", K::sphere, Vec3(0.25f, 2.55f, 0.1f), Vec3(0.8f), second);
            break;
        case PropKind::coneTree:
            Part(go, "Trunk", K::cylinder, Vec3(0, 0.35f, 0), Vec3(0.2f, 0.35f, 0.2f), trunk_color);
            Part(go, "Cone", K::cone, Vec3(0, 1.6f, 0), Vec3(1.3f, 1.1f, 1.3f), main);
            Part(go, "Tip", K::sphere, Vec3(0, 2.75f, 0), Vec3(0.3f), second);
            break;
        case PropKind::lollipop:
            Part(go, "Stick", K::cylinder, Vec3(0, 0.8f, 0), Vec3(0.09f, 0.8f, 0.09f), trunk_color);
            // The discs are tipped 90 degrees to stand upright. Each smaller one sits further
            // towards -z, so its face shows in front of the larger one instead of being buried in
            // it.
            Part(go, "Sweet", K::cylinder, Vec3(0, 1.95f, 0), Vec3(1.2f, 0.08f, 1.2f), main, Vec3(90, 0, 0));
            Part(go, "Swirl", K::cylinder, Vec3(0, 1.95f, -0.05f), Vec3(0.7f, 0.06f, 0.7f), Color::White(),
                 Vec3(90, 0, 0));
            Part(go, "Heart", K::cylinder, Vec3(0, 1.95f, -0.09f), Vec3(0.35f, 0.06f, 0.35f), second,
                 Vec3(90, 0, 0));
            break;
        case PropKind::bush:
            Part(go, "A", K::sphere, Vec3(-0.35f, 0.35f, 0), Vec3(0.9f, 0.8f, 0.9f), main);
            Part(go, "B", K::sphere, Vec3(0.3f, 0.3f, 0.1f), Vec3(0.75f, 0.65f, 0.75f), main);
            Part(go, "C", K::sphere, Vec3(0, 0.55f, -0.1f), Vec3(0.6f), second);
            break;
        // Clouds ignore the palette, and their puffs spread around the prop's origin rather than
        // rising from it, so their height comes from the layout's position.
        case PropKind::cloud:
            Part(go, "A", K::sphere, Vec3(0, 0, 0), Vec3(2.4f, 1.3f, 1.6f), cloud_color);
            Part(go, "B", K::sphere, Vec3(-1.2f, -0.25f, 0.1f), Vec3(1.6f, 1.0f, 1.3f), cloud_color);
            Part(go, "C", K::sphere, Vec3(1.3f, -0.2f, -0.1f), Vec3(1.8f, 1.1f, 1.3f), cloud_color);
            Part(go, "D", K::sphere, Vec3(0.4f, 0.55f, 0), Vec3(1.3f, 1.0f, 1.1f), cloud_color);
            break;
    }
}

}  // namespace lumette

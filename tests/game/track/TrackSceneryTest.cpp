// The world around the track: the road under every lane, props off it, and gate signs that read.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "game/track/GateSign.h"
#include "game/track/GateWidget.h"
#include "game/track/TrackScenery.h"
#include "support/TestWorld.h"

namespace lumette {

namespace {

// A road that bends left then right, sampled every half unit.
std::vector<TrackPose> Bend(float length = 40) {
    std::vector<TrackPose> poses;
    // Half units are exact in a float, so the last pose at `length` is included: 40 gives 81 poses
    // and 80 gives 161.
    for (float d = 0; d <= length; d += 0.5f) {
        // The yaw peaks at 0.4 radians near d = 15.7, is back to zero near 31.4 and then turns
        // negative, so even the default length bends both ways.
        const float yaw = 0.4f * std::sin(d * 0.1f);
        TrackPose p;
        p.forward = Vec3(std::sin(yaw), 0, std::cos(yaw));
        // A quarter turn from forward on the ground: at yaw 0, forward is +z and right is +x.
        p.right = Vec3(std::cos(yaw), 0, -std::sin(yaw));
        p.rotation = math::Euler(Vec3(0, glm::degrees(yaw), 0));
        // Each pose stands half a unit along the previous pose's forward, so pose i lies i / 2
        // units down the path.
        p.position = poses.empty() ? Vec3(0) : poses.back().position + poses.back().forward * 0.5f;
        poses.push_back(p);
    }
    return poses;
}

// Relies on sub-meshes being stored in RoadPart order, with three indices to a triangle.
int Triangles(const Mesh& m, RoadPart part) {
    return m.GetSubMesh(static_cast<int>(part)).indexCount / 3;
}

}  // namespace

TEST(RoadMeshTest, EveryFaceLooksOutAndTheSurfaceCoversTheLanes) {
    const auto poses = Bend();
    RoadStyle style;
    // Inside the 40 units of the bend, so the finish band is built and the checker part has
    // triangles to count.
    style.checkerAt = 30;
    auto mesh = BuildRoadMesh(poses, style);
    // Stops here on a mismatch, because the loops below index sub-meshes by part.
    ASSERT_EQ(mesh->subMeshCount(), kRoadPartCount);
    for (RoadPart part :
         {RoadPart::surface, RoadPart::curb, RoadPart::curbAlternate, RoadPart::marks, RoadPart::checker})
        EXPECT_GT(Triangles(*mesh, part), 0) << static_cast<int>(part);

    // The winding gives the face's outside (what the renderer keeps); it must agree with the normals
    // the shading uses, on every part: a flipped strip would vanish or light from behind.
    const auto& v = mesh->vertices;
    // Runs over the indices of all sub-meshes at once. Writing the bound as t + 2 keeps it right
    // for an empty list, where size() - 2 would wrap around.
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const Vertex &a = v[mesh->indices[t]], &b = v[mesh->indices[t + 1]], &c = v[mesh->indices[t + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle with no area has no facing; its dot product would be about zero and fail the
        // strict check below.
        if (glm::length(face) < 1e-8f) continue;
        // Only the sign counts, so neither the face vector nor the summed normals need
        // normalising.
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    }
    // The running surface spans both lanes' steering range and stays level with the runners' feet.
    const SubMesh surface = mesh->GetSubMesh(static_cast<int>(RoadPart::surface));
    float widest = 0;
    // Only the surface's own index range is walked, so curbs and marks cannot add to the measured
    // width.
    for (int i = surface.indexStart; i < surface.indexStart + surface.indexCount; ++i) {
        const Vec3 p = v[mesh->indices[static_cast<size_t>(i)]].position;
        EXPECT_NEAR(p.y, 0, 1e-4f);
        widest = std::max(widest, GroundDistanceToPath(poses, p));
    }
    // A two-sided check: a surface that is too narrow fails as well as one that spills past its
    // half width.
    EXPECT_NEAR(widest, style.halfWidth, 0.05f);
}

TEST(RoadMeshTest, TooFewPosesGiveAnEmptyMeshAndNoFinishBandUnlessAsked) {
    // A strip needs two poses to run between, so one pose must give the same empty mesh as none.
    for (size_t n : {0u, 1u}) {
        std::vector<TrackPose> poses(n);
        auto mesh = BuildRoadMesh(poses, RoadStyle{});
        EXPECT_TRUE(mesh->indices.empty()) << n;
    }
    auto plain = BuildRoadMesh(Bend(), RoadStyle{});
    // The checker sub-mesh is still there to ask about; it just holds no indices.
    EXPECT_EQ(Triangles(*plain, RoadPart::checker), 0);
}

TEST(RoadMeshTest, ThePaintedRoadDrawsEveryPartInItsColourFromTwoSubMeshes) {
    RoadStyle style;
    style.checkerAt = 30;
    auto parts = BuildRoadMesh(Bend(), style);
    // Entry p is the colour of the part whose enum value is p, which is how the loop below looks
    // it up.
    std::array<Color, kRoadPartCount> colors{Color(1, 0.84f, 0.9f, 1), Color::White(),
                                             Color(1, 0.45f, 0.68f, 1), Color(0.9f, 0.9f, 1, 1),
                                             Color(0.36f, 0.16f, 0.52f, 1)};
    PaintedRoad painted = PaintRoad(*parts, colors);
    ASSERT_TRUE(painted.mesh && painted.palette);
    ASSERT_EQ(painted.mesh->subMeshCount(), 2);
    // Surface, marks and checker share the flat group and the two curb parts the other. Matching
    // both sums shows that merging five parts into two neither lost nor doubled a triangle.
    const int flat = Triangles(*parts, RoadPart::surface) + Triangles(*parts, RoadPart::marks) +
                     Triangles(*parts, RoadPart::checker);
    const int curbs = Triangles(*parts, RoadPart::curb) + Triangles(*parts, RoadPart::curbAlternate);
    EXPECT_EQ(painted.mesh->GetSubMesh(static_cast<int>(RoadPaintGroup::flat)).indexCount / 3, flat);
    EXPECT_EQ(painted.mesh->GetSubMesh(static_cast<int>(RoadPaintGroup::curbs)).indexCount / 3, curbs);
    // Each triangle of each part, in the part's order, reads its part's colour from the palette at
    // the same corners as before.
    size_t next[2] = {0, 0};
    for (int p = 0; p < kRoadPartCount; ++p) {
        const auto part = static_cast<RoadPart>(p);
        // These numbers must match RoadPaintGroup, where flat is 0 and curbs is 1.
        const int group = part == RoadPart::curb || part == RoadPart::curbAlternate ? 1 : 0;
        const SubMesh from = parts->GetSubMesh(p);
        const SubMesh to = painted.mesh->GetSubMesh(group);
        for (int k = 0; k < from.indexCount; ++k) {
            const Vertex& was = parts->vertices[parts->indices[static_cast<size_t>(from.indexStart + k)]];
            const Vertex& now =
                painted.mesh
                    ->vertices[painted.mesh->indices[static_cast<size_t>(to.indexStart) + next[group]++]];
            ASSERT_EQ(was.position, now.position) << "part " << p << " index " << k;
            // The palette is a row with one pixel for each part. With five parts, a u of 0.5
            // becomes 2.5 and truncates to pixel 2; a u outside its part's fifth of the row would
            // pick up a neighbour's colour.
            const Color c = painted.palette->GetPixel(static_cast<int>(now.uv.x * kRoadPartCount), 0);
            // The tolerance leaves room for a channel rounded to eight bits, which is off by at
            // most 0.5 / 255, about 0.002. Red and blue together are enough to tell these five
            // colours apart.
            ASSERT_NEAR(c.r, colors[static_cast<size_t>(p)].r, 0.003f) << "part " << p;
            ASSERT_NEAR(c.b, colors[static_cast<size_t>(p)].b, 0.003f) << "part " << p;
        }
    }
}

TEST(SceneryLayoutTest, PropsStayOffTheRoadAndOutOfClearingsTheSameWayEveryTime) {
    // Long enough for pose 100 below, which the default length of 40 would not reach.
    const auto poses = Bend(80);
    SceneryStyle style;
    style.seed = 7;
    // Centred 50 units down the path, so it covers a stretch of ground beside the road where props
    // could otherwise stand.
    const Clearing stage{poses[100].position, 6};
    const auto props = LayoutScenery(poses, style, {stage});
    // Without a floor on the count, an empty layout would pass the loop below unnoticed.
    ASSERT_GT(props.size(), 30u);
    int clouds = 0;
    for (const SceneryProp& p : props) {
        // Clouds may hang over the road and the clearing, so height is their only rule and the
        // ground checks are skipped.
        if (p.kind == PropKind::cloud) {
            ++clouds;
            EXPECT_GT(p.position.y, 5);
            continue;
        }
        EXPECT_GE(GroundDistanceToPath(poses, p.position), style.clearance) << EnumName(p.kind);
        // Measured on x and z alone, so a prop cannot pass by being higher or lower than the
        // clearing's centre.
        EXPECT_GT(glm::length(Vec2(p.position.x, p.position.z) - Vec2(stage.center.x, stage.center.z)),
                  stage.radius);
    }
    EXPECT_GT(clouds, 0);

    const auto again = LayoutScenery(poses, style, {stage});
    ASSERT_EQ(again.size(), props.size());
    // Compared exactly, not nearly: the same seed must give the same props in the same order.
    for (size_t i = 0; i < props.size(); ++i) EXPECT_EQ(again[i].position, props[i].position);
    style.seed = 8;
    const auto other = LayoutScenery(poses, style, {stage});
    // The size is compared first. When the sizes match, the other layout has more than 30 props
    // too, so its first entry exists.
    EXPECT_FALSE(other.size() == props.size() && other[0].position == props[0].position);
}

TEST(GateSignTest, SignsNameWhatTheGateGives) {
    // The flags are positional. In the cases below the third keeps the words and the fourth the
    // picture, while the default value shows title, words and picture.
    GatePanelVisibility all, pictureOnly{false, false, false, true}, textOnly{false, false, true, false},
        nothing{false, false, false, false};
    // The rows fill these structs by position, so a field added in the middle of GateSignFacts or
    // GateSignContent shifts the values after it. Fields left off at the end, such as the mount in
    // all rows but one, take their defaults.
    struct Case {
        const char* what;
        GateSignFacts facts;
        GateSignContent want;
    };
    // The label in the facts carries the amount times 100. That suits the neck, where 0.5 reads
    // +50, but coins and growth points are rebuilt from the amount itself: 20 coins labelled +2000
    // show +20, and 15 points labelled +1500 show +15. A division keeps its label, since halving
    // already reads as 2.
    const Case cases[] = {
        {"part",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hair, BodyPartID::bun_hair,
          StandardColor::none, "", "", all, false, Verdict::none},
         {"Hair", "Cocoa Bun", false, "", Verdict::none}},
        {"part with its own title",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hat, BodyPartID::halo_hat,
          StandardColor::none, "Angel", "", all, false, Verdict::none},
         {"Hat", "Angel", false, "", Verdict::none}},
        // No part pictures exist: the words stand in rather than leave the panel blank.
        {"part, picture only",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hat, BodyPartID::devil_horns_hat,
          StandardColor::none, "", "", pictureOnly, false, Verdict::none},
         {"Hat", "Devil Horns", false, "", Verdict::none}},
        {"part with its picture, a good gate",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hair, BodyPartID::bun_hair,
          StandardColor::none, "", "", all, true, Verdict::good},
         {"Hair", "Cocoa Bun", false, "part_bun_hair", Verdict::good}},
        {"part with its picture, picture only: the name stays as its caption",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hat, BodyPartID::devil_horns_hat,
          StandardColor::none, "", "", pictureOnly, true, Verdict::bad},
         {"", "Devil Horns", false, "part_devil_horns_hat", Verdict::bad}},
        {"part with a picture, text only",
         {GateType::BODY_PART_SELECT, GateProcess::add, 0, BodyPartType::hair, BodyPartID::bun_hair,
          StandardColor::none, "", "", textOnly, true, Verdict::none},
         {"", "Cocoa Bun", false, "", Verdict::none}},
        {"coins paid",
         {GateType::MONEY, GateProcess::add, 20, BodyPartType::head, BodyPartID::none, StandardColor::none,
          "", "+2000", all, false, Verdict::none},
         {"Coins", "+20<sprite=0>", false, "", Verdict::none}},
        {"coins taken",
         {GateType::MONEY, GateProcess::subtract, 10, BodyPartType::head, BodyPartID::none,
          StandardColor::none, "", "-1000", all, false, Verdict::none},
         {"Coins", "-10<sprite=0>", false, "", Verdict::none}},
        {"growth",
         {GateType::neck, GateProcess::add, 0.5f, BodyPartType::head, BodyPartID::none, StandardColor::none,
          "neck", "+50", all, false, Verdict::none},
         {"Neck", "+50", false, "", Verdict::none}},
        // Growth-item points count as they are, not as a percentage.
        {"growth item points added",
         {GateType::key_item, GateProcess::add, 15, BodyPartType::head, BodyPartID::none, StandardColor::none,
          "key_item", "+1500", all, false, Verdict::none},
         {"Grow", "+15", false, "", Verdict::none}},
        {"growth item halved",
         {GateType::key_item, GateProcess::divide, 2, BodyPartType::head, BodyPartID::none,
          StandardColor::none, "key_item", "<sprite=1>2", all, false, Verdict::none},
         {"Grow", "<sprite=1>2", false, "", Verdict::none}},
        {"growth item with its picture over the points",
         {GateType::key_item, GateProcess::add, 15, BodyPartType::head, BodyPartID::none, StandardColor::none,
          "key_item", "+1500", all, true, Verdict::none, MountID::none, MountPartID::none, KeyItemID::gift},
         {"Grow", "+15", false, "keyitem_gift", Verdict::none}},
        {"skin, picture only",
         {GateType::skin, GateProcess::add, 0, BodyPartType::head, BodyPartID::none, StandardColor::green,
          "skin", "", pictureOnly, false, Verdict::none},
         {"", "Green", true, "", Verdict::none}},
        {"text only",
         {GateType::neck, GateProcess::subtract, 0.5f, BodyPartType::head, BodyPartID::none,
          StandardColor::none, "neck", "-50", textOnly, false, Verdict::none},
         {"", "-50", false, "", Verdict::none}},
        {"hidden",
         {GateType::skin, GateProcess::add, 0, BodyPartType::head, BodyPartID::none, StandardColor::red,
          "skin", "", nothing, false, Verdict::none},
         {"", "", false, "", Verdict::none}},
    };
    for (const Case& c : cases) {
        // A picture is named by a prefix and the enum name, as in part_bun_hair or keyitem_gift.
        // It stays empty when the facts say there is none or the panel shows text only.
        const GateSignContent got = DescribeGateSign(c.facts);
        EXPECT_EQ(got.title, c.want.title) << c.what;
        EXPECT_EQ(got.big, c.want.big) << c.what;
        EXPECT_EQ(got.colorDisc, c.want.colorDisc) << c.what;
        EXPECT_EQ(got.picture, c.want.picture) << c.what;
        EXPECT_EQ(got.verdict, c.want.verdict) << c.what;
    }
    // A ride names its animal.
    GateSignFacts ride;
    // Only the type and the animal are set, so the sign's words have to come from those two and
    // not from a label or a custom title.
    ride.type = GateType::mount;
    ride.mount = MountID::flying_horse;
    EXPECT_EQ(DescribeGateSign(ride).title, "Ride");
    EXPECT_EQ(DescribeGateSign(ride).big, "Winged Horse");

    // Signs show whole in the reading range, and fade out as the camera passes them and toward the
    // far end of the track.
    const SignDistanceFade fade;
    // The flat stretches are compared exactly. On the two ramps only the direction is checked, so
    // their shape can change without touching this test.
    for (float d : {0.0f, 3.0f, 40.0f}) EXPECT_EQ(fade.Alpha(d), 0.0f) << d;
    for (float d : {6.0f, 10.0f, 18.0f}) EXPECT_EQ(fade.Alpha(d), 1.0f) << d;
    EXPECT_GT(fade.Alpha(5.0f), fade.Alpha(4.5f));
    EXPECT_GT(fade.Alpha(20.0f), fade.Alpha(25.0f));
}

// Adds nothing to the base; it only gives the scene test a suite name of its own.
class LevelWorldTest : public TestWorld {};

TEST_F(LevelWorldTest, LevelSceneGetsARoadUnderEveryGateAndSignsThatRead) {
    ASSERT_TRUE(LoadScene("lvl_candy_lane"));
    // Gives the scene's components time to start and build the road and the signs before they are
    // looked up.
    Step(2);
    auto* scenery = world().FindObjectOfType<TrackScenery>();
    ASSERT_NE(scenery, nullptr);
    ASSERT_GT(scenery->centreLine().size(), 100u);

    auto gates = world().FindObjectsOfType<GateWidget>();
    // An empty list would make the loop below pass without checking anything.
    ASSERT_FALSE(gates.empty());
    for (GateWidget* gate : gates) {
        // Every gate stands on the road surface, not beside it, the bot's copies included.
        const float off = GroundDistanceToPath(scenery->roadLine(), gate->transform().position());
        EXPECT_LT(off, scenery->builtRoad().halfWidth) << gate->gameObject()->name;
        // And its sign says what it gives, whatever the row's display mode.
        auto* sign = gate->GetComponent<GateSign>();
        // The text object is reached through the sign, so both pointers are checked before the
        // text is read.
        ASSERT_TRUE(sign && sign->big);
        EXPECT_FALSE(sign->big->text.empty()) << gate->gameObject()->parent()->name;
    }
}

}  // namespace lumette

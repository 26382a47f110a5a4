/*
 * Draws small scenes through ScenePass into the offscreen target and checks both the pixels and
 * the number of draw calls. Each picture follows the same path: Begin with camera and lighting,
 * add meshes and shadows, End, then Read. To know where to look, the tests project a world point
 * with the same camera and average a few pixels around it.
 */
#include "GlTestContext.h"
#include "render/ScenePass.h"

namespace lumette::render {
namespace {

// Prepares a pass, a unit cube and a camera for each test. The camera stands at z = -6 and looks
// toward positive z, so a smaller z is nearer to the viewer.
class ScenePassTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the lines
        // below would use GL with no context.
        if (IsSkipped()) return;
        ASSERT_TRUE(pass_.Init());
        cube_.Upload(Cube());
        camera_ = CameraView::LookAt(Vec3(0, 2, -6), Vec3(0, 0.5f, 0), 50, float(kWidth) / kHeight);
    }
    ScenePass pass_;
    GlMesh cube_;
    CameraView camera_;
    SceneLighting lighting_;
};

TEST_F(ScenePassTest, SkyRunsFromHorizonToTopAndABoxStandsOutOfIt) {
    pass_.Begin(camera_, lighting_);
    MeshInstance box;
    box.model = glm::translate(Mat4(1), Vec3(0, 0.5f, 0));
    box.color = Vec4(0.95f, 0.3f, 0.55f, 1);
    box.params.x = 1;
    pass_.AddMesh(&cube_, nullptr, box);
    pass_.End();
    RgbaImage image = Read();

    Color top = Average(image, 0, 0, kWidth, 10);
    // Rows 120 to 130 in the leftmost 20 columns, clear of the box in the middle.
    Color lowSky = Average(image, 0, kHeight / 2 - 40, 20, kHeight / 2 - 30);
    EXPECT_GT(top.b - top.r, lowSky.b - lowSky.r) << "the sky is bluer above than at the horizon";

    // The box is in the middle of the picture, pinkish, and clearly not sky.
    Vec4 clip = camera_.projection * camera_.view * Vec4(0, 0.5f, 0, 1);
    // Dividing by w gives -1 to 1, which is mapped to pixels; y is turned over because image rows
    // run downward. This point is the one the camera looks at, so it lands near column 90, row
    // 160.
    int cx = int((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    int cy = int((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    Color middle = Average(image, cx - 4, cy - 4, cx + 4, cy + 4);
    EXPECT_GT(middle.r, middle.g + 0.2f);
    // More than 90% of this 12 by 12 patch must differ, so at least 130 of its 144 pixels.
    EXPECT_GT(ShareDiffering(image, cx - 6, cy - 6, cx + 6, cy + 6, lowSky, 0.3f), 0.9f);
    EXPECT_EQ(pass_.drawCalls(), 2) << "sky and one instanced box";
}

TEST_F(ScenePassTest, ManyCopiesOfOneMeshAreOneDrawAndShadowsDarkenTheGround) {
    GlMesh ground;
    MeshData plane;
    plane.vertices = {{{-20, 0, -20}, {0, 1, 0}, {0, 0}},
                      {{20, 0, -20}, {0, 1, 0}, {1, 0}},
                      {{20, 0, 20}, {0, 1, 0}, {1, 1}},
                      {{-20, 0, 20}, {0, 1, 0}, {0, 1}}};
    // Both triangles are wound counter-clockwise seen from above, matching the upward normals.
    plane.indices = {0, 2, 1, 0, 3, 2};
    ground.Upload(plane);

    auto draw = [&](bool shadow) {
        pass_.Begin(camera_, lighting_);
        MeshInstance g;
        g.color = Vec4(0.85f, 0.95f, 0.8f, 1);
        pass_.AddMesh(&ground, nullptr, g);
        // The boxes stand at z = 12, from x = -6 to 5.4, well behind the spot where the shadow is
        // measured. They share one mesh and have no texture, which lets them go into one draw
        // although each has its own matrix.
        for (int i = 0; i < 20; ++i) {
            MeshInstance box;
            box.model =
                glm::translate(Mat4(1), Vec3(-6 + i * 0.6f, 0.2f, 12)) * glm::scale(Mat4(1), Vec3(0.3f));
            box.color = Vec4(0.3f, 0.5f, 1, 1);
            pass_.AddMesh(&cube_, nullptr, box);
        }
        if (shadow) pass_.AddBlobShadow(Vec3(0, 0, -1.5f), 1.0f, 0.6f);
        pass_.End();
        return Read();
    };
    RgbaImage plain = draw(false);
    // Read before the second picture is drawn, as that one adds a shadow.
    EXPECT_EQ(pass_.drawCalls(), 3) << "sky, ground, and twenty boxes in one draw";
    RgbaImage shaded = draw(true);

    Vec4 clip = camera_.projection * camera_.view * Vec4(0, 0, -1.5f, 1);
    int cx = int((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    int cy = int((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    // The same patch is averaged in both pictures, so the shadow is the only difference between
    // them.
    Color before = Average(plain, cx - 3, cy - 3, cx + 3, cy + 3);
    Color after = Average(shaded, cx - 3, cy - 3, cx + 3, cy + 3);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b - 0.3f);
}

TEST_F(ScenePassTest, SeeThroughSurfacesOfOneTextureShareADrawInTheirBackToFrontOrder) {
    GlMesh quad;
    MeshData facing;
    facing.vertices = {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0}},
                       {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0}},
                       {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1}},
                       {{-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1}}};
    // Each triangle is listed in both windings, so the quad shows from either side even with back
    // faces culled.
    facing.indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
    quad.Upload(facing);
    const Vec4 red(1, 0, 0, 0.5f), blue(0, 0, 1, 0.5f);
    // Cubes and quads alternate from far to near; side by side they share two batches, stacked on one
    // spot each must be drawn over the one behind it: with one texture, both are one baked stream.
    auto draw = [&](bool stacked) {
        pass_.Begin(camera_, lighting_);
        for (int i = 0; i < 4; ++i) {
            // Apart, the surfaces stand at x = -3.3, -1.1, 1.1 and 3.3, with a gap of 1.2 between
            // their bounds. Stacked, they share x = 0 and go from z = 3 to -0.6, so they are added
            // from far to near.
            const Vec3 at(stacked ? 0.0f : -3.3f + static_cast<float>(i) * 2.2f, 0.5f,
                          3.0f - static_cast<float>(i) * (stacked ? 1.2f : 0.3f));
            const Vec3 lo = at - Vec3(0.5f), hi = at + Vec3(0.5f);
            MeshInstance s;
            s.model = glm::translate(Mat4(1), at);
            s.color = i % 2 ? blue : red;
            pass_.AddTransparentMesh(i % 2 ? &quad : &cube_, nullptr, s, 0, 0, 0, &lo, &hi);
        }
        pass_.End();
        return Read();
    };
    RgbaImage apart = draw(false);
    EXPECT_EQ(pass_.drawCalls(), 2) << "sky, the cubes and quads";
    RgbaImage stacked = draw(true);
    EXPECT_EQ(pass_.drawCalls(), 2) << "sky, and every surface over the one behind it in one stream";
    for (int i = 0; i < 4; ++i) {
        Vec4 at = camera_.projection * camera_.view *
                  Vec4(-3.3f + static_cast<float>(i) * 2.2f, 0.5f, 3.0f - static_cast<float>(i) * 0.3f, 1);
        // These positions repeat the formula used for the side-by-side picture; changing one
        // without the other would sample the wrong spots.
        int x = int((at.x / at.w * 0.5f + 0.5f) * kWidth), y = int((0.5f - at.y / at.w * 0.5f) * kHeight);
        Color c = Average(apart, x - 1, y - 1, x + 1, y + 1);
        if (i % 2)
            EXPECT_GT(c.b, c.r + 0.2f) << "surface " << i << " is a blue quad where it stands";
        else
            EXPECT_GT(c.r, c.b + 0.2f) << "surface " << i << " is a red cube where it stands";
    }
    Vec4 clip = camera_.projection * camera_.view * Vec4(0, 0.5f, 0, 1);
    int cx = int((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    int cy = int((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    Color middle = Average(stacked, cx - 2, cy - 2, cx + 2, cy + 2);
    // The last surface added, i = 3, is odd and therefore blue; at z = -0.6 it is the closest to
    // the camera. Drawn in another order, a red cube could tint the result instead.
    EXPECT_GT(middle.b, middle.r) << "the nearest surface, a blue quad, lies on top";
}

}  // namespace
}  // namespace lumette::render

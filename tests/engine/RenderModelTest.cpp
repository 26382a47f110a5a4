/*
 * Checks the rendering model through numbers rather than drawn pictures: bounds, particle counts,
 * screen positions and pixel bytes. Tests about content write JSON files, call UseContent and then
 * load or instantiate from them. Tests about scene objects build them in code and use Step or
 * Advance to let time pass, though some values, such as bounds after a bone moves, are read back
 * with no step between. The last test installs a backend through a static call and removes it
 * before it returns.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class RenderModel : public TestWorld {};

void ExpectModelNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RenderModel, MaterialCopiesArePerRendererAndSharedMaterialsStayShared) {
    WriteFile("data/materials/skin.json",
              R"({"type": "Material", "shader": "toon", "colors": {"_SkinColor": [1, 0.8, 0.7]}})");
    WriteFile("templates/part.json", R"({"name": "Part", "components": [
        {"type": "MeshRenderer", "shape": {"kind": "capsule", "radius": 0.2, "height": 1},
         "materials": ["materials/skin"]}]})");
    UseContent(tempDir());
    GameObject* a = world().content().InstantiateTemplate("part");
    GameObject* b = world().content().InstantiateTemplate("part");
    ASSERT_TRUE(a && b);
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    auto shared = world().content().Load<Material>("materials/skin");
    ASSERT_TRUE(shared);
    EXPECT_EQ(ra->sharedMaterial(), shared);
    EXPECT_EQ(ra->mesh(), rb->mesh());  // one mesh for one shape, so draws can batch

    // The shared material had to be compared before this call, because material() swaps the
    // renderer's shared one for a private copy. From here on sharedMaterial() returns that copy
    // too.
    auto own = ra->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->material(), own);  // made once
    EXPECT_EQ(ra->sharedMaterial(), own);
    own->SetColor("_SkinColor", Color(0, 1, 0));
    EXPECT_EQ(own->GetColor("_SkinColor"), Color(0, 1, 0));
    EXPECT_EQ(shared->GetColor("_SkinColor"), Color(1, 0.8f, 0.7f));
    EXPECT_EQ(rb->sharedMaterial(), shared);
    EXPECT_TRUE(own->HasProperty("_SkinColor"));
    EXPECT_FALSE(own->HasProperty("_Missing"));

    // A copy of the object makes its own copy again rather than sharing the original's.
    GameObject* c = world().Instantiate(a);
    // The source object already holds its private green material when it is cloned. Painting the
    // clone blue must leave that green alone.
    auto* rc = c->GetComponent<MeshRenderer>();
    rc->material()->SetColor("_SkinColor", Color(0, 0, 1));
    EXPECT_EQ(own->GetColor("_SkinColor"), Color(0, 1, 0));
}

TEST_F(RenderModel, PrimitivesHaveSaneBoundsAndOutwardFaces) {
    auto shape = [](PrimitiveKind kind) {
        PrimitiveShape s;
        s.kind = kind;
        return s;
    };
    struct Case {
        PrimitiveShape shape;
        Vec3 size;
        // True when the surface encloses a volume. Plane and ribbon are open sheets with no
        // inside, so the facing check is skipped for them.
        bool closed;
    };
    PrimitiveShape box = shape(PrimitiveKind::box);
    box.size = {1, 2, 3};
    PrimitiveShape sphere = shape(PrimitiveKind::sphere);
    PrimitiveShape capsule = shape(PrimitiveKind::capsule);
    capsule.radius = 0.25f;
    // The height counts the round caps: radius 0.25 and height 2 give bounds of 0.5 by 2 by 0.5,
    // not 2.5 tall.
    capsule.height = 2;
    PrimitiveShape cylinder = shape(PrimitiveKind::cylinder);
    PrimitiveShape cone = shape(PrimitiveKind::cone);
    cone.height = 1;
    PrimitiveShape plane = shape(PrimitiveKind::plane);
    plane.size = {2, 0, 3};
    PrimitiveShape ribbon = shape(PrimitiveKind::ribbon);
    // The points run 10 units along z and the width of 0.5 lies across x, so the expected bounds
    // are flat in y.
    ribbon.points = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    ribbon.width = 0.5f;
    std::vector<Case> cases = {{box, {1, 2, 3}, true},           {sphere, {1, 1, 1}, true},
                               {capsule, {0.5f, 2, 0.5f}, true}, {cylinder, {1, 2, 1}, true},
                               {cone, {1, 1, 1}, true},          {plane, {2, 0, 3}, false},
                               {ribbon, {0.5f, 0, 10}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.shape.kind));
        auto mesh = BuildPrimitiveMesh(c.shape);
        ASSERT_GT(mesh->triangleCount(), 0);
        ExpectModelNear(mesh->bounds().size(), c.size);
        // Has to come before the triangle loop, which uses these indices to read vertices
        // directly.
        for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
        if (!c.closed) continue;
        Vec3 center = mesh->bounds().center();
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vec3& a = mesh->vertices[mesh->indices[t]].position;
            const Vec3& b = mesh->vertices[mesh->indices[t + 1]].position;
            const Vec3& d = mesh->vertices[mesh->indices[t + 2]].position;
            // The cross product's length is twice the triangle's area, and its direction follows
            // the winding order. A length near zero therefore means a collapsed triangle.
            Vec3 n = glm::cross(b - a, d - a);
            ASSERT_GT(glm::length(n), 1e-8f) << "triangle " << t / 3 << " has no area: a hole in the surface";
            // Compares the normal with the direction from the mesh centre to the triangle's
            // middle. On the box's top face both point up, so the product is positive; reversed
            // winding would make it negative. This holds because the closed shapes here are convex
            // and contain their centre.
            ASSERT_GT(glm::dot(n, (a + b + d) / 3.0f - center), 0) << "triangle " << t / 3 << " faces inward";
        }
    }
}

TEST_F(RenderModel, ContentMeshWithBadIndicesIsTrimmedAndLogged) {
    // The second triangle asks for vertex 7 when there are only three, so it is dropped and the
    // first one survives with its bounds intact.
    WriteFile("data/meshes/tri.json", R"({"type": "MeshAsset", "positions": [[0,0,0],[1,0,0],[0,1,0]],
        "indices": [0, 2, 1, 0, 1, 7]})");
    UseContent(tempDir());
    auto asset = world().content().Load<MeshAsset>("meshes/tri");
    ASSERT_TRUE(asset);
    auto mesh = asset->mesh();
    EXPECT_EQ(mesh->triangleCount(), 1);
    ExpectModelNear(mesh->bounds().size(), {1, 1, 0});
    EXPECT_TRUE(log.ContainsPart("data/meshes/tri.json"));
}

TEST_F(RenderModel, GrownBonesMoveTheirPartsAndSkin) {
    GameObject* body = Make("body");
    GameObject* hip = Make("hip", body);
    GameObject* neck = Make("neck", hip);
    neck->transform().localPosition = {0, 1, 0};
    // A rigid head part hanging on the neck bone.
    GameObject* head = Make("head", neck);
    auto* part = head->AddComponent<MeshRenderer>();
    part->shape.kind = PrimitiveKind::sphere;
    // A skin bound to both bones: the lower half follows the hip, the upper half the neck.
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    auto mesh = BuildPrimitiveMesh([] {
        PrimitiveShape s;
        s.kind = PrimitiveKind::box;
        s.size = {0.5f, 2, 0.5f};
        return s;
    }());
    // Only the bone index is set, and it refers to the order of skin->bones below: 0 is the hip
    // for vertices at or under y = 0, and 1 is the neck for those above.
    mesh->boneWeights.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->boneWeights[i].index[0] = mesh->vertices[i].position.y > 0;
    skin->SetMesh(mesh);
    skin->bones = {Ref<Transform>(&hip->transform()), Ref<Transform>(&neck->transform())};
    skin->rootBone = &hip->transform();
    Step();
    float headBefore = part->bounds().center().y;
    float skinBefore = skin->bounds().max.y;
    neck->transform().localPosition.y = 2;  // a grown neck
    // The skin's top vertices sit at y = 1, the neck's resting height, so scaling about the neck
    // does not lift them. They rise only by the bone's move from 1 to 2, while the 0.5 width
    // doubles to 1.
    neck->transform().localScale = {2, 2, 2};
    EXPECT_NEAR(part->bounds().center().y - headBefore, 1, 1e-4f);
    EXPECT_NEAR(part->bounds().size().x, 2, 1e-3f);
    EXPECT_NEAR(skin->bounds().max.y - skinBefore, 1, 1e-3f);
    EXPECT_NEAR(skin->bounds().size().x, 1, 1e-3f);  // the upper half is twice as wide
    EXPECT_NEAR(skin->bounds().min.y, -1, 1e-3f);    // the hip half stays
}

TEST_F(RenderModel, ParticlesEmitRestartInPlaceAndEnd) {
    GameObject* go = Make("effect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->bursts = {{0, 10}};
    ps->startLifetime = {1, 1};
    ps->maxParticles = 25;
    // In world space, live particles do not follow the object when it moves, so any left over from
    // the first run would fail the distance check after the restart.
    ps->simulationSpace = SimulationSpace::world;
    Step();
    EXPECT_EQ(ps->particleCount(), 0);  // nothing until played
    ps->Play();
    Step();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 15);
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 25);  // capped

    // Moved and restarted: a fresh burst at the new place, the old particles gone.
    go->transform().localPosition = {50, 0, 0};
    ps->Restart();
    // Restart empties the system at once, but the new burst only appears with the next step.
    EXPECT_EQ(ps->particleCount(), 0);
    Step();
    EXPECT_EQ(ps->particleCount(), 10);
    for (const Particle& p : ps->particles())
        EXPECT_LT(glm::length(ps->WorldPosition(p) - Vec3(50, 0, 0)), 2.0f);

    // Lifetimes are fixed at 1 second, so 1.2 seconds outlasts the whole burst.
    Advance(1.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderModel, LoopingSystemKeepsEmittingUntilStopped) {
    auto* ps = Make("rain")->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->duration = 0.5f;
    ps->bursts = {{0, 2}};
    ps->emissionRate = 10;
    // At 10 particles a second living 0.3 seconds, about three are alive at a time even between
    // bursts, so the count after 2 seconds does not depend on where the loop stands.
    ps->startLifetime = {0.3f, 0.3f};
    ps->Play();
    Advance(2);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop();
    // Longer than the 0.3 second lifetime, so particles already out when Stop is called have time
    // to die.
    Advance(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderModel, CameraProjectsWorldPointsToScreenAndBack) {
    world().System<RenderWorld>().SetScreenSize({1080, 1920});
    GameObject* go = Make("cam");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    go->transform().localPosition = {0, 0, -10};
    Step();
    EXPECT_EQ(Camera::main(), cam);
    // The origin lies straight ahead of the camera, so it lands at the middle of the 1080 by 1920
    // screen. The third value is the distance in front of the camera, here 10.
    ExpectModelNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    Vec3 right = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(right.x, 540);  // +x is to the right on screen
    Vec3 up = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_GT(up.y, 960);
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        Vec3 world(2, -3, 5);
        Vec3 screen = cam->WorldToScreenPoint(world);
        ExpectModelNear(cam->ScreenToWorldPoint(screen), world);
        Ray ray = cam->ScreenPointToRay(Vec2(screen));
        // Measured from the ray's own origin, not the camera's position, because an orthographic
        // ray starts at a different place for each screen point.
        Vec3 toPoint = world - ray.origin;
        ExpectModelNear(glm::normalize(toPoint), ray.direction);
    }
}

TEST_F(RenderModel, ReadPixelsWithoutARendererGivesTheClearColour) {
    auto rt = std::make_shared<RenderTexture>(256, 256);
    auto* cam = Make("photo")->AddComponent<Camera>();
    cam->targetTexture = rt;
    cam->backgroundColor = Color(1, 0.5f, 0);
    Step();
    Texture2D photo(256, 256, TextureFormat::RGB24);
    ASSERT_TRUE(photo.ReadPixels(*rt));
    const auto& bytes = photo.GetRawTextureData();
    ASSERT_EQ(bytes.size(), 256u * 256u * 3u);
    EXPECT_EQ(bytes[0], 255);
    // Half of 255 is 127.5, which is rounded up rather than cut off.
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 0);
    // With three bytes per pixel, the second from the end is the last pixel's green, so the fill
    // reaches the final pixel.
    EXPECT_EQ(bytes[bytes.size() - 2], 128);

    // With a renderer, its picture is taken as it is; a short answer falls back to the plain picture.
    struct Backend : IRenderBackend {
        size_t give;
        // Reports success whatever the size, so the caller has to notice a short buffer by its
        // length.
        bool ReadPixels(World&, const RenderTexture&, std::vector<uint8_t>& rgb) override {
            rgb.assign(give, 7);
            return true;
        }
    } backend;
    Graphics::SetBackend(&backend);
    backend.give = 256 * 256 * 3;
    EXPECT_EQ(rt->ReadPixels()[5], 7);
    backend.give = 10;
    EXPECT_EQ(rt->ReadPixels()[0], 255);
    // The backend is a local object, so the pointer to it must be cleared before the test returns.
    Graphics::SetBackend(nullptr);
}

}  // namespace
}  // namespace lumette

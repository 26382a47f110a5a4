#include <glm/gtc/matrix_transform.hpp>

#include "GlTestContext.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/MaterialLook.h"
#include "render/WorldRenderer.h"

namespace lumette::render {
namespace {

// A world with a camera looking at the origin from the front and above, drawn by the real renderer.
class WorldRendererTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(renderer_.Init(FindFontFolder("")));
        MakeWorld();
    }
    void MakeWorld() {
        world_ = nullptr;
        world_ = std::make_unique<World>();
        RenderWorld::Of(*world_).SetScreenSize(Vec2(kWidth, kHeight));
        GameObject* eye = world_->CreateGameObject("Camera");
        camera_ = eye->AddComponent<Camera>();
        camera_->fieldOfView = 50;
        eye->transform().SetPosition(Vec3(0, 2, -6));
        eye->transform().SetRotation(math::LookRotation(Vec3(0, 0.5f, 0) - Vec3(0, 2, -6)));
    }
    void TearDown() override {
        world_.reset();
        GlTest::TearDown();
    }
    MeshRenderer* Shape(const std::string& name, PrimitiveKind kind, const Vec3& at, const Color& color,
                        GameObject* parent = nullptr) {
        GameObject* go = world_->CreateGameObject(name, parent);
        go->transform().localPosition = at;
        auto* r = go->AddComponent<MeshRenderer>();
        r->shape.kind = kind;
        auto m = std::make_shared<Material>("toon");
        m->SetMainColor(color);
        r->SetSharedMaterial(m);
        return r;
    }
    // A camera drawing into a picture of size x size, clearing to its background colour.
    Camera* PictureCamera(const std::string& name, const Color& background, int size) {
        auto* cam = world_->CreateGameObject(name)->AddComponent<Camera>();
        cam->clearFlags = CameraClear::solidColor;
        cam->backgroundColor = background;
        cam->targetTexture = std::make_shared<RenderTexture>(size, size);
        return cam;
    }
    // An unlit yellow ball far to the side, on a layer only cam sees, 3 units in front of it.
    MeshRenderer* FilmedBall(Camera* cam) {
        cam->cullingMask = 1 << 5;
        cam->transform().SetPosition(Vec3(100, 0, -3));
        MeshRenderer* ball = Shape("Ball", PrimitiveKind::sphere, Vec3(100, 0, 0), Color(1, 0.9f, 0.1f));
        ball->gameObject()->layer = 5;
        ball->material()->shader = "unlit";
        return ball;
    }
    // A 600 x 600 image in the middle of a new screen canvas, showing the texture.
    Image* ShownPicture(std::shared_ptr<Texture> texture) {
        GameObject* canvasGo = world_->CreateGameObject("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        GameObject* shown = world_->CreateGameObject("Picture", canvasGo);
        shown->AddComponent<RectTransform>()->sizeDelta = Vec2(600, 600);
        auto* image = shown->AddComponent<Image>();
        image->texture = std::move(texture);
        return image;
    }
    RgbaImage Draw() {
        world_->StepFrames(1);
        target_->Bind();
        renderer_.Draw(*world_, kWidth, kHeight);
        return Read();
    }
    // Where a world point lands in the picture (rows from the top).
    glm::ivec2 PixelOf(const Vec3& p) const {
        Vec3 s = camera_->WorldToScreenPoint(p);
        return {int(s.x), kHeight - 1 - int(s.y)};
    }
    Color Around(const RgbaImage& image, const Vec3& p, int r = 3) const {
        glm::ivec2 c = PixelOf(p);
        return Average(image, c.x - r, c.y - r, c.x + r, c.y + r);
    }

    WorldRenderer renderer_;
    std::unique_ptr<World> world_;
    Camera* camera_ = nullptr;
};

TEST(MaterialLookTest, NamedPropertiesBecomeTheSurface) {
    struct Case {
        const char* what;
        std::function<void(Material&)> set;
        Color color, overlay;
        bool unlit, transparent;
    };
    const Color pink(1, 0.4f, 0.7f);
    const Case cases[] = {
        {"no properties: white", [](Material&) {}, Color::White(), Color::Clear(), false, false},
        {"base colour", [&](Material& m) { m.SetMainColor(pink); }, pink, Color::Clear(), false, false},
        {"skin tint multiplies the base",
         [&](Material& m) {
             m.SetMainColor(Color(1, 0.8f, 0.6f));
             m.SetColor("_SkinColor", Color(0.5f, 1, 0.5f));
         },
         Color(0.5f, 0.8f, 0.3f), Color::Clear(), false, false},
        {"overlay by its alpha",
         [&](Material& m) {
             m.SetColor("_OverlayColor", Color(1, 0, 0));
             m.SetFloat("_OverlayAlpha", 0.7f);
         },
         Color::White(), Color(1, 0, 0, 0.7f), false, false},
        {"unlit", [](Material& m) { m.shader = "unlit"; }, Color::White(), Color::Clear(), true, false},
        {"see-through base", [](Material& m) { m.SetMainColor(Color(1, 1, 1, 0.5f)); }, Color(1, 1, 1, 0.5f),
         Color::Clear(), false, true},
    };
    for (const Case& c : cases) {
        Material m;
        c.set(m);
        SurfaceLook look = ReadMaterial(&m);
        EXPECT_NEAR(look.color.r, c.color.r, 1e-5f) << c.what;
        EXPECT_NEAR(look.color.g, c.color.g, 1e-5f) << c.what;
        EXPECT_NEAR(look.color.b, c.color.b, 1e-5f) << c.what;
        EXPECT_NEAR(look.color.a, c.color.a, 1e-5f) << c.what;
        EXPECT_EQ(look.overlay, c.overlay) << c.what;
        EXPECT_EQ(look.unlit, c.unlit) << c.what;
        EXPECT_EQ(look.transparent, c.transparent) << c.what;
    }
    EXPECT_EQ(ReadMaterial(nullptr).color, Color::White());
}

TEST_F(WorldRendererTest, EngineShapesShowTheirOutsideInTheirColourAndCopiesShareADraw) {
    const PrimitiveKind kinds[] = {PrimitiveKind::box, PrimitiveKind::sphere, PrimitiveKind::capsule,
                                   PrimitiveKind::cylinder, PrimitiveKind::cone};
    for (PrimitiveKind kind : kinds) {
        MakeWorld();
        MeshRenderer* r = Shape("Shape", kind, Vec3(0, 0.5f, 0), Color(0.95f, 0.25f, 0.5f));
        r->transform().localScale = Vec3(1.5f);
        RgbaImage image = Draw();
        Color c = Around(image, Vec3(0, 0.5f, 0));
        EXPECT_GT(c.r, c.g + 0.25f) << "the front faces are drawn, not culled, for shape " << int(kind);
    }

    // Forty boxes of one shape are one draw beside the sky.
    MakeWorld();
    for (int i = 0; i < 40; ++i)
        Shape("Box", PrimitiveKind::box, Vec3(-4 + i * 0.2f, 0, 8), Color(0.3f, 0.5f, 1));
    Draw();
    EXPECT_EQ(renderer_.stats().drawCalls, 2);
    EXPECT_EQ(renderer_.stats().meshInstances, 40);

    // Behind the camera nothing is sent at all.
    Shape("Behind", PrimitiveKind::sphere, Vec3(0, 2, -20), Color::White());
    Draw();
    EXPECT_EQ(renderer_.stats().culled, 1);
}

TEST_F(WorldRendererTest, ACameraOnAPartOfTheScreenClearsAndDrawsOnlyThatPart) {
    Shape("Ball", PrimitiveKind::sphere, Vec3(0, 0.5f, 0), Color(0.95f, 0.25f, 0.5f))
        ->transform()
        .localScale = Vec3(1.5f);
    auto* corner = world_->CreateGameObject("Corner")->AddComponent<Camera>();
    corner->clearFlags = CameraClear::solidColor;
    corner->backgroundColor = Color(0.1f, 0.9f, 0.2f);
    corner->viewportRect = Vec4(0.75f, 0.75f, 0.25f, 0.25f);  // the top-right corner
    corner->depth = 1;
    corner->cullingMask = 0;  // its own background alone
    RgbaImage image = Draw();
    Color inCorner = Average(image, kWidth - 8, 4, kWidth - 4, 8);
    EXPECT_GT(inCorner.g, 0.8f) << "the corner camera's background";
    EXPECT_GT(Around(image, Vec3(0, 0.5f, 0)).r, 0.6f) << "the main camera's picture outside the corner";
    Color belowCorner = Average(image, kWidth - 8, kHeight / 2, kWidth - 4, kHeight / 2 + 4);
    EXPECT_GT(belowCorner.r, 0.3f) << "the corner's clear keeps to the corner (its green has little red)";
}

TEST_F(WorldRendererTest, AScaledBoneStretchesWhatHangsFromItAndAnOverlayRecoloursIt) {
    GameObject* bone = world_->CreateGameObject("Neck");
    MeshRenderer* neck =
        Shape("NeckMesh", PrimitiveKind::capsule, Vec3(0, 0.5f, 0), Color(1, 0.8f, 0.65f), bone);
    neck->transform().localScale = Vec3(0.4f, 0.5f, 0.4f);
    const Vec3 high(0, 1.6f, 0);
    Color before = Around(Draw(), high, 2);
    bone->transform().localScale = Vec3(1, 2, 1);
    RgbaImage grown = Draw();
    Color after = Around(grown, high, 2);
    EXPECT_GT(std::abs(after.r - before.r) + std::abs(after.b - before.b), 0.2f)
        << "the grown neck reaches a point it did not reach before";

    neck->material()->SetColor("_OverlayColor", Color(0.1f, 0.9f, 0.2f));
    neck->material()->SetFloat("_OverlayAlpha", 1);
    Color green = Around(Draw(), Vec3(0, 0.8f, 0), 2);
    EXPECT_GT(green.g, green.r + 0.4f);
}

TEST_F(WorldRendererTest, ACameraTargetIsReadBackAndShownByAnImage) {
    // A second camera films a yellow ball on a dark ground into a picture.
    Camera* photo = PictureCamera("PhotoCamera", Color(0.05f, 0.05f, 0.2f), 64);
    FilmedBall(photo);

    Graphics::SetBackend(&renderer_);
    std::vector<uint8_t> rgb = photo->targetTexture->ReadPixels();
    Graphics::SetBackend(nullptr);
    ASSERT_EQ(rgb.size(), 64u * 64u * 3u);
    auto at = [&](int x, int y) { return &rgb[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 3]; };
    EXPECT_GT(at(32, 32)[0], 200) << "the ball in the middle";
    EXPECT_LT(at(1, 1)[0], 40) << "the camera's background at the corner";

    // On screen, an image shows the live picture: the ball's yellow in its middle.
    ShownPicture(photo->targetTexture);
    RgbaImage screen = Draw();
    Color middle = Average(screen, kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3);
    EXPECT_GT(middle.r, 0.8f);
    EXPECT_LT(middle.b, 0.3f);
}

// A picture whose camera has not drawn yet shows nothing (not the target's undefined, mostly black,
// pixels); once drawn, it keeps its last picture while its camera is off.
TEST_F(WorldRendererTest, ACameraPictureShowsNothingUntilItsCameraDraws) {
    Camera* cam = PictureCamera("PanelCamera", Color(1, 0.2f, 0.9f), 32);
    GameObject* eye = cam->gameObject();
    eye->SetActive(false);
    GameObject* shown = ShownPicture(cam->targetTexture)->gameObject();
    auto middle = [&] {
        return Average(Draw(), kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3);
    };

    shown->SetActive(false);
    const Color behind = middle();
    shown->SetActive(true);
    const Color undrawn = middle();
    EXPECT_NEAR(undrawn.r, behind.r, 0.02f);
    EXPECT_NEAR(undrawn.g, behind.g, 0.02f);
    EXPECT_NEAR(undrawn.b, behind.b, 0.02f);
    eye->SetActive(true);
    const Color filmed = middle();
    EXPECT_GT(filmed.r, 0.9f);
    EXPECT_LT(filmed.g, 0.3f);
    eye->SetActive(false);
    const Color kept = middle();
    EXPECT_NEAR(kept.r, filmed.r, 0.02f);
    EXPECT_NEAR(kept.g, filmed.g, 0.02f);
}

// A picture camera filming what it filmed last frame draws nothing and the picture stays; a move, a
// colour change or a second camera drawing into the same picture draws it again.
TEST_F(WorldRendererTest, APictureThatWouldNotChangeIsNotDrawnAgain) {
    Camera* cam = PictureCamera("PanelCamera", Color(0.05f, 0.05f, 0.2f), 32);
    MeshRenderer* ball = FilmedBall(cam);
    ShownPicture(cam->targetTexture);
    auto middle = [&] {
        return Average(Draw(), kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3);
    };

    const Color first = middle();
    EXPECT_GT(first.r, 0.8f) << "the ball fills the picture's middle";
    EXPECT_GT(renderer_.stats().targetDrawCalls, 0);
    const Color kept = middle();
    EXPECT_EQ(renderer_.stats().targetDrawCalls, 0) << "nothing changed: the picture is not drawn again";
    EXPECT_EQ(renderer_.stats().picturesKept, 1);
    EXPECT_NEAR(kept.r, first.r, 0.01f);
    EXPECT_NEAR(kept.b, first.b, 0.01f);

    ball->material()->SetMainColor(Color(0.1f, 0.2f, 1));
    const Color recoloured = middle();
    EXPECT_GT(renderer_.stats().targetDrawCalls, 0);
    EXPECT_GT(recoloured.b, 0.8f) << "a new colour draws the picture again";

    ball->transform().localPosition = Vec3(103, 0, 0);
    const Color moved = middle();
    EXPECT_EQ(renderer_.stats().picturesKept, 0) << "out of view: the picture is cleared to its background";
    EXPECT_LT(moved.b, 0.4f) << "the ball moved out of the picture's middle";

    // Two cameras layered into one picture: each draws every frame.
    auto* second = world_->CreateGameObject("Overlay")->AddComponent<Camera>();
    second->clearFlags = CameraClear::nothing;
    second->cullingMask = 1 << 6;
    second->depth = 1;
    second->targetTexture = cam->targetTexture;
    middle();
    middle();
    EXPECT_EQ(renderer_.stats().picturesKept, 0);
    EXPECT_EQ(renderer_.stats().cameras, 3);
}

TEST_F(WorldRendererTest, UiImagesFillFadeAndClipOverTheWorld) {
    GameObject* canvasGo = world_->CreateGameObject("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto panel = [&](const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const Color& c) {
        GameObject* go = world_->CreateGameObject(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        auto* image = go->AddComponent<Image>();
        image->color = c;
        return image;
    };
    // A red bar filled to a quarter from the left; a faded blue block; a green block clipped by a mask.
    Image* bar = panel("Bar", canvasGo, Vec2(0, 600), Vec2(800, 100), Color(1, 0, 0));
    bar->imageType = ImageType::filled;
    bar->fillMethod = FillMethod::horizontal;
    bar->SetFillAmount(0.25f);
    Image* faded = panel("Faded", canvasGo, Vec2(0, 0), Vec2(400, 400), Color(0, 0, 1));
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* window = panel("Window", canvasGo, Vec2(0, -600), Vec2(200, 200), Color(1, 1, 1, 1));
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    panel("Inside", window->gameObject(), Vec2(0, 0), Vec2(800, 200), Color(0, 1, 0));

    RgbaImage image = Draw();
    // Canvas units to pixels: 1080 x 1920 scaled to 180 x 320, centred.
    auto px = [&](float cx, float cy) {
        const float k = float(kWidth) / 1080.0f;
        return glm::ivec2(int(kWidth / 2 + cx * k), int(kHeight / 2 - cy * k));
    };
    auto colourAt = [&](float cx, float cy) {
        glm::ivec2 p = px(cx, cy);
        return Average(image, p.x - 1, p.y - 1, p.x + 2, p.y + 2);
    };
    EXPECT_GT(colourAt(-350, 600).r, 0.9f) << "the filled quarter";
    EXPECT_GT(colourAt(250, 600).g, 0.6f) << "beyond the fill, the pale sky";
    Color half = colourAt(0, 0);
    EXPECT_GT(half.b, 0.8f);
    EXPECT_GT(half.r, 0.3f) << "half opacity lets the sky through";
    EXPECT_LT(half.r, 0.7f);
    EXPECT_LT(colourAt(0, -600).r, 0.1f) << "inside the mask, green";
    EXPECT_GT(colourAt(300, -600).r, 0.8f) << "outside the mask the green is cut off";
}

TEST_F(WorldRendererTest, ALargeCardCoversWhatLiesUnderItsCornersAndASmallButtonStaysRound) {
    // Under the top left corner of a large dark card, a red button (as the settings button lies under the
    // developer panel's card); below it, a small dark button on its own over the pale sky.
    GameObject* canvasGo = world_->CreateGameObject("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto rounded = [&](const std::string& name, Vec2 pos, Vec2 size, const Color& c) {
        GameObject* go = world_->CreateGameObject(name, canvasGo);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        auto* image = go->AddComponent<Image>();
        image->sprite = "rounded_panel";
        image->color = c;
    };
    rounded("Under", Vec2(-400, 400), Vec2(160, 160), Color(1, 0, 0));
    rounded("Card", Vec2(0, 0), Vec2(900, 900), Color(0.1f, 0.1f, 0.15f));
    rounded("Button", Vec2(0, -700), Vec2(120, 120), Color(0, 0, 0.3f));

    RgbaImage image = Draw();
    const float k = float(kWidth) / 1080.0f;  // pixels per canvas unit
    auto px = [&](float cx, float cy) {
        return glm::ivec2(int(kWidth / 2 + cx * k), int(kHeight / 2 - cy * k));
    };
    // 36 units in from the card's top left corner, on its diagonal: inside the card, whose corner is no
    // rounder than a large button's.
    const glm::ivec2 nearCorner = px(-450 + 36, 450 - 36);
    const Color covered = Average(image, nearCorner.x, nearCorner.y, nearCorner.x + 1, nearCorner.y + 1);
    EXPECT_LT(covered.r, 0.3f) << "the red button shows through the card's corner";
    // The small button's very corner pixel is the pale sky's, its middle dark: its corners are still round.
    const glm::ivec2 corner = px(-57, -645);  // the pixel in the corner of its square
    const Color outside = Average(image, corner.x, corner.y, corner.x + 1, corner.y + 1);
    const glm::ivec2 middle = px(0, -700);
    const Color inside = Average(image, middle.x - 1, middle.y - 1, middle.x + 2, middle.y + 2);
    EXPECT_LT(inside.r + inside.g + inside.b, 0.6f);
    EXPECT_GT(outside.r + outside.g + outside.b, inside.r + inside.g + inside.b + 1.0f)
        << "the small button's corner is square";
}

TEST_F(WorldRendererTest, APanelInTheSceneIsDrawnWhereTheCameraSeesItBehindWhatStandsInFront) {
    auto panel = [&](const Vec3& at) {
        GameObject* go = world_->CreateGameObject("Sign");
        go->transform().SetPosition(at);
        go->transform().localScale = Vec3(0.01f);  // a canvas unit is a centimetre
        go->AddComponent<RectTransform>()->sizeDelta = Vec2(100, 100);
        go->AddComponent<Canvas>()->renderMode = CanvasRenderMode::worldSpace;
        GameObject* face = world_->CreateGameObject("Face", go);
        auto* rt = face->AddComponent<RectTransform>();
        rt->anchorMin = Vec2(0);
        rt->anchorMax = Vec2(1);
        rt->sizeDelta = Vec2(0);
        face->AddComponent<Image>()->color = Color(1, 0, 0);
        return go;
    };
    panel(Vec3(0, 1, 0));
    panel(Vec3(0, 1, -12));  // behind the camera
    // A box between the camera and the panel's left half covers it, as a runner covers a gate's sign.
    Shape("Runner", PrimitiveKind::box, Vec3(-0.3f, 1, -1.5f), Color(0, 0, 1))->transform().localScale =
        Vec3(0.3f);
    RgbaImage image = Draw();
    Color uncovered = Around(image, Vec3(0.3f, 1, 0), 2);
    EXPECT_GT(uncovered.r, 0.9f);
    EXPECT_LT(uncovered.g, 0.1f);
    Color covered = Around(image, Vec3(-0.3f, 1, -1.5f), 1);
    EXPECT_GT(covered.b, 0.5f);
    EXPECT_LT(covered.r, 0.3f) << "the sign is drawn over the box in front of it";
    // The metre-wide panel ends where its edge projects: just beyond it is the sky again.
    Color beyond = Around(image, Vec3(0.65f, 1, 0), 1);
    EXPECT_GT(beyond.g, 0.6f);
    EXPECT_EQ(ShareDiffering(image, 0, kHeight - 40, kWidth, kHeight, Color(1, 0, 0), 0.3f), 1.0f)
        << "the panel behind the camera is not drawn across the bottom of the screen";
}

}  // namespace
}  // namespace lumette::render

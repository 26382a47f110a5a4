/*
 * Gives render tests an offscreen GL context, a fresh render target for each test, and helpers to
 * read the picture back and measure it. SetUp borrows the shared window and binds a new target,
 * the test draws and calls Read, and TearDown drops the target while the window stays open. The
 * measuring helpers work on the image that was read back and touch no GL state.
 */
#include "GlTestContext.h"

#include <cmath>
#include <cstdlib>

namespace lumette::render {

namespace {
// One context for the whole test program: GL drivers keep process-wide state, and closing and reopening
// them per test only adds start-up time and driver-internal leaks at unload.
desktop::GlWindow* SharedWindow() {
    // A function-local static is initialised once, on the first call, so a failed open is not
    // retried: each later test sees the same closed window and skips as well.
    static desktop::GlWindow* window = [] {
        auto* w = new desktop::GlWindow();
        w->Open(desktop::OffscreenContextOptions(GlTest::kWidth, GlTest::kHeight));
        return w;
    }();
    return window;
}
}  // namespace

void GlTest::SetUp() {
    window_ = SharedWindow();
    // GTEST_SKIP returns from this function only. A derived SetUp must check IsSkipped() before
    // using GL, since target_ is still null here.
    if (!window_->open()) GTEST_SKIP() << "no GL ES 3 context here: " << window_->error();
    target_ = std::make_unique<GlRenderTarget>();
    if (!target_->Create(kWidth, kHeight)) GTEST_SKIP() << "no render target";
    target_->Bind();
}

void GlTest::TearDown() {
    target_.reset();
}

RgbaImage GlTest::Read() {
    RgbaImage image = ReadFramebuffer(kWidth, kHeight);
    if (const char* dir = std::getenv("LUMETTE_TEST_PNG_DIR")) {
        // The file name holds only suite and test, so a second Read in the same test writes to the
        // same path.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        WritePng(std::string(dir) + "/" + info->test_suite_name() + "." + info->name() + ".png", image);
    }
    return image;
}

float GlTest::ShareDiffering(const RgbaImage& image, int x0, int y0, int x1, int y1, const Color& reference,
                             float tolerance) {
    int count = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = image.At(x, y);
            // The three channel differences are added and alpha is ignored: 0.03 off in each
            // channel makes 0.09, which is over the default tolerance of 0.08. The upper bounds x1
            // and y1 are exclusive.
            float d = std::abs(c.r - reference.r) + std::abs(c.g - reference.g) + std::abs(c.b - reference.b);
            if (d > tolerance) ++count;
            ++total;
        }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0;
}

Color GlTest::Average(const RgbaImage& image, int x0, int y0, int x1, int y1) {
    Color sum(0, 0, 0, 0);
    int total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = image.At(x, y);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            sum.a += c.a;
            ++total;
        }
    // An empty rectangle divides by 1 and gives all zeros instead of NaN.
    float n = static_cast<float>(total > 0 ? total : 1);
    return Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
}

MeshData GlTest::Cube(float half) {
    MeshData m;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // The helper axis must not be parallel to the normal, or the cross product below would be
        // zero; faces pointing up or down therefore use x instead of y.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 v = glm::cross(n, u);
        // Each face gets four vertices of its own so that its normal stays flat across it: 24
        // vertices and 36 indices in all.
        auto base = static_cast<uint32_t>(m.vertices.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners)
            m.vertices.push_back({(n + u * c.x + v * c.y) * half, n, (c + Vec2(1)) * 0.5f});
        // Counter-clockwise seen from outside.
        bool flip = glm::dot(glm::cross(u, v), n) < 0;
        if (flip)
            m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        else
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

}  // namespace lumette::render

// Memory the GL driver (Mesa's software rasteriser and its compiler) keeps for the life of the process;
// the leak checker of the sanitizer build reads this list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libgallium\n";
}

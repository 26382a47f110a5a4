#pragma once
// An offscreen GL ES context and target for render tests; tests skip where none can be made.
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/GlWindow.h"
#include "render/Capture.h"
#include "render/MeshData.h"
#include "render/gl/GlTexture.h"

namespace lumette::render {

class GlTest : public ::testing::Test {
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

protected:
    void SetUp() override;
    void TearDown() override;

    // What was drawn; with LUMETTE_TEST_PNG_DIR set it is also saved there, named after the test.
    RgbaImage Read();
    // The share of pixels in a rectangle that differ from reference by more than tolerance.
    static float ShareDiffering(const RgbaImage& image, int x0, int y0, int x1, int y1,
                                const Color& reference, float tolerance = 0.08f);
    static Color Average(const RgbaImage& image, int x0, int y0, int x1, int y1);
    static MeshData Cube(float half = 0.5f);

    desktop::GlWindow* window_ = nullptr;  // shared by all tests, kept open
    std::unique_ptr<GlRenderTarget> target_;
};

}  // namespace lumette::render

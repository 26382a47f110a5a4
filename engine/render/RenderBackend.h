#pragma once
// The seam to the platform's renderer. The engine asks for pictures through it; headless runs have none
// and get plain, repeatable pictures instead.
#include <cstdint>
#include <vector>

namespace lumette {

class World;
class RenderTexture;

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Draws what targets `target` in `world` now and reads the picture back into rgb:
    // width × height × 3 bytes, rows from the bottom. False when it could not.
    virtual bool ReadPixels(World& world, const RenderTexture& target, std::vector<uint8_t>& rgb) = 0;
};

class Graphics {
public:
    // Set by the platform at start-up; null in headless runs and tests.
    static void SetBackend(IRenderBackend* backend);
    static IRenderBackend* backend();
};

}  // namespace lumette

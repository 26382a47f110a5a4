/*
 * Steps a world by fixed frame times without reading a clock, asking stop before each step.
 */
#include "platform/headless/HeadlessLoop.h"

#include "engine/core/World.h"

namespace lumette {

int HeadlessLoop::Run(World& world, int maxFrames, const std::function<bool()>& stop) {
    int frames = 0;
    while (frames < maxFrames) {
        if (stop && stop()) break;
        // Read again for each frame; a target of 50 steps 0.02 s.
        int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : 60;
        world.Step(1.0f / static_cast<float>(fps));
        ++frames;
    }
    return frames;
}

}  // namespace lumette

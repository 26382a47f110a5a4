#pragma once
// The null platform: no window, no sound; steps a fixed frame time as fast as the machine allows.
#include <functional>

namespace lumette {

class World;

class HeadlessLoop {
public:
    // Steps frames at the world's target frame rate until stop() is true or maxFrames have run.
    // Returns the number of frames stepped.
    static int Run(World& world, int maxFrames, const std::function<bool()>& stop = {});
};

}  // namespace lumette

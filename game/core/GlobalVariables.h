#pragma once
#include "engine/core/Math.h"

namespace lumette {

struct GlobalVariables {
    static inline const Vec3 zero_vector{0, 0, 0};
    static inline const Vec3 one_vector{1, 1, 1};
};

// An empty start hook.
struct Bootstrapper {
    static void Excecute() {}
};

}  // namespace lumette

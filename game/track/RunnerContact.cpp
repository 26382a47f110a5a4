#include "game/track/RunnerContact.h"

namespace lumette {

// Physics triggers are not in the engine yet: no body is known, so nothing counts as a runner.
RunnerContact ContactOf(Collider&) {
    return {};
}

}  // namespace lumette

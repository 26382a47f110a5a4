/*
 * Turns pending GL errors into log lines and counts out content stamps; the first is 1, so none
 * equals a fresh object's 0.
 */
#include "render/gl/Gl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::render {

uint64_t NextContentStamp() {
    static uint64_t last = 0;
    return ++last;
}

bool CheckGl(const char* where) {
    bool ok = true;
    // GL can hold several error flags, so it is asked until it reports none.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        Log::Error(fmt("GL error 0x{0} in {1}", static_cast<unsigned>(e), where));
        ok = false;
    }
    return ok;
}

}  // namespace lumette::render

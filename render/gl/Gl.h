#pragma once
// The one place the renderer includes GL: OpenGL ES 3.0 natively, WebGL 2 under emscripten.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace lumette::render {

// Logs and clears any pending GL error; returns false if there was one. where names the caller.
bool CheckGl(const char* where);
// A number never handed out before: GPU objects take a new one whenever their contents change, so a
// (pointer, stamp) pair names one content even when an address is reused.
uint64_t NextContentStamp();

}  // namespace lumette::render

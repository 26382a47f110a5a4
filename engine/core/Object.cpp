/*
 * Hands each object its own liveness cell and instance number.
 */
#include "engine/core/Object.h"

namespace lumette {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : cell_(std::make_shared<Object*>(this)), id_(g_nextId++) {}

Object::~Object() {
    Kill();
}

}  // namespace lumette

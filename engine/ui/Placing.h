#pragma once
// Screens built in code (the video stand-in, the developer panel) place their pieces with this.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace lumette {

// Gives go a rect of the given size, anchored at one point of its parent and placed from it.
inline RectTransform* PlaceRect(GameObject* go, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

}  // namespace lumette

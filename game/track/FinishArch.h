#pragma once
// The arch over the finish line. Its pillars stand just outside the road, however wide the road is
// (one lane, or the heroine's and the bot's side by side), and the banner spans between them.
#include "engine/core/Component.h"

namespace lumette {

class FinishArch : public Component {
    LUMETTE_COMPONENT(FinishArch)
public:
    Ref<Transform> left;
    Ref<Transform> right;
    Ref<Transform> banner;       // stretched across
    Ref<Transform> banner_face;  // stretched across, a little narrower
    Ref<Transform> sign;         // kept centred, never stretched

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("banner", banner);
        v("banner_face", banner_face);
        v("sign", sign);
    }

    // Lateral offsets, in the arch's own space, of the two pillars.
    void Span(float leftX, float rightX);
};

}  // namespace lumette

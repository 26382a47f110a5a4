#pragma once
// A ring of copies of one template object laid on a circle about this object's vertical: copy i of n
// stands at angle 2πi/n at `radius`, turned to face along the ring, raised by i × the separation (a
// tiny negative one keeps overlapping flat petals from flickering) and scaled by `scale`. SetUp makes
// the copies (again); Layout only places the ones made. Used for flower petals and rings of coins.
#include <vector>

#include "engine/core/Component.h"

namespace lumette {

class CircularPositioningWidget : public Component {
    LUMETTE_COMPONENT(CircularPositioningWidget)
public:
    Ref<GameObject> thing_to_instantiate;  // usually a hidden child; copies are shown
    std::vector<Ref<Transform>> instantiated;
    float radius = 1;
    int create_count = 12;
    float scale = 1;
    float petal_y_seperation_amount = -0.0001f;
    bool SET_UP_ON_START = false;  // make the ring when the level starts

    template <class V>
    void Fields(V& v) {
        v("thing_to_instantiate", thing_to_instantiate);
        v("instantiated", instantiated);  // a copied ring keeps its own copies
        v("radius", radius);
        v("create_count", create_count);
        v("scale", scale);
        v("petal_y_seperation_amount", petal_y_seperation_amount);
        v("SET_UP_ON_START", SET_UP_ON_START);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "create_count", create_count, 0, 1000);
        return problems;
    }

    void Awake() override;
    void SetUp();
    void Layout();
};

// Where copy i of n stands on a ring, in the ring's own space, and how it is turned (about y, degrees).
struct RingPlace {
    Vec3 position;
    float yaw_degrees;
};
RingPlace CircularPlace(int i, int n, float radius, float y_separation);

}  // namespace lumette

#pragma once
// A stretch of track of another kind: water, where the heroine splashes as she runs in (the water's
// surface is the section's own look). Other kinds, and the rival, cause nothing.
#include "engine/core/Component.h"
#include "game/shared/GateTypes.h"

namespace lumette {

class EnvironmentSectionWidget : public Component {
    LUMETTE_COMPONENT(EnvironmentSectionWidget)
public:
    EnvironmentType environmentType = EnvironmentType::normal;

    template <class V>
    void Fields(V& v) {
        v("environmentType", environmentType);
    }

    void OnTriggerEnter(Collider& other) override;
    // A runner's body entered at a point: water splashes under the heroine only.
    void RunnerEntered(const std::string& tag, const Vec3& at);
    int splashes() const { return splashes_; }

private:
    int splashes_ = 0;
};

}  // namespace lumette

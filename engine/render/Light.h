#pragma once
// A light source. The scene's ambient light lives in RenderWorld::settings.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

enum class LightType { directional, point, spot };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::LightType, {{lumette::LightType::directional, "directional"},
                                        {lumette::LightType::point, "point"},
                                        {lumette::LightType::spot, "spot"}});

namespace lumette {

class Light final : public Component {
    LUMETTE_COMPONENT(Light)
public:
    LightType lightType = LightType::directional;  // directional lights shine along the transform's forward
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot
    float spotAngle = 30;  // degrees, spot
    bool shadows = false;

    template <class V>
    void Fields(V& v) {
        v("lightType", lightType);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
        v("spotAngle", spotAngle);
        v("shadows", shadows);
    }
    Vec3 direction() const { return transform().forward(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumette

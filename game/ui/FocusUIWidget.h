#pragma once
// A spotlight that darkens the screen around a target on the track ahead of the heroine, fades in as
// she comes near it and closes once she reaches it.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class FocusUIWidget : public Component {
    LUMETTE_COMPONENT(FocusUIWidget)
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> hole;
    Ref<TextLabel> header_text;
    Ref<Camera> my_camera;

    template <class V>
    void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("hole", hole);
        v("header_text", header_text);
        v("my_camera", my_camera);
    }

    void SetUp(const std::string& the_header_text, Camera* camera, GameObject* target);
    void Update() override;
    void CloseSystem();

    bool isOpen() const { return !system_is_closed; }
    bool fadedIn() const { return fade_in_triggered; }

private:
    Ref<GameObject> my_target;
    float fade_in_trigger_distance = 8;
    bool fade_in_triggered = false;
    bool system_is_closed = true;
    // Closing stops the per-frame work but keeps the component on, so its fade can run.
    bool tracking_ = false;
    RoutineHandle fade_;
};

}  // namespace lumette

#pragma once
// The run screen's fire button panel: a station opens it with a text and an action; the button runs the
// action once and the panel closes. One in the scene (`instance`).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class FireUIWidget : public Component {
    LUMETTE_COMPONENT(FireUIWidget)
public:
    static Ref<FireUIWidget> instance;
    Ref<GameObject> panel;  // shown while an action waits
    Ref<TextLabel> fire_button_text;

    template <class V>
    void Fields(V& v) {
        v("panel", panel);
        v("fire_button_text", fire_button_text);
    }

    void Awake() override;
    void OnDestroy() override;
    void SetUp(const std::string& text, std::function<void()> callback);
    void FireClicked();
    void CloseSystem();
    bool waiting() const { return static_cast<bool>(pending_); }

private:
    std::function<void()> pending_;
};

}  // namespace lumette

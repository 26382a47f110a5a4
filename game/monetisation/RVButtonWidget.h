#pragma once
// The video button every rewarded offer shows: enabled while a video can be watched, greyed otherwise.
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class RVButtonWidget : public Component {
    LUMETTE_COMPONENT(RVButtonWidget)
public:
    Ref<Button> my_button;
    Ref<Image> main_icon;
    Ref<TextLabel> title_text;
    Ref<TextLabel> main_text;
    Ref<CanvasGroup> my_canvas_group;
    Ref<Animation> shine_animation;
    Ref<Mask> button_mask;
    Ref<Image> shine_image;

    template <class V>
    void Fields(V& v) {
        v("my_button", my_button);
        v("main_icon", main_icon);
        v("title_text", title_text);
        v("main_text", main_text);
        v("my_canvas_group", my_canvas_group);
        v("shine_animation", shine_animation);
        v("button_mask", button_mask);
        v("shine_image", shine_image);
    }

    void SetUp(bool auto_enable);
    void SetUp(const std::string& text, bool auto_enable);
    void EnableButton(bool enable);
    void DisableButton();
    // The argument does not change what happens: the shine always starts.
    void ActivateShine(bool activate);

    bool interactable() const { return my_button && my_button->interactable; }
};

}  // namespace lumette

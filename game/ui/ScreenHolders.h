#pragma once
// Small holders of screen parts: the settings menu, the first-run tutorial, and the bubbles.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class SettingsMenuWidget : public Component {
    LUMETTE_COMPONENT(SettingsMenuWidget)
public:
    void SetUp() { gameObject()->SetActive(true); }
    void CloseSystem() { gameObject()->SetActive(false); }
    void OpenPrivacyPolicy();
};

// The first-run tutorial: it pauses the run start until the player closes it.
class TutorialGuideWidget : public Component {
    LUMETTE_COMPONENT(TutorialGuideWidget)
public:
    Ref<GameObject> tutorial_canvas;

    template <class V>
    void Fields(V& v) {
        v("tutorial_canvas", tutorial_canvas);
    }
    // cam: the requirements display's camera, off while the tutorial shows.
    void Activate(Camera* cam);
    void CloseSystem();

private:
    Ref<Camera> requirements_camera_;
};

// A hint in the world that the player outgrows after level 3.
class TutorialIndicationWidget : public Component {
    LUMETTE_COMPONENT(TutorialIndicationWidget)
public:
    Ref<TextLabel> message_text;

    template <class V>
    void Fields(V& v) {
        v("message_text", message_text);
    }
    void Start() override;
};

class InfoBubbleWidget : public Component {
    LUMETTE_COMPONENT(InfoBubbleWidget)
public:
    Ref<TextLabel> body_text;
    Ref<Image> display_sprite_renderer;

    template <class V>
    void Fields(V& v) {
        v("body_text", body_text);
        v("display_sprite_renderer", display_sprite_renderer);
    }
};

class ChatBubbleUIWidget : public Component {
    LUMETTE_COMPONENT(ChatBubbleUIWidget)
public:
    Ref<Image> speaker_image;
    Ref<TextLabel> main_text;

    template <class V>
    void Fields(V& v) {
        v("speaker_image", speaker_image);
        v("main_text", main_text);
    }
};

// A floating text made from a template by the asset hub; it rises, shrinks and goes.
class TextBubbleUIWidget : public Component {
    LUMETTE_COMPONENT(TextBubbleUIWidget)
public:
    Ref<Image> panel_image;
    Ref<TextLabel> display_text;

    template <class V>
    void Fields(V& v) {
        v("panel_image", panel_image);
        v("display_text", display_text);
    }
    void Play();

private:
    Routine BubbleRoutine();
};

}  // namespace lumette

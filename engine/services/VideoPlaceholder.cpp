/*
 * Draws the local publisher's video and keeps the screen in step with it. PreUpdate asks the
 * publisher whether a video is playing, builds the screen when one is and none is up, and destroys
 * it once playing stops. The Close button does not touch the screen: it tells the publisher, and a
 * later PreUpdate sees the change. The references to the screen, countdown and button are set
 * together in Build and cleared together in PreUpdate.
 */
#include "engine/services/VideoPlaceholder.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

namespace {

TextLabel* Label(World& world, GameObject* parent, const std::string& name, const std::string& text,
                 Vec2 position, float size, Color color, float width = 800) {
    // The box height follows the font size, so size 68 gives a box 108.8 high.
    GameObject* go = world.CreateGameObject(name, parent);
    PlaceRect(go, Vec2(0.5f), position, Vec2(width, size * 1.6f));
    auto* label = go->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    return label;
}

Image* Panel(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
             Color color) {
    GameObject* go = world.CreateGameObject(name, parent);
    PlaceRect(go, Vec2(0.5f), position, size);
    auto* image = go->AddComponent<Image>();
    image->sprite = "rounded_panel";
    image->color = color;
    return image;
}

// Dark words on a light card over the dimmed game: readable on any phone, in any light.
const Color kInk(0.36f, 0.16f, 0.42f);
const Color kCard(1.0f, 0.97f, 0.99f);
const Color kPill(1.0f, 0.86f, 0.93f);
const Color kClose(0.96f, 0.36f, 0.58f);

}  // namespace

std::string VideoPlaceholder::CountdownText(float secondsLeft) {
    // Written as a negated comparison so that NaN also lands here instead of reaching the integer
    // cast.
    if (!(secondsLeft > 0)) return "Reward earned!";
    // Rounds up: 2.1 seconds left reads 3, and 1 stays until the time has fully run out, so a 0 is
    // not shown.
    return fmt("Reward in {0}", static_cast<int>(std::ceil(secondsLeft)));
}

void VideoPlaceholder::Build() {
    GameObject* root = world_.CreateGameObject("RewardedVideoPlaceholder");
    // A scene load during the video must not take the screen away while the publisher still
    // reports it playing.
    world_.DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;

    // The backdrop takes every tap, so nothing of the game underneath reacts while the video plays.
    GameObject* backdrop = world_.CreateGameObject("Backdrop", root);
    // Anchors at opposite corners with no extra size stretch the backdrop over its whole parent,
    // whatever the screen's shape.
    auto* rt = backdrop->AddComponent<RectTransform>();
    rt->anchorMin = Vec2(0);
    rt->anchorMax = Vec2(1);
    rt->sizeDelta = Vec2(0);
    backdrop->AddComponent<Image>()->color = Color(0.13f, 0.09f, 0.2f, 0.96f);

    // Card, icon and pill are decoration and refuse raycasts, leaving taps to the backdrop and the
    // Close button.
    Panel(world_, backdrop, "Card", Vec2(0, -10), Vec2(860, 980), kCard)->raycastTarget = false;

    GameObject* icon = world_.CreateGameObject("PlayIcon", backdrop);
    PlaceRect(icon, Vec2(0.5f), Vec2(0, 300), Vec2(240, 240));
    auto* play = icon->AddComponent<Image>();
    play->sprite = "video";
    play->preserveAspect = true;
    play->raycastTarget = false;

    Label(world_, backdrop, "Title", "Rewarded video", Vec2(0, 110), 68, kInk);
    Panel(world_, backdrop, "CountdownPill", Vec2(0, -60), Vec2(580, 130), kPill)->raycastTarget = false;
    // The starting text is not seen: the PreUpdate that calls Build goes on to write the real
    // countdown.
    countdown_ = Label(world_, backdrop, "Countdown", CountdownText(1), Vec2(0, -60), 62, kInk, 560);

    GameObject* close = world_.CreateGameObject("CloseButton", backdrop);
    PlaceRect(close, Vec2(0.5f), Vec2(0, -330), Vec2(460, 150));
    auto* panel = close->AddComponent<Image>();
    panel->sprite = "rounded_panel";
    panel->color = kClose;
    auto* button = close->AddComponent<Button>();
    button->interactable = false;  // armed in PreUpdate
    close_ = button;
    shownAt_ = world_.time().unscaledTime;
    // The publisher is looked up at the click, not captured, because it may have been replaced
    // since the screen was built.
    button->onClick.Add([&world = world_] {
        if (LocalPublisher* publisher = world.services().localPublisher()) publisher->CloseVideo();
    });
    Label(world_, close, "Label", "Close", Vec2(0), 64, Color::White(), 440);
    screen_ = root;
}

void VideoPlaceholder::PreUpdate() {
    LocalPublisher* publisher = world_.services().localPublisher();
    // A replaced publisher gives null here, which counts as not playing and takes the screen down.
    const bool playing = publisher && publisher->videoPlaying();
    if (playing && !screen_.get()) Build();
    if (!playing && screen_.get()) {
        world_.Destroy(screen_.get());
        // The references must be cleared along with the screen. The countdown line below uses
        // publisher without a null check, relying on a label being there only while a video plays.
        screen_ = nullptr;
        countdown_ = nullptr;
        close_ = nullptr;
    }
    if (TextLabel* label = countdown_.get()) label->text = CountdownText(publisher->videoSecondsLeft());
    // Measured in unscaled time, so a paused game does not hold the button back. A screen shown at
    // 10.0 accepts Close from about 10.6.
    if (Button* close = close_.get())
        close->interactable = world_.time().unscaledTime - shownAt_ >= kCloseArmSeconds;
}

}  // namespace lumette

#pragma once
// The local publisher's rewarded "video" on screen: a full-screen panel over everything, with a countdown
// to the reward and a Close button that ends the video early (no reward), as a real service's player would.
// It is built from the UI model, so every front end draws it; front ends switch it on with Install.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace lumette {

class Button;
class GameObject;
class TextLabel;

class VideoPlaceholder final : public WorldSystem {
public:
    explicit VideoPlaceholder(World& world) : world_(world) {}
    // Shows the placeholder from now on whenever the local publisher plays a video.
    static void Install(World& world) { world.System<VideoPlaceholder>(); }

    static constexpr int kSortingOrder = 32000;  // above every game canvas
    // Close takes no tap until the video has been up this long (real seconds): the second tap of a
    // quick double tap on the button that opened it lands where Close now is, and must not end it.
    static constexpr float kCloseArmSeconds = 0.6f;
    // What the countdown label reads with the given real seconds left (0: the reward is in).
    static std::string CountdownText(float secondsLeft);

    bool showing() const { return screen_.get() != nullptr; }
    void PreUpdate() override;

private:
    void Build();
    World& world_;
    Ref<GameObject> screen_;  // destroyed when the video ends
    Ref<TextLabel> countdown_;
    Ref<Button> close_;
    double shownAt_ = 0;
};

}  // namespace lumette

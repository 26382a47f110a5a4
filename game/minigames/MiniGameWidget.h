#pragma once
// The base of a station that pauses the run. The heroine's station and its copy in the bot's lane wait
// for each other through their choice records: the bot stops at its copy until her station is closed,
// and passes straight through when she has finished already.
#include <string>

#include "engine/core/Component.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class CharacterControllerWidget;

// A station that stopped a runner gives her run back where she stands (the heroine on her spline, at her
// place across it), with her running pose, when the take-over is still hers; a stale token does nothing.
void HandBackInPlace(CharacterControllerWidget* runner, uint64_t token);

class MiniGameWidget : public Component, public IChoice {
public:
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;
    std::string instructions;
    bool is_intialized = false;

    template <class V>
    void BaseFields(V& v) {
        v("choiceMetaDataWidget", choiceMetaDataWidget);
        v("instructions", instructions);
    }

    // Once the station and its bot copy are paired: listens on its record.
    void Init() override;
    void LayoutComplete() override {}
    void ChoiceCallback(ChoiceStatus status);
    void ChoicePairCallback(ChoiceStatus status);
    // The bot reached this (its lane's) station.
    void ActivateBotInteraction();
    void ActivateSystem();
    virtual void ActuallyActivateSystem() {}
    // Only the first call acts: the station is closed and its record completed (which frees a bot
    // waiting at the twin).
    virtual void CloseSystem();
    bool closed() const { return system_is_closed_; }
    bool botWaiting() const { return bot_is_waiting_; }

    void OnDestroy() override;

private:
    void ReleaseBot();
    bool system_is_closed_ = false;
    bool bot_is_waiting_ = false;
    Ref<ChoiceMetaDataWidget> twin_;
};

}  // namespace lumette

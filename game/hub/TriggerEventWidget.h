#pragma once
// Connects authored action lists to a trigger volume (TriggerEventWidget) or to animation events
// (CommonAnimationsTrigger).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace lumette {

// Runs its actions once, for the first body tagged target_type that enters, then switches itself off.
class TriggerEventWidget : public Component {
    LUMETTE_COMPONENT(TriggerEventWidget)
public:
    EventList trigger_events;
    std::string target_type = "Player";

    template <class V>
    void Fields(V& v) {
        v("trigger_events", trigger_events);
        v("target_type", target_type);
    }

    void OnTriggerEnter(Collider& other) override;
    void SetTargetToBot() { target_type = "Bot"; }
    void ActivateMakeUpSystem();
};

struct TriggerEvent {
    std::string event_name;
    EventList EVENT;
    bool disable_on_trigger = false;  // kept for content; nothing reads it

    template <class V>
    void Fields(V& v) {
        v("event_name", event_name);
        v("EVENT", EVENT);
        v("disable_on_trigger", disable_on_trigger);
    }
};

// Runs the actions named by an animation event: an animator state's end event, or a legacy clip's end,
// on the same object, reaches TriggerEvent with its name.
class CommonAnimationsTrigger : public Component {
    LUMETTE_COMPONENT(CommonAnimationsTrigger)
public:
    std::vector<::lumette::TriggerEvent> EVENTS;

    template <class V>
    void Fields(V& v) {
        v("EVENTS", EVENTS);
    }

    void Awake() override;
    // The first entry with that name (ordinal comparison); nothing when none matches.
    void TriggerEvent(const std::string& event_id);
};

}  // namespace lumette

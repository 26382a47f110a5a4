#pragma once
// The level's switch from the start screen to the run: tells the publisher the level starts, places the
// heroine at the start and starts both runners; relays player events; turns a death into one continue
// offer.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

class GamePlayManager : public Component {
    LUMETTE_COMPONENT(GamePlayManager)
public:
    static Ref<GamePlayManager> instance;
    Callback<const std::string&, bool> playerEventCallback;
    // Opens the continue offer; the failure flow installs it.
    std::function<void()> openContinueOffer;
    bool auto_start = false;       // start the run without waiting for the start control (tools)
    Ref<GameObject> start_screen;  // the start control and its hints; hidden once the run starts
    // The helper dragon's copy beside the requirements model once the start screen's offer was taken.
    Ref<GameObject> mini_dragon_added_to_ui_requirements;
    bool start_blocked = false;  // a screen over the level (the home) holds the run back while it is up

    template <class V>
    void Fields(V& v) {
        v("auto_start", auto_start);
        v("start_screen", start_screen);
    }

    void Awake() override;
    void Start() override;

    void StartGamePlay();
    void ActuallStartGamePlay();
    void PlayerEventComplete(const std::string& event_id, bool success);
    void RegisterForPlayerEventCompleteUpdates(const Object* owner,
                                               std::function<void(const std::string&, bool)> callback,
                                               bool register_it);
    void DeathOccurred();
    // Whether the start screen offers the helper dragon: never in the first four levels, in a level that
    // brings a dragon of its own, in key-item or dress-your-pet levels, or where she dresses freely or by
    // a theme.
    static bool HelperOfferAllowed(int level_number, bool noted_mini_dragon, TrackLevelFacts::Mode mode,
                                   TrackLevelFacts::DressUp dress);
    // The offer's accept action: the dragon's copy beside the requirements model, the scene's dragon
    // set to work.
    void AcceptHelperOffer();
    // The heroine is back in the run (revived): a later death opens a new offer.
    void DeathHandled() { death_open_ = false; }
    bool run_started() const { return run_started_; }
    bool death_open() const { return death_open_; }

private:
    // On a save that never had it, the first level opens the tutorial guide instead of the run.
    bool ShowFirstRunTutorial();
    Routine StartScreenRoutine();
    void SetUpHelperOffer();
    bool run_started_ = false;
    bool start_requested_ = false;
    bool death_open_ = false;
};

}  // namespace lumette

#pragma once
// The home's rooms and their pieces of furniture. A piece is hidden until revealed; a revealed piece has
// a purchase spot in front of it, where coins drain into it while the heroine stands there; paid, its
// next version pops into view and the pieces its unlock graph connects to it are revealed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextLabel.h"
#include "game/home/HomeRules.h"
#include "game/persistence/SaveData.h"

namespace lumette {

class InteractionRegionWidget;
class RoomWidget;

// One look of a piece.
struct UnlockableVersion {
    Ref<GameObject> visual;
    std::vector<UnlockableID> reveal_when_unlocked_list;  // pieces of the same room shown by this unlock
    bool offer_auto_upgrade_to_next_via_RV = false;
    int version_index = -1;  // set at run time

    template <class V>
    void Fields(V& v) {
        v("visual", visual);
        v("reveal_when_unlocked_list", reveal_when_unlocked_list);
        v("offer_auto_upgrade_to_next_via_RV", offer_auto_upgrade_to_next_via_RV);
    }
};

class UnlockableObjectWidget : public Component {
    LUMETTE_COMPONENT(UnlockableObjectWidget)
public:
    UnlockableID unlockableID{};
    std::string unlockable_name;  // shown on the spot
    int unlock_credits_price = 100;
    std::vector<UnlockableVersion> unlockableVersions;
    Ref<InteractionRegionWidget> interactionRegionWidget;
    // Half width and depth of the floor the shown piece covers, about its position; zero for a piece she
    // walks over or past (a rug, a wall sticker).
    Vec2 footprint{0, 0};

    template <class V>
    void Fields(V& v) {
        v("unlockableID", unlockableID);
        v("unlockable_name", unlockable_name);
        v("unlock_credits_price", unlock_credits_price);
        v("unlockableVersions", unlockableVersions);
        v("interactionRegionWidget", interactionRegionWidget);
        v("footprint", footprint);
    }
    std::vector<std::string> Problems() const override;

    // Shows or hides the piece from its room's record.
    void SetUp(RoomWidget& room);
    // Creates the entry of an unrevealed piece and shows it with its spot; false when it was revealed.
    bool Reveal();
    void UnlockNextAvailableVersion();
    void UnlockVersion(int version);
    void SetVisualState(bool animate);
    // Reveals what the shown version connects to (connections added after a save take effect).
    void ValidateUnlockTree();
    // The piece's entry in the live record; none while unrevealed. Looked up each time: lists may grow.
    UnlockableSaveData* Entry() const;
    bool revealed() const { return Entry() != nullptr; }
    int unlocked_version() const;
    // True while a version after the shown one is left to unlock.
    bool HasNextVersion() const;
    // Coins paid so far toward the next version at the piece's spot.
    int CreditsPaidIn() const;
    RoomWidget* room() const { return room_.get(); }

private:
    Routine PopRoutine(Transform* visual);
    Ref<RoomWidget> room_;
};

class RoomWidget : public Component {
    LUMETTE_COMPONENT(RoomWidget)
public:
    RoomID roomID{};
    std::string room_name;
    std::vector<UnlockableID> STARTING_UNLOCKABLES;
    Ref<Transform> default_starting_point;

    template <class V>
    void Fields(V& v) {
        v("roomID", roomID);
        v("room_name", room_name);
        v("STARTING_UNLOCKABLES", STARTING_UNLOCKABLES);
        v("default_starting_point", default_starting_point);
    }
    std::vector<std::string> Problems() const override;

    // Every piece of the room: the pieces below it, collected when the room is set up.
    std::vector<Ref<UnlockableObjectWidget>> ALL_UNLOCKABLES;

    // Takes (or makes) the room's record in the layout's, reveals the starting pieces, shows every piece.
    void SetUp(MetaLevelSaveData& level);
    UnlockableObjectWidget* GetUnlockableObjectWidget(UnlockableID id) const;
    UnlockableObjectWidget* GetUnlockableObject(const std::string& id) const;
    MetaRoomSaveData* Record() const;
    std::vector<UnlockableID> PieceIds() const;
    std::vector<UnlockableID> RevealedIds() const;

private:
    void GatherAllUnlockables();
};

// Whether the heroine stands on a spot, and the spot's clock; the purchase spots and the video coin spot
// step it alike.
struct SpotPresence {
    double clock = 0;
    bool inside = false;  // set by the spot's own enter and leave

    // One physics step: advances the clock, calls enter or leave as she comes or goes, then stay while she
    // is on the spot (the step she arrives included).
    template <class Enter, class Leave, class Stay>
    void Step(Vec3 centre, float radius, Enter&& enter, Leave&& leave, Stay&& stay) {
        clock += StepSeconds();
        bool on = HeroineOn(centre, radius);
        if (on && !inside) enter();
        if (!on && inside) leave();
        if (inside) stay();
    }

private:
    static double StepSeconds();
    static bool HeroineOn(Vec3 centre, float radius);
};

// The purchase spot: a round patch on the floor in front of a piece; its ring fills as the price is paid.
class InteractionRegionWidget : public Component {
    LUMETTE_COMPONENT(InteractionRegionWidget)
public:
    Ref<UnlockableObjectWidget> unlockableObjectWidget;
    float radius = 0.8f;
    float wait_time_before_interaction_progression_starts = static_cast<float>(home_rules::kWaitBeforeDrain);
    std::vector<Ref<GameObject>> ring_segments;  // lit in order as the price is paid
    Ref<GameObject> system_activated_indicator;  // shown while the heroine stands on the spot
    Ref<TextLabel> price_label;                  // coins still to pay

    template <class V>
    void Fields(V& v) {
        v("unlockableObjectWidget", unlockableObjectWidget);
        v("radius", radius);
        v("wait_time_before_interaction_progression_starts", wait_time_before_interaction_progression_starts);
        v("ring_segments", ring_segments);
        v("system_activated_indicator", system_activated_indicator);
        v("price_label", price_label);
    }

    int total_required_unlock_credits = 100;
    int accumulated_unlock_credits = 0;
    double time_required_per_unlock_credit = 0.03;

    void SetUp(UnlockableObjectWidget& piece);
    void FixedUpdate() override;
    void OnDisable() override;
    bool inside() const { return presence_.inside; }
    // Where the heroine should stand to pay.
    Vec3 Centre() const;

private:
    void Enter();
    void Leave();
    void Stay();
    void UpdateProgress();
    home_rules::DrainState drain_;
    SpotPresence presence_;
};

}  // namespace lumette

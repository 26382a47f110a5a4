#pragma once
// A growth item the heroine carries through a key-item level. Its score (0 … max_score) moves with the
// collectables and key-item gates she meets; its share of the maximum is the item's progress, which
// drives its growth and becomes the level's result. This base grows visual_holder between two reference
// points; the kinds in KeyItemVariants.h grow in their own ways.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/CharacterSeams.h"
#include "game/keyitems/KeyItemRules.h"

namespace lumette {

class KeyItemWidget : public Component, public ICharacterKeyItem {
    LUMETTE_COMPONENT(KeyItemWidget)
public:
    KeyItemID keyItemID = KeyItemID::none;
    Ref<Transform> visual_holder;  // the part that grows
    float max_score = 100;
    Ref<Transform> min_ref_point, max_ref_point;  // visual_holder's local scale and place at 0 and 1
    float total_score = 0;
    Ref<MeshRenderer> display_renderer;  // tinted and flashed
    Color MY_MAIN_COLOR = Color::White();
    Color good_overlay_color{0, 1, 0, 1};
    Color bad_overlay_color{1, 0, 0, 1};
    Template contained_mount;  // an egg's pet, a mount template built when it hatches
    float start_progress = 0.1f;
    bool flash_increment = true;

    template <class V>
    void BaseFields(V& v) {
        v("keyItemID", keyItemID);
        v("visual_holder", visual_holder);
        v("max_score", max_score);
        v("min_ref_point", min_ref_point);
        v("max_ref_point", max_ref_point);
        v("display_renderer", display_renderer);
        v("MY_MAIN_COLOR", MY_MAIN_COLOR);
        v("good_overlay_color", good_overlay_color);
        v("bad_overlay_color", bad_overlay_color);
        v("contained_mount", contained_mount);
        v("start_progress", start_progress);
        v("flash_increment", flash_increment);
    }
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

    // ---- run-time state
    std::shared_ptr<Material> material_instance;
    Ref<CharacterStructureWidget> my_characterStructureWidget;
    float displayed_score = 0;

    void Start() override;
    void OnDisable() override;

    virtual void SetUp();
    virtual void Increment(float amount);
    virtual void UpdateVisual();

    // A key-item gate's effect on the score.
    void ApplyScoreManipulation(GateProcess process, float amount) override;
    void IndicateFlash(bool good);
    float GetCurrentProgress() const { return keyitem::Progress(total_score, max_score); }
    void SetCurrentProgress(float progress);
    // Stops growing: every routine ends and the widget is switched off.
    void Disable();
    // Whether its first frame (set-up and start score) has run.
    bool started() const { return started_; }

    // ICharacterKeyItem
    KeyItemID GetKeyItemID() const override { return keyItemID; }
    void SetOwner(CharacterStructureWidget* owner) override;
    void ShowKeyItem() override;
    void HideKeyItem() override;

protected:
    virtual Routine UpdateVisualRoutine();
    // The base growth: visual_holder between the reference points at progress p.
    void PlaceVisualHolder(float p);
    // Moves displayed_score to total_score over a quarter second, placing visual_holder on the way when
    // asked; the kinds that grow every frame by themselves only follow the score.
    Routine FollowScoreRoutine(bool place_holder);
    void ApplyChange(const keyitem::ScoreChange& change);
    // The camera pulls back with the item (capped at half for the ridden kinds); only for the heroine.
    void PullCamera(bool capped) const;
    bool OnPlayableCharacter() const;

private:
    void FlashColor(bool is_good);
    Routine FlashRoutine(Color color);
    RoutineHandle update_visual_routine_, flash_routine_;
    bool started_ = false;
};

}  // namespace lumette

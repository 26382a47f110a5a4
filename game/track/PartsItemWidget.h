#pragma once
// A body part floating on the track: taking it puts the part on the runner's character.
#include <vector>

#include "engine/core/Component.h"
#include "game/character/BodyPartWidget.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"

namespace lumette {

class BodyPartWidget;
class CharacterStructureBuildData_SO;
class ChoiceMetaDataWidget;

class PartsItemWidget : public Component, public DetectableElement<PartsItemWidget> {
    LUMETTE_COMPONENT(PartsItemWidget)
public:
    bool collider_enabled = true;  // the pick-up's trigger; off once taken
    std::vector<Ref<BodyPartWidget>> bodyPartWidget_list;
    Ref<Transform> collection_effect_point;
    Ref<Transform> parts_holder;
    bool MANUALLY_SET_IS_GOOD = false;
    bool IS_GOOD = false;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;
    SimpleCallback collected_callback;

    template <class V>
    void Fields(V& v) {
        v("collider_enabled", collider_enabled);
        v("bodyPartWidget_list", bodyPartWidget_list);
        v("collection_effect_point", collection_effect_point);
        v("parts_holder", parts_holder);
        v("MANUALLY_SET_IS_GOOD", MANUALLY_SET_IS_GOOD);
        v("IS_GOOD", IS_GOOD);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // Good when the last part it gives is in the build; an item without parts is not good.
    bool isGood(const CharacterStructureBuildData_SO* build) const;
    void RunnerEntered(const std::string& tag, GameObject* body = nullptr);
    // The bot takes it: applied at once, no flight, no coins.
    void CollectedByBot(GameObject* botBody = nullptr);
    bool taken() const { return taken_; }

    bool IsGood() override { return IS_GOOD; }

private:
    // One collection per item, whoever comes first; the trigger switching off is not enough when two
    // contacts arrive in one physics step.
    bool TakeOnce();
    bool taken_ = false;
};

}  // namespace lumette

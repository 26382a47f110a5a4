#pragma once
// A pick-up on the track that dresses the heroine's mount: the parts float above it, and taking it puts
// them on the mount she rides. The rival does not take them.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/mounts/MountPartWidget.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class MountStructureBuildData_SO;

class MountPartsItemWidget : public Component, public IDetectionInfo {
    LUMETTE_COMPONENT(MountPartsItemWidget)
public:
    Ref<Collider> my_collider;
    std::vector<Ref<MountPartWidget>> mount_parts_list;  // put on in this order
    Ref<Transform> collection_effect_point;
    Ref<Transform> parts_holder;
    SimpleCallback collected_callback;
    bool IS_GOOD = false;  // whether it brings the pet closer to the level's target look
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    template <class V>
    void Fields(V& v) {
        v("my_collider", my_collider);
        v("mount_parts_list", mount_parts_list);
        v("collection_effect_point", collection_effect_point);
        v("parts_holder", parts_holder);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    // Good when every part it gives is in the look (an item without parts is not good).
    bool isGood(const MountStructureBuildData_SO* look) const;
    bool taken() const { return taken_; }

    bool IsGood() override { return IS_GOOD; }
    void SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) override { choiceMetaDataWidget = record; }
    ChoiceMetaDataWidget* GetChoiceMetaDataWidget() override { return choiceMetaDataWidget.get(); }
    Component* GetBaseObject() override { return this; }
    void Die() override { gameObject()->SetActive(false); }

private:
    bool taken_ = false;
};

}  // namespace lumette

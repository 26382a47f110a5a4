#pragma once
// A collectable on a key-item track: a spinning token in the look of the level's key item, good or bad
// by its kind. The heroine takes it once; the rival passes through it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/KeyItemTypes.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"

namespace lumette {

// One look of a collectable, shown in the levels of one key item.
struct KeyItemVisualData {
    KeyItemID keyItemID = KeyItemID::none;
    Ref<GameObject> holder;
    Ref<MeshRenderer> visual_renderer;

    template <class V>
    void Fields(V& v) {
        v("keyItemID", keyItemID);
        v("holder", holder);
        v("visual_renderer", visual_renderer);
    }
};

class KeyItemCollectableWidget : public Component, public DetectableElement<KeyItemCollectableWidget> {
    LUMETTE_COMPONENT(KeyItemCollectableWidget)
public:
    KeyItemCollectableID keyItemCollectableID = KeyItemCollectableID::type_zero;
    Ref<Transform> visual_holder;  // spins, and hides when taken
    std::vector<KeyItemVisualData> keyItemVisualDatas;
    Ref<Transform> effect_pos_point;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    template <class V>
    void Fields(V& v) {
        v("keyItemCollectableID", keyItemCollectableID);
        v("visual_holder", visual_holder);
        v("keyItemVisualDatas", keyItemVisualDatas);
        v("effect_pos_point", effect_pos_point);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    // ---- run-time state
    bool IS_GOOD = true;
    Color MY_MAIN_COLOR = Color::White();
    int ACTIVE_keyItemVisualData = -1;  // index of the look in use
    bool set_up_by_owner = false;       // made by code, which sets it up itself

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void SetUp(KeyItemID key_id, std::shared_ptr<Material> shared_mat, bool is_good);
    void SetVisual(KeyItemID id, std::shared_ptr<Material> shared_mat);
    // The heroine takes it: it hides and her runner grows (or shrinks) her key item. Once only.
    void Collect();
    void PlayGoodCollectSound();
    void PlayBadCollectSound();
    bool taken() const { return taken_; }

    bool IsGood() override { return IS_GOOD; }

    // The quick-collection pitch every collectable shares; a new level starts it afresh.
    static void ResetSharedPitch();

private:
    Routine SpinRoutine();
    bool taken_ = false;
    bool spinning_ = true;
};

}  // namespace lumette

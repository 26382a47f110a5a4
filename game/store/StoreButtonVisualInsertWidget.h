#pragma once
// A visual laid into a store item button that follows the button's state: the make-up picker puts a
// tinted tool into each colour's button, raised and enlarged while that colour is chosen.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/store/StoreItemButtonWidget.h"

namespace lumette {

class StoreButtonVisualInsertWidget : public Component {
public:
    Ref<StoreItemButtonWidget> my_button;

    // Keeps the button and lays the insert into it.
    void SetUp(StoreItemButtonWidget& button);
    virtual void AttachAndLayout() = 0;
    virtual void ReactToButtonState() = 0;

    // Only an enabled insert follows its button's redraws.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    Subscription state_;
};

class MeshVisualInsertWidget : public StoreButtonVisualInsertWidget {
    LUMETTE_COMPONENT(MeshVisualInsertWidget)
public:
    Ref<Transform> internal_mesh_holder;
    // The insert's picture: screen canvases draw pictures, so the tool is a tinted picture of it.
    Ref<Image> internal_renderer;
    Ref<Transform> unselected_positioning_transform;
    Ref<Transform> selected_positioning_transform;
    template <class V>
    void Fields(V& v) {
        v("my_button", my_button);
        v("internal_mesh_holder", internal_mesh_holder);
        v("internal_renderer", internal_renderer);
        v("unselected_positioning_transform", unselected_positioning_transform);
        v("selected_positioning_transform", selected_positioning_transform);
    }

    void AttachAndLayout() override;
    void ReactToButtonState() override;
    void SetColor(const Color& color);
    bool showsSelected() const { return shows_selected_; }

private:
    bool shows_selected_ = false;
};

}  // namespace lumette

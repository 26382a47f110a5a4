#pragma once
// One boyfriend's look: a model built from primitives whose main body mesh comes from the asset store,
// loaded while the visual is shown and let go when it is hidden.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/AssetLoading.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

class BoyfriendVisualWidget : public Component {
    LUMETTE_COMPONENT(BoyfriendVisualWidget)
public:
    ItemID itemID = ItemID::none;
    Ref<Animator> my_animator;
    Ref<MeshRenderer> main_skin_renderer;
    bool use_asset_reference = false;
    std::string main_mesh_asset_ref;  // a mesh asset's content name
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("my_animator", my_animator);
        v("main_skin_renderer", main_skin_renderer);
        v("use_asset_reference", use_asset_reference);
        v("main_mesh_asset_ref", main_mesh_asset_ref);
    }

    AsyncAssetHandle handle;               // the loaded mesh asset, held while shown
    AsyncAssetHandle active_load_request;  // the load under way

    void Show();
    void Hide();
    void LoadMesh();
    void UNLoadMesh();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadMainMeshComplete(const AsyncAssetHandle& loaded);
};

}  // namespace lumette

/*
 * Shows or hides one visual and, if use_asset_reference is set, ties its body mesh to being
 * enabled. LoadMesh keeps the pending request in active_load_request, and completion moves it to
 * handle, so each load is released through one field.
 */
#include "game/boyfriend/BoyfriendVisualWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BoyfriendVisualWidget);

void BoyfriendVisualWidget::Show() {
    gameObject()->SetActive(true);
}

void BoyfriendVisualWidget::Hide() {
    gameObject()->SetActive(false);
}

void BoyfriendVisualWidget::OnEnable() {
    if (use_asset_reference) LoadMesh();
}

void BoyfriendVisualWidget::OnDisable() {
    if (use_asset_reference) UNLoadMesh();
}

void BoyfriendVisualWidget::LoadMesh() {
    auto& loading = AssetLoading::Of(world());
    // Gives up a request still under way, so that a repeated call does not leave two loads
    // pending.
    loading.Release(active_load_request);
    active_load_request = loading.LoadAssetAsync<MeshAsset>(
        main_mesh_asset_ref, this, [this](const AsyncAssetHandle& loaded) { LoadMainMeshComplete(loaded); });
}

void BoyfriendVisualWidget::LoadMainMeshComplete(const AsyncAssetHandle& loaded) {
    auto& loading = AssetLoading::Of(world());
    // Copied before the field is cleared, in case loaded refers to that field.
    AsyncAssetHandle done = loaded;
    active_load_request = {};
    auto mesh = done.Result<MeshAsset>();
    if (!done.Succeeded() || !mesh || !mesh->mesh()) {
        Log::Warning(fmt("LoadMainMeshComplete FAILED! {0}", EnumName(itemID)));
        // A failed load releases only itself; the earlier handle and mesh stay in place.
        loading.Release(done);
        return;
    }
    loading.Release(handle);
    handle = done;
    if (main_skin_renderer) main_skin_renderer->SetMesh(mesh->mesh());
}

void BoyfriendVisualWidget::UNLoadMesh() {
    // The renderer lets go of the mesh before the handle behind it is released.
    if (main_skin_renderer) main_skin_renderer->SetMesh(nullptr);
    if (auto* loading = world().FindSystem<AssetLoading>()) {
        loading->Release(active_load_request);
        loading->Release(handle);
    }
}

}  // namespace lumette

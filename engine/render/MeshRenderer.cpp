/*
 * Picks the mesh a renderer draws and tracks, slot by slot, whether a material is shared or its
 * own. own_ runs parallel to materials_ but can lag behind it, because Fields exposes materials_
 * directly; the methods that touch a single flag therefore resize own_ first. OnEnable and
 * OnDisable add the renderer to RenderWorld and take it out again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Registry.h"
#include "engine/render/RenderWorld.h"

namespace lumette {

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
    if (runtimeMesh_) return runtimeMesh_;
    if (meshAsset) return meshAsset->mesh();
    if (shape.kind == PrimitiveKind::none) return nullptr;
    // shape is a public field that can change at any time, so it is compared with the one the kept
    // mesh was made for.
    if (!shapeMesh_ || !(shapeMeshFor_ == shape)) {
        shapeMesh_ = GetPrimitiveMesh(shape);
        shapeMeshFor_ = shape;
    }
    return shapeMesh_;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    own_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.resize(1);
    own_.resize(materials_.size(), false);
    materials_[0] = std::move(m);
    own_[0] = false;
}

// i must be below materials_.size(). Once a slot is owned, later calls return the same material
// without copying again.
std::shared_ptr<Material>& MeshRenderer::OwnSlot(size_t i) {
    own_.resize(materials_.size(), false);
    if (!own_[i]) {
        materials_[i] = materials_[i] ? materials_[i]->Instantiate() : std::make_shared<Material>();
        own_[i] = true;
    }
    return materials_[i];
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty()) materials_.resize(1);
    return OwnSlot(0);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    // Unlike material(), this leaves an empty list empty.
    for (size_t i = 0; i < materials_.size(); ++i) OwnSlot(i);
    return materials_;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    own_.assign(materials_.size(), true);
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!materials_[i]) own_[i] = false;  // an empty slot still gets a copy made on demand
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.resize(1);
    own_.resize(materials_.size(), false);
    materials_[0] = std::move(m);
    // A null material is not marked as owned, so material() can still create a default one later.
    own_[0] = materials_[0] != nullptr;
}

Bounds MeshRenderer::localBounds() const {
    auto m = mesh();
    return m ? m->bounds() : Bounds();
}

Bounds MeshRenderer::bounds() const {
    Bounds local = localBounds();
    if (local.empty()) return Bounds(transform().position(), Vec3(0));
    return local.Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    world().System<RenderWorld>().Add(this);
}
void MeshRenderer::OnDisable() {
    world().System<RenderWorld>().Remove(this);
}

LUMETTE_REGISTER_COMPONENT(MeshRenderer);

}  // namespace lumette

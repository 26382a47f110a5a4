#pragma once
// Draws a mesh with a list of materials, one per sub-mesh. The mesh comes from code (SetMesh), a content
// mesh asset ("mesh") or a built-in shape ("shape"), in that order of preference.
//
// Materials: sharedMaterials() are the assets as given, shared with every renderer that names them;
// material()/materials() give this renderer its own copies the first time they are asked for, so a
// change touches this renderer only (and, from then on, sharedMaterials() returns those copies).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace lumette {

class MeshRenderer : public Component {
    LUMETTE_COMPONENT(MeshRenderer)
public:
    Asset<MeshAsset> meshAsset;
    PrimitiveShape shape;
    bool castShadows = true;
    bool blobShadow = false;  // a soft round shadow on the ground under the renderer's bounds
    int sortingOrder = 0;     // among transparent surfaces, higher draws later

    template <class V>
    void Fields(V& v) {
        v("mesh", meshAsset);
        v("shape", shape);
        v("materials", materials_);
        v("castShadows", castShadows);
        v("blobShadow", blobShadow);
        v("sortingOrder", sortingOrder);
    }

    std::shared_ptr<const Mesh> mesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh) { runtimeMesh_ = std::move(mesh); }

    int materialCount() const { return static_cast<int>(materials_.size()); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of slot 0; a renderer with no material gets a fresh default one.
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    // Takes the given materials as this renderer's own: they are used as they are, not copied.
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);
    void SetMaterial(std::shared_ptr<Material> m);

    bool visible() const { return isActiveAndEnabled(); }
    Bounds localBounds() const;
    // World-space box around the drawn mesh.
    virtual Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<std::shared_ptr<Material>> materials_;

private:
    std::shared_ptr<Material>& OwnSlot(size_t i);
    std::shared_ptr<const Mesh> runtimeMesh_;
    mutable std::shared_ptr<const Mesh> shapeMesh_;
    mutable PrimitiveShape shapeMeshFor_;
    std::vector<bool> own_;  // per slot: the material is this renderer's own copy
};

}  // namespace lumette

#pragma once
// The family of swappable parts. Catalogue parts are copies of templates; built-in ones (tails, wings,
// smells, body hair) are children of the character that are shown and hidden.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/character/BodyPartWidget.h"
#include "game/character/CharacterLook.h"

namespace lumette {

#define LUMETTE_PART_FIELDS(...)   \
    template <class V>             \
    void Fields(V& v) {            \
        BodyPartWidget::Fields(v); \
        __VA_ARGS__                \
    }

class HeadWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(HeadWidget)
public:
    Ref<Transform> hair_holder;  // hair, hats, helmets and glasses hang here
    Ref<Transform> internal_neck_bone;
    Ref<Transform> head_scaler;
    Ref<MeshRenderer> face_renderer;
    std::vector<Ref<ParticleSystem>> tears_particleSystems;
    Ref<GameObject> ears_holder;
    std::vector<Ref<Transform>> ears_scaler_bone;
    Asset<Material> impact_material;  // single-colour material shown during a flash
    LUMETTE_PART_FIELDS(v("hair_holder", hair_holder); v("internal_neck_bone", internal_neck_bone);
                        v("head_scaler", head_scaler); v("face_renderer", face_renderer);
                        v("tears_particleSystems", tears_particleSystems); v("ears_holder", ears_holder);
                        v("ears_scaler_bone", ears_scaler_bone); v("impact_material", impact_material);)

    // The face's paintable material (make-up paints on it): the face renderer's third slot, or its last
    // when it has fewer.
    std::shared_ptr<Material> face_material_instance;
    std::vector<std::shared_ptr<Material>> substitutions;

    void SetUp();
    using BodyPartWidget::SetUp;
    void SetSkinColor(const Color& color);
    Color skinColor() const { return active_skin_color; }
    // The face shows the colour for 0.1 s; a new flash replaces a running one.
    void FlashIndication(const Color& color);
    void Cry(bool cry);
    void SetFaceMask(std::shared_ptr<Texture> mask);
    bool flashing() const { return flash_.flashing(); }
    // A flash cut short by hiding the head ends with the face's own look.
    void OnDisable() override;

private:
    void ShowFace(bool substituted);
    Color active_skin_color = Color::White();
    std::vector<std::shared_ptr<Material>> originals;
    look::MaterialFlash flash_;
    bool is_setup = false;
};

class HairWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(HairWidget)
public:
    Ref<Transform> hair_cut_point;
    Ref<GameObject> visual_hair;
    LUMETTE_PART_FIELDS(v("hair_cut_point", hair_cut_point); v("visual_hair", visual_hair);)
};

class HatWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(HatWidget)
public:
    LUMETTE_PART_FIELDS()
};

class HelmetWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(HelmetWidget)
public:
    LUMETTE_PART_FIELDS()
};

class GlassesWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(GlassesWidget)
public:
    LUMETTE_PART_FIELDS()
};

class TailWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(TailWidget)
public:
    LUMETTE_PART_FIELDS()
};

class SkirtWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(SkirtWidget)
public:
    LUMETTE_PART_FIELDS()
};

class CapeWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(CapeWidget)
public:
    LUMETTE_PART_FIELDS()
};

// A data holder: the character reads its template and never copies it.
class OutfitWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(OutfitWidget)
public:
    Asset<Material> body_outfit_material;
    Asset<Material> skin_material;  // none: the catalogue's blank skin
    bool use_extra_parts = false;
    std::vector<Template> extra_parts;  // part templates that come with the outfit (skirts are worn)
    LUMETTE_PART_FIELDS(v("body_outfit_material", body_outfit_material); v("skin_material", skin_material);
                        v("use_extra_parts", use_extra_parts); v("extra_parts", extra_parts);)
};

class LowerBodyWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(LowerBodyWidget)
public:
    Ref<Animator> my_animator;
    LUMETTE_PART_FIELDS(v("my_animator", my_animator);)
};

class GloveVisualWidget : public Component {
    LUMETTE_COMPONENT(GloveVisualWidget)
};

class GlovesWidet : public BodyPartWidget {
    LUMETTE_COMPONENT(GlovesWidet)
public:
    std::vector<Ref<GloveVisualWidget>> gloves;  // one per hand
    LUMETTE_PART_FIELDS(v("gloves", gloves);)
    void RemoveBodyPart() override;
};

class ShoeVisualWidget : public Component {
    LUMETTE_COMPONENT(ShoeVisualWidget)
public:
    std::vector<Ref<Transform>> bones;
    Vec3 orginal_scale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("bones", bones);
        v("orginal_scale", orginal_scale);
    }
};

class ShoeWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(ShoeWidget)
public:
    std::vector<Ref<ShoeVisualWidget>> shoes;  // [0] right, [1] left
    LUMETTE_PART_FIELDS(v("shoes", shoes);)

    void SetUp(CharacterStructureWidget* owner) override;
    void RemoveBodyPart() override;
    void Awake() override;
    void LateUpdate() override;
    bool BoneDriven() const { return position_bones; }

private:
    bool position_bones = false;
};

class SmellWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(SmellWidget)
public:
    LUMETTE_PART_FIELDS()
    void RemoveBodyPart() override;
    void ShowBodyPart() override;

private:
    void PlaySmellParticles();
    void StopSmellParticles();
};

class WingsWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(WingsWidget)
public:
    LUMETTE_PART_FIELDS()
    void Start() override;
    void Update() override;

private:
    Ref<Transform> anchor;
    Vec3 scale{100, 100, 100};
};

class BodyHairWidget : public BodyPartWidget {
    LUMETTE_COMPONENT(BodyHairWidget)
public:
    std::vector<Ref<Transform>> ALL_BONES;
    Ref<Transform> filter_reference_for_ALL_bones;
    LUMETTE_PART_FIELDS(v("ALL_BONES", ALL_BONES);
                        v("filter_reference_for_ALL_bones", filter_reference_for_ALL_bones);)
    void RemoveBodyPart() override;
    void LateUpdate() override;
    // An authoring aid: every transform under the body hair, in hierarchy order.
    void GrabAllBones();
};

#undef LUMETTE_PART_FIELDS

}  // namespace lumette

#pragma once
// The dress-up station: an arch of lights she runs through. Her outfit, skirt and shoes take the
// station's shiny material (each keeping its own colours under the shine), she gets a golden crown when
// she wears no hat, and the judges add a bonus to her score. Only the heroine is dressed up; the rival
// runs through its copy unchanged.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {

class CharacterStructureWidget;

namespace dressup {

// The judges' bonus for every dress-up, in points of the judged score.
inline constexpr float kBonusPercentage = 30;
// A copy of the shiny material that keeps the colours of the material it replaces (its surface colour
// and its second colour); without one it shows the shine's own colours.
std::shared_ptr<Material> ShinyCopy(const Material& shine, const Material* replaced);

}  // namespace dressup

class DressUpWidget : public Component {
    LUMETTE_COMPONENT(DressUpWidget)
public:
    Asset<Material> main_material_to_apply;
    Asset<CharacterStructureBuildData_SO> characterStructureBuildData_SO;  // carried with the station
    bool apply_mount = true;
    bool apply_key_item = true;
    Ref<ParticleSystem> sparkle_effect;  // plays on her when she is dressed up

    template <class V>
    void Fields(V& v) {
        v("main_material_to_apply", main_material_to_apply);
        v("characterStructureBuildData_SO", characterStructureBuildData_SO);
        v("apply_mount", apply_mount);
        v("apply_key_item", apply_key_item);
        v("sparkle_effect", sparkle_effect);
    }

    void OnTriggerEnter(Collider& other) override;
    // The heroine came through: dresses her up once.
    void RunnerEntered(const std::string& tag);
    // Dresses up the heroine (also wired from content); every call adds the judges' bonus again.
    void DressUp();
    // The same on any character (the heroine's, in play).
    void DressUpCharacter(CharacterStructureWidget& character);
    static void ApplyToAllRenderers(const std::vector<MeshRenderer*>& renderers, const Material& material);

    bool used() const { return used_; }

private:
    bool used_ = false;
};

}  // namespace lumette

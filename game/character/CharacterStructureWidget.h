#pragma once
// The assembled character: a skinned body with bones, a head and one active piece per slot. It keeps a
// working build that always states what the character wears, and the character's sizes.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/character/BodyPartWidgets.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/BodyStructureWidget.h"
#include "game/character/CharacterSeams.h"
#include "game/character/CharacterSizes.h"
#include "game/character/StandardColorData_SO.h"
#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {

class CharacterStructureWidget : public Component {
    LUMETTE_COMPONENT(CharacterStructureWidget)
public:
    // ---- set by the scene file
    bool IS_ACTIVE_PLAYABLE_CHARACTER = true;
    bool IS_BOT = false;
    Ref<BodyStructureWidget> body;
    Ref<Transform> holder;  // parents the body when not mounted
    Vec3 character_position_offset{0, 0, 0};
    Vec3 body_position_offset{0, 0, 0};
    Ref<Collider> main_collider;  // kept upright at the feet each physics step

    Ref<HatWidget> active_hat_widget;
    Ref<HairWidget> active_hair_widget;
    Ref<HeadWidget> active_head_widget;  // the character's own head
    Ref<LowerBodyWidget> active_lowerbody_widget;
    Ref<WingsWidget> active_wings;
    Ref<ICharacterMount> active_mount;
    Ref<ICharacterKeyItem> active_key_item;
    Ref<SkirtWidget> active_skirt_widget;
    Ref<OutfitWidget> active_outfit_widget;
    Ref<TailWidget> active_tail_widget;
    Ref<HelmetWidget> active_helmet_widget;
    Ref<CapeWidget> active_cape_widget;
    Ref<GlovesWidet> active_gloves_widget;
    Ref<ShoeWidget> active_shoes_widget;
    Ref<GlassesWidget> active_glasses_widget;
    Ref<SmellWidget> active_smell_widget;
    Ref<BodyHairWidget> active_bodyhair_widget;

    Ref<LowerBodyWidget> mermaid_tail;
    Ref<LowerBodyWidget> medusa_tail;
    std::vector<Ref<ICharacterMount>> mounts;
    std::vector<Ref<ICharacterKeyItem>> key_items;
    std::vector<Ref<WingsWidget>> wings;
    std::vector<Ref<SmellWidget>> smells;
    std::vector<Ref<BodyHairWidget>> bodyhairs;
    Asset<Material> mud_material;  // hair and skirt under a cover-up
    float extra_performance_percentage = 0;
    // The rival is a copy of the heroine: with these it wears its own colours where she wears her own
    // (the dress before any outfit, her own short hair).
    Asset<Material> bot_outfit_material;
    Asset<Material> bot_hair_material;
    Ref<GameObject> natural_hair;

    template <class V>
    void Fields(V& v) {
        v("IS_ACTIVE_PLAYABLE_CHARACTER", IS_ACTIVE_PLAYABLE_CHARACTER);
        v("IS_BOT", IS_BOT);
        v("body", body);
        v("holder", holder);
        v("character_position_offset", character_position_offset);
        v("body_position_offset", body_position_offset);
        v("main_collider", main_collider);
        v("active_hat_widget", active_hat_widget);
        v("active_hair_widget", active_hair_widget);
        v("active_head_widget", active_head_widget);
        v("active_lowerbody_widget", active_lowerbody_widget);
        v("active_wings", active_wings);
        v("active_mount", active_mount);
        v("active_key_item", active_key_item);
        v("active_skirt_widget", active_skirt_widget);
        v("active_outfit_widget", active_outfit_widget);
        v("active_tail_widget", active_tail_widget);
        v("active_helmet_widget", active_helmet_widget);
        v("active_cape_widget", active_cape_widget);
        v("active_gloves_widget", active_gloves_widget);
        v("active_shoes_widget", active_shoes_widget);
        v("active_glasses_widget", active_glasses_widget);
        v("active_smell_widget", active_smell_widget);
        v("active_bodyhair_widget", active_bodyhair_widget);
        v("mermaid_tail", mermaid_tail);
        v("medusa_tail", medusa_tail);
        v("mounts", mounts);
        v("key_items", key_items);
        v("wings", wings);
        v("smells", smells);
        v("bodyhairs", bodyhairs);
        v("mud_material", mud_material);
        v("extra_performance_percentage", extra_performance_percentage);
        v("bot_outfit_material", bot_outfit_material);
        v("bot_hair_material", bot_hair_material);
        v("natural_hair", natural_hair);
    }

    // ---- run-time state
    Asset<BodyPartsDatabase_SO> my_bodyPartsDatabase_SO;
    std::shared_ptr<CharacterStructureBuildData_SO> working_character_structure_build_data;
    std::vector<Ref<BodyPartWidget>> instantiated_extra_parts;
    BodyPartID clean_outfit = BodyPartID::none;
    BodyPartID clean_skirt = BodyPartID::none;
    BodyPartID clean_hair = BodyPartID::none;
    std::optional<std::vector<BodyPartCheckData>> BACKUP_body_parts;  // present only under a cover-up
    float ACTIVE_MOVE_BLEND_SPEED = 0;
    int set_state_anim = Animator::StringToHash("state");
    int move_blend_anim = Animator::StringToHash("move_blend");
    int selected_dance_anim = Animator::StringToHash("selected_dance");
    int dance_anim_trigger = Animator::StringToHash("dance");

    CharacterSizes sizes;
    // Which bones of a leg chain the thigh and shin lengths stretch between.
    int leg_distance_index_min = 1, leg_distance_index_max = 2;
    int shin_distance_index_min = 2, shin_distance_index_max = 3;
    float leg_scaler_to_foot_base_distance = 0;
    float max_global_Scale = 1000, min_global_Scale = 1000;
    Vec3 ZERO_VECTOR{0, 0, 0};
    Vec3 UNIT_VECTOR{1, 1, 1};
    Vec3 upright_rotation{0, 0, 0};

    // Where skin colours come from; the scene's asset hub installs its table, else the content's.
    static void SetStandardColorSource(std::function<StandardColorData_SO*()> source);

    // ---- hooks
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // ---- set-up and dressing
    void SetUp(const CharacterStructureBuildData_SO& build_data,
               Asset<BodyPartsDatabase_SO> bodyPartsDatabase_SO);
    void DressUp(const CharacterStructureBuildData_SO& build_data, bool apply_key_item, bool apply_mount);

    void SetBodyPart(BodyPartType type, BodyPartID id);
    void SetBodyPart(BodyPartWidget* body_part);
    void SetHair(BodyPartID id);
    BodyPartWidget* StandardSetPart(BodyPartType type, BodyPartID id, Transform* holder_transform);
    void SetHelmet(BodyPartID id);
    void SetGlasses(BodyPartID id);
    void SetTail(BodyPartID id);
    void SetCape(BodyPartID id);
    void SetGloves(BodyPartID id);
    void SetShoes(BodyPartID id);
    void SetLowerBody(BodyPartID id);
    void SetWings(BodyPartID id);
    void SetSmell(BodyPartID id);
    void SetBodyHair(BodyPartID id);
    void BodyPartSelect(BodyPartType type, BodyPartID id);
    // A pick-up's part list, in order; empty entries are skipped.
    void PartsItemWidgetCollected(const std::vector<BodyPartWidget*>& bodyPartWidget_list);

    void SetBodyOutfit(BodyPartID outfit_id);
    void ApplyCoverUp(BodyPartID bodyPartID);
    void SetSkinColor(StandardColor color);

    // ---- mounts and key items
    void SetMount(MountID mount);
    void UnMount();
    void SetUpMountsVisuals();
    ICharacterMount* GetMountWidgetReference(MountID id) const;
    ICharacterKeyItem* GetKeyItemReference(KeyItemID id) const;
    void SetKeyItem(KeyItemID key_item);

    // ---- animation
    void SetAnimatorState(CharacterMovementState state);
    void SetAnimation(int anim);
    void SetAnimationFloat(int anim, float value);
    void SetMoveBlendSpeed(float blend_speed);
    void SetDance(int dance_anim);

    void ActivateDeathMode(bool death_activate);
    void AddExtraPerformancePercentage(float amount) { extra_performance_percentage += amount; }

    // ---- sizes and gates
    void ApplyBodyModification(GateType gate_type, GateProcess gateProcess, float amount);
    Routine ScaleToRoutine(Ref<Transform> thing, Vec3 scale_to, float duration);
    Routine ScaleNeckDistanceRoutine(float scale_to, float duration);
    void SetTorso(BodyPartID id);
    void ScaleTorsoByProgress(float progress, float min, float scale_multiplier, bool animate);
    void SetGlobalScale(Transform* transform, Vec3 globalScale);
    float CalculateBodyPositionOffsetY() const;
    void GateCollected(const CollectedGate& gate);
    void ApplyCharacterEffector(GateType gateType);
    // The per-frame bone work; growth items call it right after they change a distance.
    void UpdateBonePlacement();

private:
    CharacterStructureBuildData_SO& Working();
    HeadWidget* Head() const { return active_head_widget.get(); }
    void ShowHeadThroughHeadCase();
    void HidePart(BodyPartWidget* part);
    BodyPartWidget* CopyTemplate(BodyPartWidget* templ, Transform* parent);
    void AttachAt(BodyPartWidget* part, Transform* parent, const Vec3& scale);
    void GrowIn(BodyPartWidget* part);
    void MeasureRestDistances();
    // Eases a scale in 0.25 s; a character that cannot run routines (hidden) takes it at once.
    RoutineHandle ScaleTo(Transform* thing, const Vec3& scale_to);
    void SetNeckBoneScale();
    StandardColorData_SO* StandardColors();
    // Body materials of an outfit (none: the catalogue's blank skin), and mud on hair and skirt.
    void ApplyOutfitMaterials(OutfitWidget* outfit);
    void ApplyMudToHairAndSkirt();
    void ApplyBotHair();
    // Her own short hair shows only while no hair part or helmet is worn.
    void ShowNaturalHair();

    RoutineHandle torso_anim_1, torso_anim_2, torso_anim_3;
    std::vector<Ref<Component>> ALL_INTERNAL_RENDERERS;
    bool death_mode_on = false;
};

}  // namespace lumette

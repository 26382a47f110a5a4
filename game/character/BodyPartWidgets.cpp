/*
 * Makes worn parts follow the character's body and hides or shows them. Shoes and body hair copy
 * bone poses from the body in LateUpdate, pairing bones by list index, so paired lists must be in
 * the same order. Both need the owner from SetUp and copy nothing until they have it. Wings
 * instead follow an anchor left under their old parent, and need no owner.
 */
#include "game/character/BodyPartWidgets.h"

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(HeadWidget);
LUMETTE_REGISTER_COMPONENT(HairWidget);
LUMETTE_REGISTER_COMPONENT(HatWidget);
LUMETTE_REGISTER_COMPONENT(HelmetWidget);
LUMETTE_REGISTER_COMPONENT(GlassesWidget);
LUMETTE_REGISTER_COMPONENT(TailWidget);
LUMETTE_REGISTER_COMPONENT(SkirtWidget);
LUMETTE_REGISTER_COMPONENT(CapeWidget);
LUMETTE_REGISTER_COMPONENT(OutfitWidget);
LUMETTE_REGISTER_COMPONENT(LowerBodyWidget);
LUMETTE_REGISTER_COMPONENT(GloveVisualWidget);
LUMETTE_REGISTER_COMPONENT(GlovesWidet);
LUMETTE_REGISTER_COMPONENT(ShoeVisualWidget);
LUMETTE_REGISTER_COMPONENT(ShoeWidget);
LUMETTE_REGISTER_COMPONENT(SmellWidget);
LUMETTE_REGISTER_COMPONENT(WingsWidget);
LUMETTE_REGISTER_COMPONENT(BodyHairWidget);

void GlovesWidet::RemoveBodyPart() {
    for (auto& glove : gloves)
        if (glove) glove->gameObject()->SetActive(false);
}

void ShoeWidget::Awake() {
    // Without an owner there are no bones to follow, so the component stays off until SetUp turns
    // it on.
    if (!my_characterStructureWidget) SetEnabled(false);
}

void ShoeWidget::SetUp(CharacterStructureWidget* owner) {
    BodyPartWidget::SetUp(owner);
    if (!owner) {
        position_bones = false;
        SetEnabled(false);
        return;
    }
    // Bones are driven only when each shoe is present and has bones; one null entry or one empty
    // bone list turns it off for the whole pair.
    position_bones = !shoes.empty();
    for (auto& shoe : shoes)
        if (!shoe || shoe->bones.empty()) position_bones = false;
    SetEnabled(true);
    for (size_t i = 0; i < shoes.size(); ++i) {
        ShoeVisualWidget* shoe = shoes[i].get();
        if (!shoe) continue;
        // Once detached, the shoe no longer hangs under this widget's object, so RemoveBodyPart
        // has to switch each shoe off itself.
        shoe->gameObject()->SetParent(nullptr, true);
        shoe->orginal_scale = i == 0 ? Vec3(-1, 1, 1) : Vec3(1, 1, 1);
        shoe->transform().localScale = shoe->orginal_scale;
    }
}

void ShoeWidget::RemoveBodyPart() {
    for (auto& shoe : shoes)
        if (shoe) shoe->gameObject()->SetActive(false);
}

void ShoeWidget::LateUpdate() {
    if (!position_bones || !my_characterStructureWidget) return;
    BodyStructureWidget* body = my_characterStructureWidget->body.get();
    if (!body || shoes.size() < 2 || !shoes[0] || !shoes[1]) return;
    auto copy = [](Transform* to, Transform* from) {
        if (!to || !from) return;
        to->SetPosition(from->position());
        to->SetRotation(from->rotation());
        to->localScale = from->localScale;
    };
    for (size_t j = 0; j < shoes[0]->bones.size(); ++j) {
        if (j < shoes[1]->bones.size())
            copy(shoes[1]->bones[j].get(), BoneAt(body->shoes_bone_chain_Left, j));
        copy(shoes[0]->bones[j].get(), BoneAt(body->shoes_bone_chain_Right, j));
    }
    Transform* leg = BoneAt(body->legs_scaler_bone, 0);
    float legScale = leg ? leg->localScale.x : 1;
    // The scale starts again from orginal_scale each frame, so it does not accumulate and the
    // mirroring survives: a leg scale of 1.2 gives shoe 0 (-1.2, 1.2, 1.2) and shoe 1 (1.2, 1.2,
    // 1.2).
    for (auto& shoe : shoes)
        if (shoe) shoe->transform().localScale = shoe->orginal_scale * legScale;
}

void SmellWidget::RemoveBodyPart() {
    StopSmellParticles();
}

void SmellWidget::ShowBodyPart() {
    gameObject()->SetActive(true);
    PlaySmellParticles();
}

void WingsWidget::Start() {
    GameObject* parent = gameObject()->parent();
    // The anchor takes the wings' place under the parent and must be made before they detach,
    // while their parent is still known.
    GameObject* a = world().CreateGameObject("wing_anchor", parent);
    a->transform().SetPosition(transform().position());
    a->transform().SetRotation(transform().rotation());
    anchor = &a->transform();
    gameObject()->SetParent(nullptr, true);
}

void WingsWidget::Update() {
    if (!anchor) return;
    transform().SetPosition(anchor->position());
    transform().SetRotation(anchor->rotation());
    transform().localScale = scale;
}

void BodyHairWidget::RemoveBodyPart() {
    gameObject()->SetActive(false);
}

void BodyHairWidget::LateUpdate() {
    if (!my_characterStructureWidget || !my_characterStructureWidget->body) return;
    auto& source = my_characterStructureWidget->body->ALL_BONES;
    // Stops at the end of the shorter list; a null on either side skips that pair without shifting
    // the others.
    for (size_t i = 0; i < ALL_BONES.size() && i < source.size(); ++i) {
        Transform* to = ALL_BONES[i].get();
        Transform* from = source[i].get();
        if (!to || !from) continue;
        to->SetPosition(from->position());
        to->SetRotation(from->rotation());
        to->localScale = from->localScale;
    }
}

namespace {
void CollectTransforms(GameObject* go, std::vector<Ref<Transform>>& out) {
    // A parent goes in before its children, so the copy in LateUpdate places it first and does not
    // drag along children already placed.
    for (GameObject* child : go->children()) {
        out.push_back(&child->transform());
        CollectTransforms(child, out);
    }
}
}  // namespace

void BodyHairWidget::GrabAllBones() {
    ALL_BONES.clear();
    CollectTransforms(gameObject(), ALL_BONES);
}

}  // namespace lumette

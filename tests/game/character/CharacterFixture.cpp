/*
 * Builds the character that the tests dress, resize and mount. SetUp makes the materials first,
 * then the empty catalogue, then the body with its bones and the head, and last the part
 * templates, because each stage uses what the earlier ones made. The character holds references to
 * its body, holder and head, while the other parts wait in the catalogue until a test dresses her.
 * Tests may change these references before they call Dress.
 */
#include "CharacterFixture.h"

namespace lumette {

Transform* CharacterWorld::Bone(const std::string& name, Transform* parent, Vec3 at) {
    // A null parent gives an object at the top of the scene. Positions are in world space, so
    // nested bones are given absolute heights: the hip at 1 and the neck at 1.6, not offsets from
    // each other.
    GameObject* go = Make(name, parent ? parent->gameObject() : nullptr);
    go->transform().SetPosition(at);
    return &go->transform();
}

std::shared_ptr<Material> NamedMaterial(const std::string& name, const Color& base, bool skin) {
    auto m = std::make_shared<Material>();
    m->assetName = name;
    m->SetMainColor(base);
    // Only skin materials get this property. Its presence, not just its value, tells the tests
    // whether a material can take a skin tint.
    if (skin) m->SetColor("_SkinColor", Color::White());
    return m;
}

void CharacterWorld::SetUp() {
    TestWorld::SetUp();
    outfitMaterial = NamedMaterial("character_outfit", Color(1, 0.8f, 0.9f));
    skinMaterial = NamedMaterial("character_skin", Color(1, 0.9f, 0.8f), true);
    blankSkin = NamedMaterial("blank_skin", Color(0.9f, 0.9f, 0.8f), true);
    partMaterial = NamedMaterial("part", Color(0.2f, 0.6f, 1));
    mud = NamedMaterial("mud", Color(0.5f, 0.3f, 0.2f));
    elsaBlue = NamedMaterial("elsa_blue", Color(0.6f, 0.85f, 1));
    catFur = NamedMaterial("cat_fur", Color(0.8f, 0.8f, 0.8f), true);
    templates = Make("Templates");
    // Everything below an inactive parent is inactive too, so the templates are never shown
    // themselves.
    templates->SetActive(false);
    catalogue = std::make_shared<BodyPartsDatabase_SO>();
    catalogue->blank_skin_material = blankSkin;
    // Only these slots accept parts. The cover-ups have no slot of their own here and are filed as
    // outfits.
    for (BodyPartType t : {BodyPartType::head, BodyPartType::hair, BodyPartType::hat, BodyPartType::outfit,
                           BodyPartType::skirt, BodyPartType::cape, BodyPartType::helmet, BodyPartType::shoes,
                           BodyPartType::gloves})
        catalogue->collections.push_back({t, {}});

    root = Make("Lumette");
    character = root->AddComponent<CharacterStructureWidget>();
    GameObject* holderGo = Make("Holder", root);
    GameObject* bodyGo = Make("Body", holderGo);
    bodyMesh = bodyGo->AddComponent<MeshRenderer>();
    bodyMesh->SetSharedMaterials({outfitMaterial, skinMaterial});
    body = bodyGo->AddComponent<BodyStructureWidget>();
    body->renderers = {bodyMesh};
    body->outfit_renderers = {bodyMesh};
    body->skin_renderers = {bodyMesh};
    character->mud_material = mud;
    Transform* b = &bodyGo->transform();
    body->hip_bone = Bone("Hip", b, {0, 1, 0});
    Transform* spine0 = Bone("Spine0", &body->hip_bone->gameObject()->transform(), {0, 1.1f, 0});
    // The scaler sits between Spine0 and Spine1 and is kept out of spine_bones, so index 3 of that
    // list is Spine3.
    body->spine_1_scaler_bone = Bone("Spine1Scaler", spine0, {0, 1.2f, 0});
    Transform* s1 = Bone("Spine1", &*body->spine_1_scaler_bone, {0, 1.2f, 0});
    Transform* s2 = Bone("Spine2", s1, {0, 1.35f, 0});
    Transform* s3 = Bone("Spine3", s2, {0, 1.5f, 0});
    body->spine_bones = {spine0, s1, s2, s3};
    body->neck_bone = Bone("Neck", s3, {0, 1.6f, 0});
    body->head_scaler_bone = Bone("HeadScaler", &*body->neck_bone, {0, 1.75f, 0});
    for (int side = 0; side < 2; ++side) {
        // Left comes first, so index 0 of every per-side list is the left one.
        float x = side == 0 ? -0.15f : 0.15f;
        std::string s = side == 0 ? "L" : "R";
        Transform* scaler = Bone("LegScaler" + s, &*body->hip_bone, {x, 0.95f, 0});
        std::vector<Ref<Transform>> chain = {scaler};
        Transform* up = Bone("Thigh" + s, scaler, {x, 0.9f, 0});
        Transform* knee = Bone("Knee" + s, up, {x, 0.5f, 0});
        Transform* ankle = Bone("Ankle" + s, knee, {x, 0.1f, 0});
        // The chain runs from the scaler down to the ankle. Thigh, knee and ankle stand at 0.9,
        // 0.5 and 0.1, which makes both leg segments 0.4 long.
        chain.insert(chain.end(), {up, knee, ankle});
        (side == 0 ? body->legs_bone_chain_Left : body->legs_bone_chain_Right) = chain;
        body->legs_scaler_bone.push_back(scaler);
        body->foots_scaler_bone.push_back(Bone("Foot" + s, ankle, {x, 0.05f, 0.05f}));
        body->hands_scaler_bone.push_back(Bone("Hand" + s, s3, {x * 3, 1.1f, 0}));
        body->arm_scaler_bone.push_back(Bone("Arm" + s, s3, {x * 2, 1.45f, 0}));
    }
    character->body = body;
    character->holder = &holderGo->transform();

    GameObject* headGo = Make("Head", root);
    face = headGo->AddComponent<MeshRenderer>();
    face->SetSharedMaterials({skinMaterial, skinMaterial, NamedMaterial("face", Color::White(), true)});
    head = headGo->AddComponent<HeadWidget>();
    head->face_renderer = face;
    head->bodyPartType = BodyPartType::head;
    head->bodyPartID = BodyPartID::normal_head;
    head->internal_neck_bone = Bone("InternalNeck", &headGo->transform(), {0, 1.6f, 0});
    head->head_scaler = Bone("FaceScaler", &*head->internal_neck_bone, {0, 1.75f, 0});
    head->hair_holder = Bone("HairHolder", &*head->head_scaler, {0, 1.9f, 0});
    character->active_head_widget = head;

    // The head is registered as the live object, not as a template under the inactive parent.
    catalogue->AddToCollection(head);
    Template<HairWidget>(BodyPartType::hair, BodyPartID::bun_hair);
    Template<HairWidget>(BodyPartType::hair, BodyPartID::elsa_hair);
    Template<HatWidget>(BodyPartType::hat, BodyPartID::santa_hat);
    Template<SkirtWidget>(BodyPartType::skirt, BodyPartID::mini_skirt);
    Template<SkirtWidget>(BodyPartType::skirt, BodyPartID::elsa_skirt);
    Template<CapeWidget>(BodyPartType::cape, BodyPartID::red_cape);
    Template<HelmetWidget>(BodyPartType::helmet, BodyPartID::cat_helmet);
    for (BodyPartID id :
         {BodyPartID::elsa_outfit, BodyPartID::cat_outfit, BodyPartID::mud_coverup, BodyPartID::goo_coverup})
        Template<OutfitWidget>(BodyPartType::outfit, id);
    // The catalogue hands back the registered widget itself, so materials set after registration
    // still count.
    catalogue->GetBodyPart(BodyPartType::outfit, BodyPartID::elsa_outfit)
        ->GetComponent<OutfitWidget>()
        ->body_outfit_material = elsaBlue;
    auto* cat =
        catalogue->GetBodyPart(BodyPartType::outfit, BodyPartID::cat_outfit)->GetComponent<OutfitWidget>();
    cat->body_outfit_material = catFur;
    // Only the cat outfit brings its own skin; the elsa outfit leaves this unset and so shows the
    // blank skin.
    cat->skin_material = catFur;
    Step();
}

}  // namespace lumette

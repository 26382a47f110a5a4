/*
 * Follows materials from the catalogue to the renderers as the character is dressed, tinted,
 * muddied and flashed. Dress puts copies on the body, so tints and flashes change those copies and
 * the shared materials stay as they were. A flash covers the look for a tenth of a second and then
 * gives it back, including any tint set meanwhile. The remaining tests cover a cloned character,
 * tears and the face mask, short material lists, and the collider under a leaning body.
 */
#include "CharacterFixture.h"
#include "engine/physics/Colliders.h"
#include "game/character/CharacterLook.h"

namespace lumette {
namespace {

using ID = BodyPartID;

// Hair and skirt are always set, because the cover-up checks need both parts on her.
CharacterStructureBuildData_SO Wearing(ID outfit, StandardColor skin = StandardColor::light_brown) {
    CharacterStructureBuildData_SO b;
    b.head_id = ID::normal_head;
    b.torso_id = ID::normal_female_torso;
    b.outfit = outfit;
    b.hair_id = ID::bun_hair;
    b.skirt_id = ID::mini_skirt;
    b.skin_standardColor_id = skin;
    return b;
}

Color SkinTint(const std::shared_ptr<Material>& m) {
    return m->GetColor(look::kSkinColor);
}

TEST_F(CharacterWorld, OutfitsAndSkinColourReachTheBodysMaterials) {
    Color green =
        world().content().Load<StandardColorData_SO>("standard_colors")->GetColor(StandardColor::green);
    struct Case {
        ID outfit;
        StandardColor skin;
        std::shared_ptr<Material> outfitLook, skinLook;
        Color tint;
    };
    const Case cases[] = {
        {ID::elsa_outfit, StandardColor::light_brown, elsaBlue, blankSkin, Color::White()},  // blank skin
        {ID::cat_outfit, StandardColor::green, catFur, catFur, green},  // the outfit's own skin, tinted
        {ID::santa_outfit, StandardColor::green, outfitMaterial, blankSkin,
         green},  // missing: the body's own
    };
    // One character wears the cases in turn, so each also checks that nothing is left over from
    // the outfit before.
    for (auto& c : cases) {
        SCOPED_TRACE(EnumName(c.outfit));
        Dress(Wearing(c.outfit, c.skin));
        auto slots = bodyMesh->sharedMaterials();
        ASSERT_EQ(slots.size(), 2u);
        // Colours are compared because the body holds copies, whose pointers differ from the
        // materials they came from.
        EXPECT_EQ(slots[0]->color(), c.outfitLook->color());
        EXPECT_EQ(slots[1]->color(), c.skinLook->color());
        EXPECT_NE(slots[0], c.outfitLook) << "the body wears a copy, never the shared material";
        EXPECT_EQ(SkinTint(slots[1]), c.tint);
        // Skips the cat outfit, whose fur is both outfit and skin material and so has the tint
        // property already.
        if (!c.outfitLook->HasProperty(look::kSkinColor)) {
            EXPECT_FALSE(slots[0]->HasProperty(look::kSkinColor)) << "an outfit never takes the skin tint";
        }
        EXPECT_EQ(SkinTint(face->sharedMaterials()[2]), c.tint);
    }
    // The second case wore this fur tinted green, so white here shows that the tint went to a
    // copy.
    EXPECT_EQ(SkinTint(catFur), Color::White()) << "the shared materials stay as authored";
    // Under mud her hair and skirt turn muddy; washing brings fresh copies back.
    character->ApplyCoverUp(ID::mud_coverup);
    // Unlike the body, hair and skirt hold the shared mud material itself, so the pointers can be
    // compared.
    EXPECT_EQ(character->active_hair_widget->GetComponent<MeshRenderer>()->sharedMaterial(), mud);
    EXPECT_EQ(character->active_skirt_widget->GetComponent<MeshRenderer>()->sharedMaterial(), mud);
    character->ApplyCoverUp(ID::none);
    EXPECT_EQ(character->active_hair_widget->GetComponent<MeshRenderer>()->sharedMaterial(), partMaterial);
}

TEST_F(CharacterWorld, ACopyOfADressedCharacterDressesOnItsOwn) {
    Dress(Wearing(ID::elsa_outfit));
    auto* copy = world().Instantiate(root)->GetComponent<CharacterStructureWidget>();
    // The clone's body reference must lead to the cloned body; if it still led to the first one,
    // the SetUp below would dress the original.
    ASSERT_TRUE(copy && copy->body && copy->body.get() != body);
    copy->SetUp(Wearing(ID::cat_outfit, StandardColor::green), catalogue);
    Color green =
        world().content().Load<StandardColorData_SO>("standard_colors")->GetColor(StandardColor::green);
    auto copied = copy->body->GetComponent<MeshRenderer>()->sharedMaterials();
    EXPECT_EQ(copied[0]->color(), catFur->color());
    EXPECT_EQ(SkinTint(copied[1]), green);
    // The original still wears blue with a white tint after its copy was dressed in fur with a
    // green one.
    EXPECT_EQ(bodyMesh->sharedMaterials()[0]->color(), elsaBlue->color());
    EXPECT_EQ(SkinTint(bodyMesh->sharedMaterials()[1]), Color::White());
}

TEST_F(CharacterWorld, AFlashShowsTheImpactColourForATenthOfASecond) {
    Dress(Wearing(ID::elsa_outfit));
    Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    // Looks at the main colour of every slot, since a flash has to cover the whole mesh and not
    // just its first material.
    auto everySlotIs = [](MeshRenderer* r, const Color& c) {
        for (auto& m : r->sharedMaterials())
            if (m->color() != c) return false;
        return true;
    };
    body->FlashIndication(red);
    head->FlashIndication(green);
    EXPECT_TRUE(everySlotIs(bodyMesh, red));
    EXPECT_TRUE(everySlotIs(face, green));
    // A tint given during the flash shows once it ends.
    character->SetSkinColor(StandardColor::blue);
    Advance(0.06f);
    body->FlashIndication(green);  // a new flash replaces the running one and runs its full time
    // 0.12 s have now passed. The head's flash has ended, while the body's second flash is only
    // 0.06 s old. Had the first flash's timer kept running, it would have ended the green at 0.1
    // s.
    Advance(0.06f);
    EXPECT_TRUE(everySlotIs(bodyMesh, green));
    EXPECT_FALSE(head->flashing());
    EXPECT_EQ(face->sharedMaterials()[0]->color(), skinMaterial->color());
    // The second body flash is now 0.12 s old, past its tenth of a second.
    Advance(0.06f);
    EXPECT_FALSE(body->flashing());
    EXPECT_EQ(bodyMesh->sharedMaterials()[0]->color(), elsaBlue->color());
    Color blue =
        world().content().Load<StandardColorData_SO>("standard_colors")->GetColor(StandardColor::blue);
    EXPECT_EQ(SkinTint(bodyMesh->sharedMaterials()[1]), blue);
    EXPECT_EQ(SkinTint(face->sharedMaterials()[1]), blue);
    // Hidden mid-flash, the face comes back with its own look.
    head->FlashIndication(red);
    // No time passes here, so the look has to come back through hiding and showing, not through
    // the timer.
    head->gameObject()->SetActive(false);
    head->gameObject()->SetActive(true);
    EXPECT_EQ(face->sharedMaterials()[0]->color(), skinMaterial->color());
}

TEST_F(CharacterWorld, TearsAndTheFaceMask) {
    GameObject* tearsGo = Make("Tears", head->gameObject());
    auto* tears = tearsGo->AddComponent<ParticleSystem>();
    head->tears_particleSystems = {tears};
    Dress(Wearing(ID::elsa_outfit));
    head->Cry(true);
    EXPECT_TRUE(tears->isPlaying());
    head->Cry(false);
    EXPECT_FALSE(tears->isPlaying());
    auto mask = std::make_shared<Texture2D>(8, 8);
    head->SetFaceMask(mask);
    EXPECT_EQ(face->sharedMaterials()[2]->GetTexture(look::kPaintableMask), mask);
    // The head must keep hold of the very material the renderer shows, or later changes to the
    // face would go unseen.
    EXPECT_EQ(head->face_material_instance, face->sharedMaterials()[2]);
}

TEST_F(CharacterWorld, ShortMaterialListsNeverIndexOutOfRange) {
    // The paintable face is the third slot, or the last one of a shorter list. The names are appended
    // rather than "m" + std::to_string(i): GCC 12 at -O3 warns falsely on the prepending insert.
    for (size_t slots : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(slots);
        GameObject* go = Make("OtherHead", root);
        auto* r = go->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> list;
        for (size_t i = 0; i < slots; ++i)
            list.push_back(NamedMaterial(std::string("m").append(std::to_string(i)), Color::White()));
        r->SetSharedMaterials(list);
        auto* other = go->AddComponent<HeadWidget>();
        other->face_renderer = r;
        // These three calls each work on the material slots, so together they try the tint, the
        // flash and the mask on every list length.
        other->SetSkinColor(Color(0, 0, 1, 1));
        other->FlashIndication(Color(1, 0, 0, 1));
        other->SetFaceMask(std::make_shared<Texture2D>(4, 4));
        // Longer than a flash, so the face has its own materials back before they are compared.
        Advance(0.15f);
        ASSERT_EQ(r->sharedMaterials().size(), slots);
        // The empty list needs its own branch: slots is unsigned, so slots - 1 would wrap to a
        // huge number and the index would become 2. For 1, 2 and 3 slots the index is 0, 1 and 2.
        if (slots == 0)
            EXPECT_EQ(other->face_material_instance, nullptr);
        else
            EXPECT_EQ(r->sharedMaterials()[std::min<size_t>(2, slots - 1)], other->face_material_instance);
    }
    // A body whose renderer list has holes and whose slots carry no outfit or skin.
    body->renderers = {nullptr, bodyMesh};
    body->outfit_renderers.clear();
    // Cleared so that Dress sets the body up again with the changed renderer lists.
    body->is_setup = false;
    Dress(Wearing(ID::elsa_outfit, StandardColor::green));
    body->FlashIndication(Color(1, 0, 0, 1));
    Advance(0.15f);
    // With no outfit renderers listed, the elsa outfit has nowhere to go, and slot 0 returns to
    // its own material after the flash.
    EXPECT_EQ(bodyMesh->sharedMaterials()[0]->assetName, "character_outfit");
}

TEST_F(CharacterWorld, TheColliderStaysUprightAtHerFeetEachPhysicsStep) {
    GameObject* go = Make("Collider", root);
    go->transform().localPosition = Vec3(1, 2, 1);  // wherever content left it
    auto* collider = go->AddComponent<CapsuleCollider>();
    character->main_collider = collider;
    Dress(Wearing(ID::elsa_outfit));
    root->transform().SetPosition(Vec3(3, 0, 5));
    root->transform().SetRotation(math::Euler(Vec3(0, 90, 0)));
    body->transform().localRotation = math::Euler(Vec3(30, 0, 10));  // a lean from the animation
    // Longer legs raise the body, which gives the offset below something to take away.
    character->ApplyBodyModification(GateType::legs, GateProcess::add, 1);
    Advance(0.5f);
    EXPECT_GT(character->body_position_offset.y, 0);
    // Taking the lift off the body's position gives the point the collider must stay at, however
    // long the legs are.
    Vec3 expected = body->transform().position() - character->body_position_offset;
    EXPECT_NEAR(glm::distance(collider->transform().position(), expected), 0, 1e-4f);
    Quat q = collider->transform().rotation();
    // A quaternion and its negative are the same rotation, hence abs. The root's 90 degree turn
    // would give about 0.71, so the collider must not inherit that either.
    EXPECT_NEAR(std::abs(q.w), 1, 1e-5f) << "upright whatever the animation does";
}

}  // namespace
}  // namespace lumette

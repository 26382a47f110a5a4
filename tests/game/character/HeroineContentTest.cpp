/*
 * Loads the real body parts database and heroine template and checks that the content fits the
 * code that dresses her. One test walks the database and compares parts by a text fingerprint
 * built from their renderers, particles and outfit colour. The others instantiate the heroine,
 * pass a build to SetUp, let some time run and then read the parts, colours and bounds that
 * result. The build's ids must exist in the content, since two of the tests also expect the
 * content error list to stay empty.
 */
#include <map>
#include <set>

#include "engine/content/Content.h"
#include "game/character/CharacterLook.h"
#include "game/character/CharacterStructureWidget.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using ID = BodyPartID;

std::string ColorText(const Color& c) {
    return fmt("{0},{1},{2}", c.r, c.g, c.b);
}

// What a part looks like: its pieces' meshes, colours and sizes, its particles and its outfit colour.
std::string LookOf(GameObject* go) {
    std::string look;
    for (auto* r : go->GetComponentsInChildren<MeshRenderer>(true)) {
        Vec3 s = r->transform().localScale;
        // Just the renderer's main material enters the text, and a renderer without one adds
        // "none" so that its mesh and size still count.
        auto m = r->sharedMaterial();
        look += fmt("{0}:{1}:{2},{3},{4};", EnumName(r->shape.kind), m ? ColorText(m->color()) : "none", s.x,
                    s.y, s.z);
    }
    for (auto* p : go->GetComponentsInChildren<ParticleSystem>(true))
        look += "particles " + ColorText(p->startColor) + ";";
    // The word "outfit" goes in even when there is no material, so an outfit without renderers or
    // particles still has a non-empty look.
    if (auto* outfit = go->GetComponent<OutfitWidget>())
        look += "outfit " +
                (outfit->body_outfit_material ? ColorText(outfit->body_outfit_material->color()) : "");
    return look;
}

class HeroineContent : public TestWorld {};

TEST_F(HeroineContent, EveryPartHasATemplateAndPartsOfASlotDiffer) {
    auto db = world().content().Load<BodyPartsDatabase_SO>("body_parts");
    ASSERT_TRUE(db);
    std::set<int> listed;
    // Looks are kept per slot type: a hat may look like a glove, but two hats may not look alike.
    // The set's insert reports false in second when the same text is already there.
    std::map<BodyPartType, std::set<std::string>> looks;
    for (auto& collection : db->collections)
        for (auto& entry : collection.parts) {
            SCOPED_TRACE(entry.prefab.name);
            BodyPartWidget* part = LoadBodyPartTemplate(entry);
            ASSERT_NE(part, nullptr);
            listed.insert(static_cast<int>(entry.bodyPartID));
            std::string look = LookOf(part->gameObject());
            EXPECT_FALSE(look.empty());
            EXPECT_TRUE(looks[collection.type].insert(look).second) << "looks like another part of its slot";
        }
    // The reverse check: the loop above proves that listed parts load, this one that each id in
    // the enum's table, apart from none, is listed somewhere in the database.
    for (auto& [id, name] : EnumNames<BodyPartID>::Table())
        if (id != ID::none) {
            EXPECT_TRUE(listed.count(static_cast<int>(id))) << name;
        }
    // Despite its name, mud_coverup is filed under the outfit slot, and a lookup under coverup
    // must find nothing.
    EXPECT_TRUE(db->GetBodyPart(BodyPartType::outfit, ID::mud_coverup));
    EXPECT_FALSE(db->GetBodyPart(BodyPartType::coverup, ID::mud_coverup));
    EXPECT_TRUE(world().content().errors().empty());
}

TEST_F(HeroineContent, TheHeroineDressesFromContent) {
    auto db = world().content().Load<BodyPartsDatabase_SO>("body_parts");
    GameObject* go = world().content().InstantiateTemplate("heroine");
    ASSERT_TRUE(go && db);
    auto* heroine = go->GetComponent<CharacterStructureWidget>();
    ASSERT_TRUE(heroine);
    CharacterStructureBuildData_SO build;
    build.head_id = ID::normal_head;
    build.torso_id = ID::normal_female_torso;
    build.hair_id = ID::elsa_hair;
    build.outfit = ID::santa_outfit;
    build.hat_id = ID::santa_hat;
    build.shoes_id = ID::winter_shoe;
    build.gloves_id = ID::cat_gloves;
    build.cape_id = ID::elsa_cape;
    build.wings_id = ID::angel_wings;
    build.lowerbody_id = ID::mermaid_tail_legs;
    build.skin_standardColor_id = StandardColor::green;
    heroine->SetUp(build, db);
    Advance(0.5f);
    auto& w = *heroine->working_character_structure_build_data;
    EXPECT_EQ(w.skirt_id, ID::santa_skirt) << "the outfit brings its skirt";
    // SetUp put the skirt into the heroine's working data, not into this build, so it is added
    // here before the two are compared. The twelve matches are the ten part ids set above, the
    // skin colour and this skirt.
    build.skirt_id = ID::santa_skirt;
    EXPECT_EQ(build.PercentageMatch(w).wrong_count, 0);
    EXPECT_EQ(build.PercentageMatch(w).correct_count, 12);
    EXPECT_GT(heroine->sizes.default_neck_distance, 0);
    EXPECT_GT(heroine->sizes.default_leg_distance, 0);
    EXPECT_TRUE(heroine->active_wings->gameObject()->activeInHierarchy());
    EXPECT_FALSE(heroine->natural_hair->activeSelf()) << "her own hair steps aside for the new one";
    // Taking the hair off must bring her own hair back, so the swap has to work in both directions
    // and not just during SetUp.
    heroine->SetHair(ID::none);
    Advance(0.1f);
    EXPECT_TRUE(heroine->natural_hair->activeSelf());
    heroine->SetHair(ID::elsa_hair);
    EXPECT_EQ(heroine->active_shoes_widget->shoes.size(), 2u);
    EXPECT_TRUE(world().content().errors().empty());
    // Green skin shows on her face and body; the santa outfit colours the body's outfit pieces.
    auto green =
        world().content().Load<StandardColorData_SO>("standard_colors")->GetColor(StandardColor::green);
    ASSERT_TRUE(heroine->active_head_widget->face_renderer);
    EXPECT_EQ(heroine->active_head_widget->face_renderer->sharedMaterial()->GetColor(look::kSkinColor),
              green);
    // The body mixes skin and outfit pieces, so each kind is counted on its own. Adding a
    // comparison adds 1 when the colours match and 0 when they don't; one matching piece of each
    // kind is enough.
    int skin = 0, outfit = 0;
    auto santa = world().content().Load<Material>("materials/outfit/santa_outfit");
    for (auto& r : heroine->body->renderers) {
        auto m = r->sharedMaterial();
        // Pieces without a skin colour property are passed over, so the count speaks for skin
        // pieces alone.
        if (m->HasProperty(look::kSkinColor)) skin += m->GetColor(look::kSkinColor) == green;
        // Materials are matched by asset name, not by pointer, so a piece that wears a copy under
        // the same name counts as well.
        if (m->assetName == santa->assetName) outfit += m->color() == santa->color();
    }
    EXPECT_GT(skin, 0);
    EXPECT_GT(outfit, 0);
}

// Her body reads as one piece: the neck piece joins the torso to the head, and a neck gate stretches it
// instead of leaving the head floating; the rival is a copy of her in its own colours.
TEST_F(HeroineContent, TheNeckJoinsBodyAndHeadAndStretchesWithTheGate) {
    auto db = world().content().Load<BodyPartsDatabase_SO>("body_parts");
    GameObject* go = world().content().InstantiateTemplate("heroine");
    ASSERT_TRUE(go && db);
    auto* heroine = go->GetComponent<CharacterStructureWidget>();
    CharacterStructureBuildData_SO build;
    build.head_id = ID::normal_head;
    build.torso_id = ID::normal_female_torso;
    heroine->SetUp(build, db);
    Advance(0.1f);
    GameObject* neck = world().FindByName("NeckSkin");
    ASSERT_TRUE(neck);
    auto* piece = neck->GetComponent<MeshRenderer>();
    ASSERT_TRUE(piece);
    // Tests whether a bone's position lies inside the neck renderer's bounding box. With both the
    // neck bone and the head scaler inside, the piece reaches from one to the other.
    auto spans = [&](Transform* bone) { return piece->bounds().Contains(bone->position()); };
    Transform* neckBone = heroine->body->neck_bone.get();
    Transform* face = heroine->active_head_widget->head_scaler.get();
    EXPECT_TRUE(spans(neckBone) && spans(face)) << "the neck reaches from the shoulders into the head";
    // The height is taken before the gate is applied, since the bounds read later belong to the
    // stretched neck.
    float rest = piece->bounds().size().y;
    heroine->ApplyBodyModification(GateType::neck, GateProcess::add, 2);
    Advance(0.5f);
    EXPECT_TRUE(spans(neckBone) && spans(face)) << "the grown neck still joins both";
    // The margin of 0.1 asks for real growth, so a tiny shift in the bounds can't pass for
    // stretching.
    EXPECT_GT(piece->bounds().size().y, rest + 0.1f);

    GameObject* rival = world().Instantiate(go);
    auto* bot = rival->GetComponent<CharacterStructureWidget>();
    // The rival is copied from the dressed heroine and gets the same build and database. The flag
    // is the one input that differs, and it is set before SetUp, which does the dressing.
    bot->IS_BOT = true;
    bot->SetUp(build, db);
    Advance(0.1f);
    auto colorOf = [](CharacterStructureWidget* c) {
        return c->body->outfit_renderers.front()->sharedMaterial()->color();
    };
    EXPECT_NE(colorOf(bot), colorOf(heroine)) << "the rival's dress has its own colour";
    auto hairOf = [](CharacterStructureWidget* c) {
        return c->natural_hair->GetComponentsInChildren<MeshRenderer>().front()->sharedMaterial()->color();
    };
    EXPECT_NE(hairOf(bot), hairOf(heroine));
}

}  // namespace
}  // namespace lumette

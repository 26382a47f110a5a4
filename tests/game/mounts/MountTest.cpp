// Mounts: which worn part a new one takes off, a mount dressed through its placement points, saved looks
// (also broken ones) and the looks the content gives the pets.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/content/Content.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/mounts/MountPartRules.h"
#include "game/mounts/MountPartsDatabase_SO.h"
#include "game/mounts/MountWidget.h"
#include "game/persistence/SaveData.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/DisplayNames.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/track/GateSign.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using mount_rules::PartKey;
using P = MountPartPlacementID;

// PartToTakeOff answers with a position in the worn list, or with nothing when the new part simply
// joins. The rows pin two different rules. Most kinds go by kind alone, so a hat takes off a hat
// even when its own point is none. Shoes also compare placement points, because a mount wears
// several at once.
TEST(MountPartRules, ANewPartTakesOffOnlyTheFirstWornPartOfItsKind) {
    // These are the kind numbers, the hundreds digit of a part's id: shoes such as 401 and 402 are
    // kind 4.
    const int hat = 1, shoes = 4, extra = 8, outfit = 9;
    struct Case {
        const char* what;
        std::vector<PartKey> worn;
        PartKey incoming;
        // An index into worn, not a part id. In the rows below 0 means the first worn part comes
        // off, while {} means nothing does.
        std::optional<size_t> off;
    };
    const std::vector<PartKey> four_shoes = {{shoes, P::shoes_point_1},
                                             {shoes, P::shoes_point_2},
                                             {shoes, P::shoes_point_3},
                                             {shoes, P::shoes_point_4}};
    // The shoe on point 2 was put on first and the one on point 1 second. A new shoe for point 1
    // is compared with the first one only, the points differ, and so nothing comes off. A search
    // through all worn shoes would answer 1 here and fail the row.
    const std::vector<PartKey> shoes_from_two = {{shoes, P::shoes_point_2}, {shoes, P::shoes_point_1}};
    const Case cases[] = {
        {"a second hat replaces the first", {{hat, P::hat_point}}, {hat, P::hat_point}, 0},
        {"a hat for a point the mount lacks still takes the hat off",
         {{hat, P::hat_point}},
         {hat, P::none},
         0},
        {"the first shoe on the same point goes", four_shoes, {shoes, P::shoes_point_1}, 0},
        {"a shoe for another point joins the shoes",
         {{shoes, P::shoes_point_1}},
         {shoes, P::shoes_point_2},
         {}},
        {"only the first-worn shoe is looked at", shoes_from_two, {shoes, P::shoes_point_1}, {}},
        {"a saddle goes only for an extra",
         {{extra, P::spine_1}, {outfit, P::spine_1}},
         {extra, P::spine_1},
         0},
        {"an outfit goes only for an outfit",
         {{extra, P::spine_1}, {outfit, P::spine_1}},
         {outfit, P::spine_1},
         1},
        {"a hat leaves saddle and outfit on",
         {{extra, P::spine_1}, {outfit, P::spine_1}},
         {hat, P::hat_point},
         {}},
        {"nothing worn, nothing taken off", {}, {hat, P::hat_point}, {}},
    };
    // The row's text is streamed into the failure message, since all rows share this one
    // assertion.
    for (const Case& c : cases) EXPECT_EQ(mount_rules::PartToTakeOff(c.worn, c.incoming), c.off) << c.what;
}

// BoundedLook cuts a saved list to the given number of parts by dropping from the front, so the
// parts put on last survive in their old order. A limit the list already fits changes nothing, and
// a limit of 0 leaves an empty look.
TEST(MountPartRules, ASavedLookIsWornWithinTheMountsPlacementPoints) {
    using M = MountPartID;
    const std::vector<M> look = {M::alpaca_cowboi_hat, M::alpaca_1_glasses, M::alpaca_cowboi_shoes};
    EXPECT_EQ(mount_rules::BoundedLook(look, 8), look);
    // Three parts with a limit of 2: the hat at the front is dropped, and the glasses and shoes
    // stay.
    EXPECT_EQ(mount_rules::BoundedLook(look, 2),
              (std::vector<M>{M::alpaca_1_glasses, M::alpaca_cowboi_shoes}));
    EXPECT_TRUE(mount_rules::BoundedLook(look, 0).empty());
    std::vector<M> runaway(100000, M::alpaca_cowboi_shoes);
    EXPECT_EQ(mount_rules::BoundedLook(runaway, 8).size(), 8u);
    // CopiesShown counts how often a point occurs among the given points. Shoe point 1 stands
    // first and third in this list, so the answer is 2.
    EXPECT_EQ(mount_rules::CopiesShown({P::shoes_point_1, P::hat_point, P::shoes_point_1}, P::shoes_point_1),
              2u);
    EXPECT_EQ(mount_rules::CopiesShown({P::hat_point}, P::glasses_point), 0u);
}

// Two enum names may carry the same number, here 203. Going from number to name then gives the
// name listed first, while going from name to number accepts either, so a look that mentions
// raptor_monocle can still be read although it is written back as turtle_monocles_glasses.
TEST(MountPartCatalogue, KindsComeFromTheHundredsDigitAndSharedNumbersNameTheFirst) {
    EXPECT_EQ(KindOfMountPart(MountPartID::alpaca_irish_hat), MountPartType::hat);
    EXPECT_EQ(KindOfMountPart(MountPartID::giraffe_glasses_2), MountPartType::glasses);
    EXPECT_EQ(KindOfMountPart(MountPartID::snowman_2_gloves), MountPartType::shoes);
    EXPECT_EQ(static_cast<int>(KindOfMountPart(MountPartID::alpaca_saddle_extra)), 8);
    EXPECT_EQ(static_cast<int>(KindOfMountPart(MountPartID::outfit)), 9);
    EXPECT_EQ(MountPartID::raptor_monocle, MountPartID::turtle_monocles_glasses);
    EXPECT_EQ(static_cast<int>(MountPartID::raptor_3d_glasses), 204);
    EXPECT_EQ(EnumName(MountPartID::raptor_monocle), "turtle_monocles_glasses");
    // Starts at zero, so the 203 below can only come from the lookup.
    MountPartID read{};
    ASSERT_TRUE(EnumFromName("raptor_monocle", read));
    EXPECT_EQ(static_cast<int>(read), 203);
    // The table's length is pinned, so adding or dropping a part name means changing this number
    // as well.
    EXPECT_EQ(EnumNames<MountPartID>::Table().size(), 73u);
}

// Match counts only what the target asks for. This one sets a hat, an extra and a colour and
// leaves the glasses open, so three things are judged however many parts the pet wears. With the
// wrong hat but the right saddle and colour the pet scores 2 of 3.
TEST(MountLooks, APetIsScoredByThePartsAndColourItsTargetAsksFor) {
    using M = MountPartID;
    MountStructureBuildData_SO look;
    look.mount = MountID::alpaca;
    look.hat = M::alpaca_cowboi_hat;
    look.extra = M::alpaca_saddle_extra;
    look.skin_standardColor_id = StandardColor::pink;
    struct Case {
        std::vector<M> worn;
        StandardColor skin;
        int right;
    };
    for (const Case& c : {Case{{M::alpaca_cowboi_hat, M::alpaca_saddle_extra}, StandardColor::pink, 3},
                          Case{{M::alpaca_irish_hat, M::alpaca_saddle_extra}, StandardColor::pink, 2},
                          Case{{M::alpaca_shades_glasses}, StandardColor::none, 0}}) {
        // The worn parts and the colour go in separately, and the colour counts as one judged item
        // beside the parts.
        MountLookMatch m = look.Match(c.worn, c.skin);
        EXPECT_EQ(m.counted, 3);
        EXPECT_EQ(m.right, c.right);
        EXPECT_EQ(m.judged.size(), 3u);
    }
    EXPECT_TRUE(look.IsCorrect(M::alpaca_saddle_extra));
    EXPECT_FALSE(look.IsCorrect(M::alpaca_1_glasses));
    EXPECT_TRUE(look.Problems().empty());
    // Problems compares each slot with the kind of the part put in it, so a valid id in the wrong
    // slot is reported once.
    look.glasses = M::alpaca_cowboi_hat;  // a hat in the glasses slot
    EXPECT_EQ(look.Problems().size(), 1u);
}

// Looks are stored per mount. A second look for the same dragon is appended behind the first
// instead of overwriting it, and becomes both the dragon's active look and the most recent one
// overall.
TEST(MountLooks, TwoDressedFinishesKeepBothLooksWithTheSecondActiveAndLatest) {
    SaveData save;
    MountData first(MountID::dragon, {MountPartID::dragon_girly_hat}, StandardColor::pink);
    MountData second(MountID::dragon, {MountPartID::dragon_witch_hat}, StandardColor::blue);
    // Before the first save both lookups answer null rather than an empty record, so callers have
    // to check the pointer.
    EXPECT_EQ(save.GetActiveMountData(MountID::dragon), nullptr);
    EXPECT_EQ(save.GetMountCollectionData(MountID::dragon), nullptr);
    save.AddMountData(first, true);
    save.AddMountData(second, true);
    const MountCollectionData* dragon = save.GetMountCollectionData(MountID::dragon);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->mountDatas, (std::vector<MountData>{first, second}));
    ASSERT_NE(save.GetActiveMountData(MountID::dragon), nullptr);
    EXPECT_EQ(*save.GetActiveMountData(MountID::dragon), second);
    EXPECT_EQ(save.MOST_RECENT_mountData, second);
    // Saving dragon looks must not give the alpaca an active one.
    EXPECT_EQ(save.GetActiveMountData(MountID::alpaca), nullptr);
}

// The words on a gate come from the part id alone and leave out the mount's name. That is why they
// have to differ within one mount, while parts of different mounts may share them.
TEST(MountSigns, APetGateNamesItsPartWithoutTheMountOrItsNumber) {
    struct Case {
        MountPartID id;
        const char* words;
    };
    for (const Case& c :
         {Case{MountPartID::alpaca_cowboi_hat, "Ranch Hat"},
          Case{MountPartID::alpaca_1_glasses, "Round Specs"}, Case{MountPartID::raptor_monocle, "Monocles"},
          Case{MountPartID::alpaca_saddle_extra, "Saddle"},
          Case{MountPartID::giraffe_cowboy_hat_2, "Rodeo Hat"}, Case{MountPartID::none, "?"}})
        EXPECT_EQ(MountPartWords(c.id), c.words);
    // Every part has a short name of its own, and no two parts made for one mount share one.
    std::map<std::string, std::set<std::string>> per_mount;
    // Walks every listed name, so a newly added part is held to these checks without touching the
    // test.
    for (const auto& [id, name] : EnumNames<MountPartID>::Table()) {
        if (id == MountPartID::none) continue;
        std::string words(DisplayName(id));
        EXPECT_FALSE(words.empty()) << name;
        EXPECT_LE(words.size(), 14u) << name;
        // The mount is the name up to its first underscore: alpaca_irish_hat is filed under
        // alpaca.
        std::string mount(name.substr(0, name.find('_')));
        // A number with two names has one set of words for both, as 203 does for the raptor's and
        // the turtle's monocles, so it is left out of the uniqueness check. It still has to pass
        // the checks for empty and overlong words above.
        bool shared_number = static_cast<int>(id) == 203 || static_cast<int>(id) == 204;
        if (shared_number) continue;
        // insert reports false in second when the words are already in that mount's set, which is
        // how a repeat shows.
        EXPECT_TRUE(per_mount[mount].insert(words).second) << name << " shares " << words;
    }
    GateSignFacts facts;
    facts.type = GateType::MOUNT_PART_SELECT;
    facts.mountPartID = MountPartID::alpaca_irish_hat;
    facts.partPicture = true;
    GateSignContent shown = DescribeGateSign(facts);
    EXPECT_EQ(shown.title, "Pet Look");
    EXPECT_EQ(shown.picture, "mountpart_alpaca_irish_hat");
    // The part facts set above stay filled in, so this also shows that the gate's type decides
    // what the sign describes.
    facts.type = GateType::MOUNT_SKIN_COLOR_SELECT;
    facts.skin = StandardColor::pink;
    shown = DescribeGateSign(facts);
    EXPECT_TRUE(shown.colorDisc);
    EXPECT_EQ(shown.big, "Pink");
}

// A small mount built in code: a hat point, a glasses point and four feet, with a catalogue of parts.
class MountWorld : public TestWorld {
protected:
    // Order matters here: the catalogue and the points are attached before the first frame is
    // stepped, so the mount never runs without them. The catalogue starts empty, and each test
    // adds the templates it needs.
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* root = Make("Pet");
        mount = root->AddComponent<MountWidget>();
        mount->mountID = MountID::alpaca;
        // The mount and the fixture hold the same catalogue, so a template added later in a test
        // is visible to the mount at once.
        catalogue = std::make_shared<MountPartsDatabase_SO>();
        mount->mountPartsDatabase_SO = catalogue;
        // Six points in all. That number is also the most parts a saved look may put on this
        // mount.
        for (auto [name, id] : {std::pair{"Hat", P::hat_point}, std::pair{"Glasses", P::glasses_point},
                                std::pair{"Shoe1", P::shoes_point_1}, std::pair{"Shoe2", P::shoes_point_2},
                                std::pair{"Shoe3", P::shoes_point_3}, std::pair{"Shoe4", P::shoes_point_4}}) {
            MountPartPlacementData point;
            point.mountPartPlacementID = id;
            point.placement_point = &Make(name, root)->transform();
            mount->mountPartPlacementDatas.push_back(point);
        }
        // Templates hang under a parent that is switched off, so they are not active in the scene
        // themselves. They are kept apart from the mount's points and do not disturb the counts
        // under them.
        templates = Make("Templates");
        templates->SetActive(false);
        Step();
    }
    // Registers a part that SetMountPart can find by id. The kind is derived from the id, but the
    // placement is the caller's choice, which lets a test make a hat that fits no point. Templates
    // enter the catalogue in call order, and that order decides between two with the same number.
    MountPartWidget* Template(MountPartID id, P placement) {
        auto* part = Make(EnumName(id), templates)->AddComponent<MountPartWidget>();
        part->mountPartID = id;
        part->mountPartPlacementID = placement;
        part->mountPartType = KindOfMountPart(id);
        catalogue->Add(part);
        return part;
    }
    std::vector<MountPartID> Worn() const { return mount->WornPartIDs(); }
    // Counts the children of a point that are switched on, so a part that was merely hidden does
    // not count. A name that matches no point also gives 0, so a mistyped name looks just like an
    // empty point.
    size_t ShownUnder(const std::string& point) {
        for (auto& p : mount->mountPartPlacementDatas)
            if (p.placement_point->gameObject()->name == point) {
                size_t n = 0;
                for (GameObject* c : p.placement_point->gameObject()->children()) n += c->activeSelf();
                return n;
            }
        return 0;
    }

    MountWidget* mount = nullptr;
    GameObject* templates = nullptr;
    std::shared_ptr<MountPartsDatabase_SO> catalogue;
};

// Follows the replacement rules through real objects: the list of worn parts and the copies under
// the points have to agree after each change.
TEST_F(MountWorld, PartsGoOnTheirPointsAndReplaceTheirKind) {
    using M = MountPartID;
    Template(M::alpaca_cowboi_hat, P::hat_point);
    Template(M::alpaca_irish_hat, P::hat_point);
    Template(M::raptor_santahat, P::none);  // a hat for no point of this mount
    Template(M::alpaca_cowboi_shoes, P::shoes_point_1);
    Template(M::alpaca_irish_shoes, P::shoes_point_2);
    mount->SetMountPart(M::alpaca_cowboi_hat);
    mount->SetMountPart(M::alpaca_irish_hat);
    EXPECT_EQ(Worn(), std::vector<M>{M::alpaca_irish_hat});
    EXPECT_EQ(ShownUnder("Hat"), 1u);
    // This hat takes the worn one off by kind, but has no point to go on, so the mount ends up
    // with no hat at all.
    mount->SetMountPart(M::raptor_santahat);
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(ShownUnder("Hat"), 0u);
    // The two shoes belong to different points, so the second joins the first instead of replacing
    // it.
    mount->SetMountPart(M::alpaca_cowboi_shoes);
    mount->SetMountPart(M::alpaca_irish_shoes);
    EXPECT_EQ(Worn(), (std::vector<M>{M::alpaca_cowboi_shoes, M::alpaca_irish_shoes}));
    EXPECT_EQ(ShownUnder("Shoe1") + ShownUnder("Shoe2"), 2u);
    mount->SetMountPart(M::giraffe_glasses);  // not in the catalogue: nothing changes
    EXPECT_TRUE(log.Contains("SetMountPart NULL"));
    EXPECT_EQ(Worn().size(), 2u);
    // The same parts as plain numbers, in the order they were put on.
    EXPECT_EQ(mount->ActiveMountPartIDs(), (std::vector<int>{401, 402}));
}

// Both templates carry number 203, so their ids cannot tell them apart and Template gives both
// objects the same name. Each is renamed here so the result shows which one was found: the first
// added wins.
TEST_F(MountWorld, ASharedNumberResolvesToTheFirstListedTemplate) {
    Template(MountPartID::raptor_monocle, P::glasses_point)->gameObject()->name = "monocle";
    Template(MountPartID::turtle_monocles_glasses, P::glasses_point)->gameObject()->name = "monocles";
    MountPartWidget* found = catalogue->GetMountPart(static_cast<MountPartID>(203));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name, "monocle");
}

// A saved look may hold anything, so ApplyMountData has to skip numbers it cannot resolve and
// limit how many parts it puts on, reporting both in the log.
TEST_F(MountWorld, ABrokenSavedLookLoadsWhatItCanAndStaysInBounds) {
    using M = MountPartID;
    Template(M::alpaca_cowboi_hat, P::hat_point);
    Template(M::alpaca_1_glasses, P::glasses_point);
    Template(M::alpaca_cowboi_shoes, P::shoes_point_1);
    // A part the catalogue lacks, among parts it has: those are worn, the missing one is reported.
    MountData look(MountID::alpaca, {M::alpaca_cowboi_hat, static_cast<M>(9999), M::alpaca_1_glasses},
                   StandardColor::pink);
    // The unknown 9999 stands between two good parts, which shows that loading carries on after a
    // miss and still applies the colour.
    mount->ApplyMountData(look);
    EXPECT_EQ(Worn(), (std::vector<M>{M::alpaca_cowboi_hat, M::alpaca_1_glasses}));
    EXPECT_EQ(mount->SkinColor(), StandardColor::pink);
    EXPECT_TRUE(log.ContainsPart("names part 9999"));
    // A runaway look: only as many parts as the mount has points are put on.
    MountData runaway(MountID::alpaca, std::vector<M>(5000, M::alpaca_cowboi_shoes), StandardColor::blue);
    // 5000 shoes are cut to the six points. They all name shoe point 1, so fewer than six may
    // remain worn, and the check is therefore an upper limit, not an exact count.
    mount->ApplyMountData(runaway);
    EXPECT_LE(Worn().size(), mount->mountPartPlacementDatas.size());
    EXPECT_TRUE(log.ContainsPart("more than its 6 placement points"));
    // The blank look has to clear the colour as well as the parts.
    mount->ApplyBlankMountData();
    EXPECT_EQ(ShownUnder("Hat") + ShownUnder("Glasses") + ShownUnder("Shoe1"), 0u);
    EXPECT_EQ(mount->SkinColor(), StandardColor::none);
}

// ApplySavedLook takes no arguments: it finds the mount's active look through the static save
// manager, which therefore has to be set and filled before the call.
TEST_F(MountWorld, TheSavedLookIsPutOnWhenTheMountIsSetUp) {
    Template(MountPartID::alpaca_irish_hat, P::hat_point);
    SaveDataManager saves(SaveCipherSettings::Load(world().content()));
    SaveDataManager::saveDataManager = &saves;
    saves.save_data.AddMountData(
        MountData(MountID::alpaca, {MountPartID::alpaca_irish_hat}, StandardColor::red), true);
    mount->ApplySavedLook();
    EXPECT_EQ(Worn(), std::vector<MountPartID>{MountPartID::alpaca_irish_hat});
    EXPECT_EQ(mount->applied_mount_data.standardColor, StandardColor::red);
    // The manager is a local object, so the static pointer must be cleared before it goes out of
    // scope, or later tests would follow a dangling pointer. The checks above are EXPECTs, which
    // do not return early, so this line is reached even when one fails.
    SaveDataManager::saveDataManager = nullptr;
}

// Adds nothing to TestWorld. It gives the checks on loaded content a suite of their own, without
// the hand-built mount.
class MountContent : public TestWorld {};

// Every mount the heroine rides can wear the parts made for it and the look its pet level asks for.
TEST_F(MountContent, TheHeroinesMountsWearTheirPartsAndTheirLevelsLooks) {
    GameObject* heroine = world().content().InstantiateTemplate("heroine");
    ASSERT_NE(heroine, nullptr);
    auto* character = heroine->GetComponent<CharacterStructureWidget>();
    ASSERT_NE(character, nullptr);
    auto parts = world().content().Load<MountPartsDatabase_SO>("mount_parts");
    ASSERT_TRUE(parts);
    // The placement points found on each mount, collected first so that every catalogue part can
    // be checked against them below.
    std::map<MountID, std::set<P>> points;
    for (MountID id : {MountID::alpaca, MountID::giraffe, MountID::unicorn}) {
        // The character hands out a mount reference that has to be narrowed to MountWidget. The
        // cast gives null when the mount is missing or of another type, and the assertion stops
        // there.
        auto* mount = dynamic_cast<MountWidget*>(character->GetMountWidgetReference(id));
        ASSERT_NE(mount, nullptr) << EnumName(id);
        EXPECT_NE(mount->RiderPoint(), nullptr);
        EXPECT_FALSE(mount->gameObject()->activeSelf());  // switched on by a build or a gate
        for (auto& p : mount->mountPartPlacementDatas) {
            EXPECT_TRUE(p.placement_point) << EnumName(id);
            points[id].insert(p.mountPartPlacementID);
        }
    }
    for (auto& entry : parts->mount_parts) {
        // Looked up by number rather than read from the entry, so the part tested is the one a
        // mount would get.
        MountPartWidget* part = parts->GetMountPart(entry.mountPartID);
        ASSERT_NE(part, nullptr) << entry.prefab.name;
        // The mount is read from the start of the name, as rfind with position 0 matches only a
        // prefix. Names that begin with neither alpaca nor giraffe fall to the unicorn.
        std::string name = EnumName(entry.mountPartID);
        // The unicorn wears the horse's and the winged horse's parts.
        MountID made_for = name.rfind("alpaca", 0) == 0    ? MountID::alpaca
                           : name.rfind("giraffe", 0) == 0 ? MountID::giraffe
                                                           : MountID::unicorn;
        EXPECT_TRUE(points[made_for].count(part->mountPartPlacementID)) << name;
    }
    for (const char* look_name :
         {"pets/pet_alpaca_target", "pets/pet_giraffe_target", "pets/pet_unicorn_target"}) {
        auto look = world().content().Load<MountStructureBuildData_SO>(look_name);
        ASSERT_TRUE(look);
        // Slots a look leaves open come back as none and need no template.
        for (MountPartID id : look->Parts())
            if (id != MountPartID::none) {
                EXPECT_NE(parts->GetMountPart(id), nullptr) << look_name;
            }
    }
}

}  // namespace
}  // namespace lumette

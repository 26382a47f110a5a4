/*
 * Drives the whole character through dressing, cover-ups, skin colours, death mode, size gates and
 * mounts. Most checks read the working build data, which records what she really wears and not
 * what was asked for, and then the bones, renderers or log that should agree with it. Size changes
 * and body lift take time, so those tests advance the world before they read a result. Where one
 * character serves several cases, the loop resets what the last case could leave behind.
 */
#include <functional>

#include "CharacterFixture.h"
#include "engine/animation/Animator.h"

namespace lumette {
namespace {

using ID = BodyPartID;
using Slot = BodyPartType;

// Slots that are not named here keep the defaults of the build data; tests add a cape or helmet
// themselves.
CharacterStructureBuildData_SO Look(ID outfit, ID hair, ID skirt, ID torso = ID::normal_female_torso) {
    CharacterStructureBuildData_SO b;
    b.head_id = ID::normal_head;
    b.torso_id = torso;
    b.outfit = outfit;
    b.hair_id = hair;
    b.skirt_id = skirt;
    b.skin_standardColor_id = StandardColor::light_brown;
    return b;
}

TEST_F(CharacterWorld, DressUpRecordsWhatSheWearsAndNoneForMissingParts) {
    auto build = Look(ID::elsa_outfit, ID::bun_hair, ID::mini_skirt);
    build.cape_id = ID::red_cape;
    build.helmet_id = ID::pig_helmet;  // not in the catalogue
    Dress(build);
    EXPECT_EQ(wearing().outfit, ID::elsa_outfit);
    EXPECT_EQ(wearing().hair_id, ID::bun_hair);
    EXPECT_EQ(wearing().skirt_id, ID::mini_skirt);
    EXPECT_EQ(wearing().cape_id, ID::red_cape);
    // The record says none, not pig_helmet, because the catalogue had nothing to put on.
    EXPECT_EQ(wearing().helmet_id, ID::none);
    EXPECT_TRUE(log.Contains("helmet - pig_helmet NO PART FOUND!!!!!"));
    EXPECT_TRUE(Shown(character->active_skirt_widget.get()));
    EXPECT_EQ(character->active_skirt_widget->transform().parent(), body->hip_bone.get());
    EXPECT_EQ(character->active_hair_widget->transform().parent(), head->hair_holder.get());
    EXPECT_TRUE(character->enabled());

    // Kept before the second DressUp, which changes the active references; the old widgets are
    // still needed to see that they were hidden.
    auto* oldSkirt = character->active_skirt_widget.get();
    auto* oldCape = character->active_cape_widget.get();
    build.skirt_id = ID::none;
    build.cape_id = ID::none;
    character->DressUp(build, true, true);
    EXPECT_TRUE(log.Contains("SetBodyPart skirt:none"));
    EXPECT_TRUE(log.Contains("NO PART FOUND!!!!!"));
    EXPECT_EQ(wearing().skirt_id, ID::none);
    EXPECT_FALSE(Shown(oldSkirt));
    EXPECT_EQ(wearing().cape_id, ID::none);
    EXPECT_FALSE(Shown(oldCape));
    // A look compared with itself has no wrong parts, even with empty slots in it.
    EXPECT_EQ(wearing().PercentageMatch(wearing()).wrong_count, 0);
}

TEST_F(CharacterWorld, DressUpWithNoTorsoDrawsALaterHeadAtDoubleScale) {
    auto build = Look(ID::elsa_outfit, ID::none, ID::none, ID::none);
    build.head_id = ID::none;
    Dress(build);
    // With no torso or head chosen, the bones are scaled to zero, which hides those regions of the
    // body mesh.
    EXPECT_EQ(body->spine_1_scaler_bone->localScale, Vec3(0));
    EXPECT_EQ(body->head_scaler_bone->localScale, Vec3(0));
    EXPECT_FALSE(Shown(head));
    character->SetBodyPart(Slot::hair, ID::bun_hair);  // hair first shows the head
    EXPECT_TRUE(Shown(head));
    // No head was asked for, yet putting on hair also records the head that carries it.
    EXPECT_EQ(wearing().head_id, ID::normal_head);
    // The two scalers are separate: the head's own one goes to 2, while the body's returns from 0
    // to 1.
    EXPECT_EQ(head->head_scaler->localScale, Vec3(2));
    EXPECT_EQ(body->head_scaler_bone->localScale, Vec3(1));
}

TEST_F(CharacterWorld, CoverUps) {
    struct Case {
        // Each case runs act on a freshly dressed character and lists the ids expected in the
        // record. backup tells whether a saved clean look should still be held afterwards.
        const char* name;
        std::function<void(CharacterStructureWidget&)> act;
        ID outfit, coverup, hair, skirt;
        bool backup;
    };
    std::vector<Case> cases = {
        {"mud saves the clean look", [](auto& c) { c.ApplyCoverUp(ID::mud_coverup); }, ID::mud_coverup,
         ID::mud_coverup, ID::bun_hair, ID::mini_skirt, true},
        {"washing restores it",
         [](auto& c) {
             c.ApplyCoverUp(ID::mud_coverup);
             // Hair chosen under the mud does not last: washing returns to the look saved when the
             // mud went on, with bun_hair.
             c.SetHair(ID::elsa_hair);
             c.ApplyCoverUp(ID::none);
         },
         ID::elsa_outfit, ID::none, ID::bun_hair, ID::mini_skirt, false},
        {"a second cover-up keeps the first clean look",
         [](auto& c) {
             c.ApplyCoverUp(ID::mud_coverup);
             // Goo goes on over mud. If it saved the look again, washing would bring back
             // mud_coverup as the outfit.
             c.ApplyCoverUp(ID::goo_coverup);
             c.ApplyCoverUp(ID::none);
         },
         ID::elsa_outfit, ID::none, ID::bun_hair, ID::mini_skirt, false},
        {"a new outfit ends the cover-up",
         [](auto& c) {
             c.ApplyCoverUp(ID::goo_coverup);
             // A real outfit replaces the cover-up directly, so the saved look must be dropped or
             // a later wash would undo the new outfit.
             c.SetBodyOutfit(ID::cat_outfit);
         },
         ID::cat_outfit, ID::none, ID::bun_hair, ID::mini_skirt, false},
        {"water washes it off",
         [](auto& c) {
             c.ApplyCoverUp(ID::mud_coverup);
             // The water gate has to end in the same state as ApplyCoverUp with none.
             c.ApplyCharacterEffector(GateType::WATER);
         },
         ID::elsa_outfit, ID::none, ID::bun_hair, ID::mini_skirt, false},
        {"washing with nothing on leaves her hair alone",
         [](auto& c) {
             c.SetHair(ID::elsa_hair);
             // Nothing was saved, so there is nothing to restore, and the hair set just before
             // stays.
             c.ApplyCoverUp(ID::none);
         },
         ID::elsa_outfit, ID::none, ID::elsa_hair, ID::mini_skirt, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dress(Look(ID::elsa_outfit, ID::bun_hair, ID::mini_skirt));
        // One character runs all the cases, and the first ends with a saved look. Clearing it
        // after Dress gives each case a clean start.
        character->clean_hair = character->clean_outfit = character->clean_skirt = ID::none;
        character->BACKUP_body_parts.reset();
        c.act(*character);
        EXPECT_EQ(wearing().outfit, c.outfit);
        EXPECT_EQ(wearing().coverup_id, c.coverup);
        EXPECT_EQ(wearing().hair_id, c.hair);
        EXPECT_EQ(wearing().skirt_id, c.skirt);
        EXPECT_EQ(character->BACKUP_body_parts.has_value(), c.backup);
        // Holds under a cover-up as well: the hair turns muddy but is not hidden.
        EXPECT_TRUE(Shown(character->active_hair_widget.get()));
    }
}

TEST_F(CharacterWorld, BotKeepsItsSkinForEveryColourButNaturalAndNone) {
    struct Case {
        bool bot;
        StandardColor given, kept;
    };
    const Case cases[] = {
        {true, StandardColor::green, StandardColor::light_brown},
        {true, StandardColor::none, StandardColor::none},
        {true, StandardColor::light_brown, StandardColor::light_brown},
        {false, StandardColor::green, StandardColor::green},
        {false, StandardColor::red_black, StandardColor::red_black},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(EnumName(c.given) + (c.bot ? " bot" : " player"));
        // Dressing happens with the flag off, so each case starts as a player with light_brown
        // skin and only the call under test sees a bot.
        character->IS_BOT = false;
        Dress(Look(ID::elsa_outfit, ID::none, ID::none));
        character->IS_BOT = c.bot;
        // Without this, a refusal logged earlier could answer for the current case.
        log.Clear();
        character->SetSkinColor(c.given);
        EXPECT_EQ(wearing().skin_standardColor_id, c.kept);
        // The message must appear exactly when the colour was refused, so this also fails if an
        // accepted colour is logged as ignored.
        EXPECT_EQ(log.Contains("SetSkinColor IGNORED BY BOT " + EnumName(c.given)), c.given != c.kept);
    }
}

TEST_F(CharacterWorld, DeathModeTwiceThenOffRestoresWhatWasVisible) {
    Dress(Look(ID::elsa_outfit, ID::bun_hair, ID::mini_skirt));
    // The skirt is the control: leaving death mode must restore the earlier state, not simply
    // switch every renderer on.
    auto* hidden = character->active_skirt_widget->GetComponent<MeshRenderer>();
    hidden->SetEnabled(false);  // off before death: stays off
    auto* bodyRenderer = body->GetComponent<MeshRenderer>();
    auto* hairRenderer = character->active_hair_widget->GetComponent<MeshRenderer>();
    character->ActivateDeathMode(true);
    EXPECT_FALSE(bodyRenderer->enabled());
    EXPECT_FALSE(hairRenderer->enabled());
    // By now all the renderers are off. If the second call recorded that state, turning death mode
    // off would restore nothing.
    character->ActivateDeathMode(true);
    character->ActivateDeathMode(false);
    EXPECT_TRUE(bodyRenderer->enabled());
    EXPECT_TRUE(hairRenderer->enabled());
    EXPECT_FALSE(hidden->enabled());
}

TEST_F(CharacterWorld, SizeGatesStayInBoundsAndTheNeckCompounds) {
    // Inside this test the name Step means this struct and hides the fixture's Step(), so time is
    // moved with Advance.
    struct Step {
        GateType type;
        GateProcess process;
        float amount;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        GateType read;
        float multiplier;
    };
    const std::vector<Case> cases = {
        {"hands capped at 7", {{GateType::hands, GateProcess::multiply, 10}}, GateType::hands, 7},
        {"hands floor 0", {{GateType::hands, GateProcess::subtract, 5}}, GateType::hands, 0},
        {"legs floor 0.3", {{GateType::legs, GateProcess::divide, 100}}, GateType::legs, 0.3f},
        {"legs cap 10", {{GateType::legs, GateProcess::add, 50}}, GateType::legs, 10},
        {"ears cap 20", {{GateType::ears, GateProcess::multiply, 30}}, GateType::ears, 20},
        {"head has no cap", {{GateType::head, GateProcess::multiply, 40}}, GateType::head, 40},
        {"arms never negative", {{GateType::arms, GateProcess::subtract, 3}}, GateType::arms, 0},
        {"divide by zero keeps it", {{GateType::head, GateProcess::divide, 0}}, GateType::head, 1},
        {"set keeps it", {{GateType::hands, GateProcess::set, 4}}, GateType::hands, 1},
        {"neck twice +1",
         {{GateType::neck, GateProcess::add, 1}, {GateType::neck, GateProcess::add, 1}},
         GateType::neck,
         3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterSizes& sizes = character->sizes;
        // The multipliers outlive a case, so all six go back to 1; otherwise the hands left at 7
        // would spoil the next hands case.
        sizes.head = sizes.neck = sizes.hands = sizes.arms = sizes.legs = sizes.ears = 1;
        Dress(Look(ID::elsa_outfit, ID::none, ID::none));
        float rest = character->sizes.default_neck_distance;
        for (auto& s : c.steps) {
            character->ApplyBodyModification(s.type, s.process, s.amount);
            // Lets the neck reach its target before the next gate, since growth multiplies the
            // length it has at that moment.
            Advance(0.3f);
        }
        EXPECT_FLOAT_EQ(sizes.Multiplier(c.read), c.multiplier);
        if (c.read == GateType::neck) {
            // The first +1 makes the multiplier 2 and doubles the neck; the second makes it 3 and
            // triples that, so 2 x 3 = 6 rest lengths.
            EXPECT_NEAR(character->sizes.neck_distance, 6 * rest, 1e-4f);
        }
        if (c.read == GateType::hands) {
            EXPECT_FLOAT_EQ(body->hands_scaler_bone[0]->localScale.x, c.multiplier);
        }
    }
}

TEST_F(CharacterWorld, SubtractNeverLengthensTheNeckAndTheBotIgnoresSizes) {
    Dress(Look(ID::elsa_outfit, ID::none, ID::none));
    float rest = character->sizes.default_neck_distance;
    // The checks below compare multiples of this length, and with a rest of 0 they would all be
    // the same.
    ASSERT_GT(rest, 0);
    character->ApplyBodyModification(GateType::neck, GateProcess::add, 2);
    Advance(0.3f);
    float grown = character->sizes.neck_distance;
    // The multiplier goes from 1 to 3 in a single gate, so the neck is 3 rest lengths; two
    // separate +1 gates would give 6.
    EXPECT_NEAR(grown, 3 * rest, 1e-4f);
    character->ApplyBodyModification(GateType::neck, GateProcess::subtract, 1);
    Advance(0.3f);
    EXPECT_LT(character->sizes.neck_distance, grown);
    character->ApplyBodyModification(GateType::neck, GateProcess::set, 5);
    Advance(0.3f);
    // A set gate changes no size, so the neck keeps its shortened length despite the amount of 5.
    EXPECT_LT(character->sizes.neck_distance, grown);

    character->IS_BOT = true;
    character->ApplyBodyModification(GateType::hands, GateProcess::add, 2);
    EXPECT_TRUE(log.Contains("ApplyBodyModification IGNORED BY BOT hands add 2"));
    // The log line alone would not prove that the gate was ignored, so the multiplier is read too.
    EXPECT_FLOAT_EQ(character->sizes.hands, 1);
    CollectedGate torso;
    torso.gateType = GateType::torso_select;
    character->GateCollected(torso);
    EXPECT_EQ(wearing().torso_id, ID::normal_female_torso);
}

TEST_F(CharacterWorld, TorsoGateByProcessAndALegGateLiftsTheBodyAFrameLater) {
    Dress(Look(ID::elsa_outfit, ID::none, ID::none));
    CollectedGate gate;
    gate.gateType = GateType::torso_select;
    gate.gateProcess = GateProcess::add;
    character->GateCollected(gate);
    // The torso id changes at once; the spine's scale needs the time given below to arrive at
    // 1.75.
    EXPECT_EQ(wearing().torso_id, ID::strong_male_torso);
    Advance(0.3f);
    EXPECT_NEAR(body->spine_bones[3]->localScale.x, 1.75f, 1e-5f);
    gate.gateProcess = GateProcess::subtract;
    character->GateCollected(gate);
    EXPECT_EQ(wearing().torso_id, ID::normal_female_torso);

    gate.gateType = GateType::legs;
    gate.gateProcess = GateProcess::add;
    gate.amount = 1;
    // Read before the gate, because the lift is measured from wherever the body stood.
    float before = body->transform().localPosition.y;
    character->GateCollected(gate);
    // One more on the multiplier doubles both lengths, so the body rises by exactly one rest leg
    // plus one rest shin.
    float lift = (character->sizes.default_leg_distance + character->sizes.default_shin_distance);
    Step();
    EXPECT_NEAR(character->body_position_offset.y, lift, 1e-4f);
    // The first step fills in body_position_offset, and the body's own position is read after this
    // second one. A single step would not be enough for the check below.
    Step();
    EXPECT_NEAR(body->transform().localPosition.y, before + lift, 1e-4f);
}

}  // namespace
}  // namespace lumette

namespace lumette {
namespace {

// Stands in for a real mount and records only the speed blend. Its own transform is the rider
// point, so a test can tell which mount carries the body from the body's parent.
class StubMount : public Component, public ICharacterMount {
    LUMETTE_COMPONENT(StubMount)
public:
    MountID id = MountID::none;
    // Starts outside the value the test sends, so 0.7 can only come from a SetSpeedBlend call.
    float blend = -1;
    MountID GetMountID() const override { return id; }
    Transform* RiderPoint() override { return &transform(); }
    void ShowMount() override { gameObject()->SetActive(true); }
    void HideMount() override { gameObject()->SetActive(false); }
    void SetSpeedBlend(float b) override { blend = b; }
    void TakeMountPart(int) override {}
    void TakeSkinColor(StandardColor) override {}
};

TEST_F(CharacterWorld, MountsPickTheirRidingStateAndCarryTheBody) {
    auto* animator = body->gameObject()->AddComponent<Animator>();
    // Assigned before Dress and SetMount, so the riding states reach an animator the test can
    // read.
    body->my_animator = animator;
    const std::pair<MountID, CharacterMovementState> cases[] = {
        {MountID::elephant, CharacterMovementState::hug_pose_mount},
        {MountID::snowman, CharacterMovementState::surf},
        {MountID::money_roll, CharacterMovementState::run_on_ball},
        {MountID::wings, CharacterMovementState::flying},
        {MountID::unicorn, CharacterMovementState::ride}};
    for (auto& [id, state] : cases) {
        auto* m = Make(EnumName(id), root)->AddComponent<StubMount>();
        m->id = id;
        // The list holds the interface, not the component, which is why the loop below casts back
        // to StubMount.
        character->mounts.push_back(static_cast<ICharacterMount*>(m));
    }
    Dress(CharacterStructureBuildData_SO{});
    // Set before there is a mount. SetMount must remember this speed and pass it to every mount it
    // activates.
    character->SetMoveBlendSpeed(0.7f);
    for (auto& [id, state] : cases) {
        SCOPED_TRACE(EnumName(id));
        // She goes from one mount straight to the next, so the body must also leave the previous
        // rider point each time.
        character->SetMount(id);
        EXPECT_EQ(animator->GetInteger("state"), static_cast<int>(state));
        // The animator gets both the state number and a trigger named after the state.
        EXPECT_TRUE(animator->IsTriggerSet(EnumName(state)));
        EXPECT_EQ(wearing().mount, id);
        auto* m = dynamic_cast<StubMount*>(character->active_mount.get());
        ASSERT_TRUE(m);
        EXPECT_EQ(body->transform().parent(), &m->transform());
        EXPECT_FLOAT_EQ(m->blend, 0.7f);
    }
    // Getting off undoes all three parts of mounting: the state returns to 0, the body to its
    // holder, and the record to none.
    character->SetMount(MountID::none);
    EXPECT_EQ(animator->GetInteger("state"), 0);
    EXPECT_EQ(body->transform().parent(), character->holder.get());
    EXPECT_EQ(wearing().mount, MountID::none);
}

}  // namespace
}  // namespace lumette

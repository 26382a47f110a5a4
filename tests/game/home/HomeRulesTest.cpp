#include <gtest/gtest.h>

#include <cmath>

#include "game/home/HomeRecords.h"
#include "game/home/HomeRules.h"

namespace lumette {
namespace {

using namespace home_rules;
using U = UnlockableID;

// Stands on a spot from time 0 in steps of step seconds until until; returns the times each coin went.
std::vector<double> Stand(int price, double step, double until, int& credits, int& coins) {
    DrainState state;
    EnterSpot(state, 0);
    std::vector<double> paid_at;
    for (int i = 1; i * step <= until + 1e-9; ++i) {
        double now = i * step;
        int added = DrainStep(state, now, kWaitBeforeDrain, TimePerCredit(price), price, credits, coins);
        for (int k = 0; k < added; ++k) paid_at.push_back(now);
    }
    return paid_at;
}

TEST(HomeDrain, EachPriceDrainsAtItsPaceAfterTheWaitWhateverTheStep) {
    struct Case {
        int price;
        double step;
        double first_coin;  // the first coin goes one credit's time after the wait
        double full;        // and the price is paid 3 s after the wait
    } cases[] = {
        {100, 0.01, 0.53, 3.5}, {100, 0.02, 0.54, 3.5}, {10, 0.01, 0.8, 3.5}, {10, 1.0 / 60, 0.8, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "price " << c.price << " step " << c.step);
        int credits = 0, coins = 1000;
        auto paid = Stand(c.price, c.step, 5.0, credits, coins);
        ASSERT_EQ(paid.size(), static_cast<size_t>(c.price));
        EXPECT_NEAR(paid.front(), c.first_coin, c.step);
        EXPECT_NEAR(paid.back(), c.full, c.step);
        EXPECT_EQ(credits, c.price);
        EXPECT_EQ(coins, 1000 - c.price);
        // Half-way through the drain about half the price is paid: the pace is one coin per 3 s / price.
        size_t by_half = std::count_if(paid.begin(), paid.end(), [](double t) { return t <= 2.0 + 1e-9; });
        EXPECT_NEAR(static_cast<double>(by_half), c.price / 2.0, c.price * 0.02 + 1);
    }
}

TEST(HomeDrain, NothingIsTakenDuringTheWaitAndLeavingRestartsIt) {
    int credits = 0, coins = 50;
    DrainState state;
    EnterSpot(state, 10);
    EXPECT_EQ(DrainStep(state, 10.49, kWaitBeforeDrain, TimePerCredit(100), 100, credits, coins), 0);
    EXPECT_EQ(DrainStep(state, 10.5, kWaitBeforeDrain, TimePerCredit(100), 100, credits, coins), 0);
    EXPECT_EQ(DrainStep(state, 10.62, kWaitBeforeDrain, TimePerCredit(100), 100, credits, coins), 4);
    EnterSpot(state, 20);  // stepped off and on again: the wait runs again
    EXPECT_EQ(DrainStep(state, 20.3, kWaitBeforeDrain, TimePerCredit(100), 100, credits, coins), 0);
    EXPECT_EQ(credits, 4);
    EXPECT_EQ(coins, 46);
}

TEST(HomeDrain, CoinsNeverGoBelowZeroAndEveryCoinTakenIsPaid) {
    struct Case {
        int coins;
        int price;
        int paid_credits;
    } cases[] = {{0, 100, 0}, {7, 100, 7}, {100, 100, 100}, {250, 100, 100}, {3, 10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, price " << c.price);
        int credits = 0, coins = c.coins;
        Stand(c.price, 0.02, 6.0, credits, coins);
        EXPECT_EQ(credits, c.paid_credits);
        EXPECT_GE(coins, 0);
        EXPECT_EQ(coins + credits, c.coins);  // nothing lost, nothing made
    }
}

TEST(HomeDrain, HalfWayResumeKeepsEveryPaidCoin) {
    // Leaving at any count and reopening restores exactly that count from the saved fraction.
    for (int price : {1, 3, 7, 10, 29, 100, 333, 1000})
        for (int paid = 0; paid <= price; ++paid) {
            float progress = static_cast<float>(paid) / static_cast<float>(price);
            ASSERT_EQ(CreditsPaid(progress, price), paid) << paid << " of " << price;
        }
    EXPECT_EQ(CreditsPaid(-0.5f, 100), 0);  // a broken record pays nothing and owes nothing
    EXPECT_EQ(CreditsPaid(7.0f, 100), 100);
    EXPECT_EQ(CreditsPaid(std::nanf(""), 100), 0);
}

TEST(HomeGraph, RevealListSkipsRevealedMissingAndRepeatedPieces) {
    std::vector<U> in_room{U::bed, U::lamp_side_table, U::potted_plant, U::wardrobe};
    std::vector<U> missing;
    auto shown = PiecesToReveal({U::wardrobe, U::harp, U::bed, U::potted_plant, U::wardrobe}, {U::bed},
                                in_room, &missing);
    EXPECT_EQ(shown, (std::vector<U>{U::wardrobe, U::potted_plant}));
    EXPECT_EQ(missing, std::vector<U>{U::harp});
}

TEST(HomeGraph, RevealOrderVisitsEachPieceOnceEvenThroughACycle) {
    UnlockGraph graph{{U::bed, {U::lamp_side_table, U::wardrobe}},
                      {U::lamp_side_table, {U::potted_plant, U::bed}},  // back to the start: a cycle
                      {U::wardrobe, {U::potted_plant}},
                      {U::potted_plant, {U::wardrobe}}};
    EXPECT_EQ(RevealOrder(graph, {U::bed}),
              (std::vector<U>{U::bed, U::lamp_side_table, U::wardrobe, U::potted_plant}));
    EXPECT_EQ(RevealOrder(graph, {U::clock, U::clock}), std::vector<U>{U::clock});
}

TEST(HomeRecords, FirstOpeningCreatesTheRecordsAndLookupsTakeTheFirstMatch) {
    IdleArcadeMetaSaveData data;
    EXPECT_EQ(home_records::GetMetaLevelSaveData(data, MetaLevelID::level_0), nullptr);
    MetaLevelSaveData& level = home_records::InitSaveData(data, MetaLevelID::level_0);
    EXPECT_EQ(&home_records::InitSaveData(data, MetaLevelID::level_0), &level);  // once only
    ASSERT_EQ(data.levels_save_data.size(), 1u);
    EXPECT_TRUE(level.metaRoomSaveDatas.empty());
    MetaRoomSaveData& room = home_records::RoomRecord(level, RoomID::room_1);
    EXPECT_EQ(room.roomID, RoomID::room_1);
    EXPECT_EQ(home_records::GetMetaRoomSaveData(level, RoomID::room_0), nullptr);
    UnlockableSaveData& bed = home_records::RevealObject(room, U::bed);
    EXPECT_EQ(bed.unlocked_version, -1);
    EXPECT_EQ(bed.allowed_to_unlock_up_to_version, 0);
    EXPECT_EQ(bed.unlock_progress, 0);
    home_records::RevealObject(room, U::bed).unlock_progress = 0.5f;  // a duplicate from an old file
    EXPECT_EQ(home_records::GetUnlockableSaveData(room, U::bed)->unlock_progress, 0);
}

TEST(HomeJoystick, DragTable) {
    struct Case {
        Vec2 centre, finger;
        float radius;
        float deflection;
        Vec2 ring_after;
    } cases[] = {
        {{0, 0}, {100, 0}, 50, 1.0f, {50, 0}},     // twice the radius: full speed, the ring 50 behind
        {{0, 0}, {25, 0}, 50, 0.5f, {0, 0}},       // inside the ring: it stays
        {{10, 10}, {10, 10}, 50, 0.0f, {10, 10}},  // on the centre: no deflection, the ring stays
        {{0, 0}, {0, -200}, 5, 1.0f, {0, -195}},   // the smallest ring trails closely
    };
    for (const Case& c : cases) {
        auto drag = DragJoystick(c.centre, c.finger, c.radius);
        EXPECT_FLOAT_EQ(drag.deflection, c.deflection);
        EXPECT_NEAR(drag.ring_centre.x, c.ring_after.x, 1e-4);
        EXPECT_NEAR(drag.ring_centre.y, c.ring_after.y, 1e-4);
    }
    EXPECT_EQ(SteeringDirection(DragJoystick({3, 3}, {3, 3}, 50).direction), Vec3(0));
    EXPECT_FLOAT_EQ(RingRadiusForSensitivity(0.97f), 5);
    EXPECT_FLOAT_EQ(RingRadiusForSensitivity(0.0f), 100);
    EXPECT_FLOAT_EQ(RingRadiusForSensitivity(0.5f), 50);
    EXPECT_FLOAT_EQ(RingRadiusForSensitivity(-3.0f), 100);
}

TEST(HomeJoystick, WalkIsRelativeToTheCameraAndProportionalToTheDeflection) {
    // A camera looking down at the room along +z, and one turned to look along +x.
    Vec3 fwd(0, -0.6f, 0.8f), right(1, 0, 0);
    Vec3 fwd_x(0.8f, -0.6f, 0), right_x(0, 0, -1);
    auto up = Walk(fwd, right, SteeringDirection({0, 1}), 6, 1);
    EXPECT_NEAR(up.velocity.z, 6, 1e-4);
    EXPECT_NEAR(up.yaw, 0, 1e-3);
    auto turned = Walk(fwd_x, right_x, SteeringDirection({0, 1}), 6, 0.5f);
    EXPECT_NEAR(turned.velocity.x, 3, 1e-4);
    EXPECT_NEAR(turned.yaw, 90, 1e-3);
    auto left = Walk(fwd, right, SteeringDirection({-1, 0}), 6, 1);
    EXPECT_NEAR(left.velocity.x, -6, 1e-4);
    EXPECT_FALSE(Walk(fwd, right, SteeringDirection({0, 0}), 6, 1).moving);
    EXPECT_FALSE(Walk(fwd, right, SteeringDirection({0, 1}), 6, 0).moving);
}

// A bed covering x 0..2, z 0..1 and a lamp beside it at x 3..4; her half width 0.25.
TEST(HomeFurniture, SheStopsAtAPieceSlidesAlongItAndLeavesOneThatAppearedAroundHer) {
    const std::vector<FloorBox> room = {{{0, 0}, {2, 1}}, {{3, 0}, {4, 1}}};
    struct Case {
        const char* name;
        Vec2 from, to, end;
    };
    const Case cases[] = {
        {"clear of everything", {-1, -1}, {-0.9f, -0.9f}, {-0.9f, -0.9f}},
        {"straight into the bed's front: stops at it", {1, -0.3f}, {1, -0.2f}, {1, -0.25f}},
        {"into its side", {-0.3f, 0.5f}, {-0.2f, 0.5f}, {-0.25f, 0.5f}},
        {"at a slant into its front: slides along", {1, -0.3f}, {1.1f, -0.2f}, {1.1f, -0.25f}},
        {"at a slant into its corner: slides past the corner",
         {-0.3f, -0.3f},
         {-0.2f, -0.2f},
         {-0.2f, -0.25f}},
        {"between bed and lamp, both held", {2.5f, 0.5f}, {2.6f, 0.6f}, {2.6f, 0.6f}},
        {"into the lamp from the gap", {2.7f, 0.5f}, {2.8f, 0.5f}, {2.75f, 0.5f}},
        {"standing in the bed (it appeared there): walks out", {1, 0.5f}, {1, 0.4f}, {1, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 end = BlockedStep(c.from, c.to, 0.25f, room);
        EXPECT_NEAR(end.x, c.end.x, 1e-5);
        EXPECT_NEAR(end.y, c.end.y, 1e-5);
    }
}

}  // namespace
}  // namespace lumette

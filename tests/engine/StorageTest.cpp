#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

using StorageTest = TestWorld;

TEST_F(StorageTest, AtomicWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    ASSERT_TRUE(Storage::WriteAtomic("game_data.dat", "old"));
    Storage::SetWriteFaultHook([](const std::string& stage) { return stage != "before-rename"; });
    std::string error;
    EXPECT_FALSE(Storage::WriteAtomic("game_data.dat", "new", &error));
    EXPECT_NE(error.find("interrupted"), std::string::npos);
    EXPECT_EQ(Storage::Read("game_data.dat").value_or(""), "old");
    Storage::SetWriteFaultHook({});
    ASSERT_TRUE(Storage::WriteAtomic("game_data.dat", "newer"));
    EXPECT_EQ(Storage::Read("game_data.dat").value_or(""), "newer");
    EXPECT_EQ(Storage::Read(Storage::BackupName("game_data.dat")).value_or(""), "old");
}

TEST_F(StorageTest, OnlyBareFileNamesAreAccepted) {
    for (const char* bad : {"../escape", "a/b", "..", "", "x\\y", "..hidden"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Storage::IsBareName(bad));
        EXPECT_FALSE(Storage::WriteAtomic(bad, "x"));
        EXPECT_FALSE(Storage::Read(bad));
    }
    EXPECT_TRUE(Storage::IsBareName("picture_3.dat"));
    EXPECT_TRUE(log.ContainsPart("refused file name"));
}

TEST_F(StorageTest, RenameNeverOverwrites) {
    ASSERT_TRUE(Storage::WriteAtomic("a.dat", "a"));
    ASSERT_TRUE(Storage::WriteAtomic("b.dat", "b"));
    EXPECT_FALSE(Storage::Rename("a.dat", "b.dat"));
    EXPECT_EQ(Storage::Read("b.dat").value_or(""), "b");
    EXPECT_TRUE(Storage::Rename("a.dat", "c.dat"));
    EXPECT_FALSE(Storage::Exists("a.dat"));
}

using ServicesTest = TestWorld;

TEST_F(ServicesTest, StandInsAnswerInTheFrameLoopNeverInsideTheCall) {
    bool ready = false;
    publisher().script.readyDelay = 0.5f;
    publisher().Initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    Advance(0.4f);
    EXPECT_FALSE(ready);
    Advance(0.2f);
    EXPECT_TRUE(ready);

    bool started = false;
    publisher().LevelStarted(3, [&] { started = true; });
    EXPECT_FALSE(started);
    Step(10);
    EXPECT_TRUE(started);
}

TEST_F(ServicesTest, ScriptedVideoOutcomes) {
    struct Case {
        VideoOutcome outcome;
        int rewarded, closed;
    } cases[] = {{VideoOutcome::RewardedThenClosed, 1, 1},
                 {VideoOutcome::ClosedEarly, 0, 1},
                 {VideoOutcome::NeverAnswers, 0, 0}};
    for (auto& c : cases) {
        int rewarded = 0, closed = 0;
        publisher().script.videoOutcome = c.outcome;
        auto s1 = publisher().onRewarded.Add([&](const RewardInfo&) { ++rewarded; });
        auto s2 = publisher().onAdClosed.Add([&](AdUnit) { ++closed; });
        publisher().ShowRewardedVideo("Revive_RV");
        EXPECT_EQ(rewarded + closed, 0);
        Advance(publisher().script.videoSeconds + 0.5f);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(closed, c.closed);
        publisher().CloseVideo();
        s1.Remove();
        s2.Remove();
    }
}

TEST_F(ServicesTest, NeverReadyMeansNeverCalled) {
    bool ready = false;
    publisher().script.readyDelay.reset();
    publisher().Initialize([&] { ready = true; });
    Advance(5);
    EXPECT_FALSE(ready);
}

}  // namespace
}  // namespace lumette

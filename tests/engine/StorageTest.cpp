#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>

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
    // The backup holds what the last successful write replaced. The interrupted write never got
    // that far, so its bytes are in neither file.
    EXPECT_EQ(Storage::Read(Storage::BackupName("game_data.dat")).value_or(""), "old");
}

TEST_F(StorageTest, OnlyBareFileNamesAreAccepted) {
    // A name that merely begins with two dots is refused as well, even without a separator, and so
    // is the empty name.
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

// What is on disk now, without the flush a Storage::Read does first.
std::string OnDisk(const std::string& name) {
    // A missing file gives an empty string, which the queue test relies on when no backup was
    // made.
    std::ifstream in(Storage::DataDir() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StorageTest, QueuedWritesCoalesceIntoTheNewestAndAreOnDiskAfterAFlush) {
    // The writer is held inside the first write, so the two that follow wait in the queue together.
    std::mutex m;
    std::condition_variable cv;
    // Without a writer thread nobody else could set release while the hook waits for it, so it
    // starts out true and the wait returns at once.
    bool inFirst = false, release = !Storage::WritesOnAThread();
    std::vector<std::string> stages;
    Storage::SetWriteFaultHook([&](const std::string& stage) {
        std::unique_lock lock(m);
        stages.push_back(stage);
        if (stages.size() == 1) {
            inFirst = true;
            cv.notify_all();
            // The wait gives up m while it sleeps, so the test can take the lock and set release.
            cv.wait(lock, [&] { return release; });
        }
        return true;
    });
    Storage::WriteLater("game_data.dat", "first");
    if (Storage::WritesOnAThread()) {
        std::unique_lock lock(m);
        // If more were queued before the writer is inside the first write, first could be merged
        // away and the counts below would differ.
        cv.wait(lock, [&] { return inFirst; });
    }
    Storage::WriteLater("game_data.dat", "second");
    uint64_t newest = Storage::WriteLater("game_data.dat", "third");
    EXPECT_TRUE(Storage::WritePending("game_data.dat"));
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    EXPECT_TRUE(Storage::Flush());
    EXPECT_FALSE(Storage::WritePending("game_data.dat"));
    EXPECT_EQ(OnDisk("game_data.dat"), "third");
    ASSERT_TRUE(Storage::LastWrite("game_data.dat"));
    EXPECT_EQ(Storage::LastWrite("game_data.dat")->ticket, newest);
    // "second" was never written: the backup is the write before "third", if the writer made one.
    size_t writes = Storage::WritesOnAThread() ? 2 : 1;
    EXPECT_EQ(stages.size(), 2 * writes);
    EXPECT_EQ(OnDisk(Storage::BackupName("game_data.dat")), writes == 2 ? "first" : "");
    Storage::SetWriteFaultHook({});
}

TEST_F(StorageTest, ReadsSeeQueuedBytesAndFailuresAreReportedOnTheFrame) {
    ASSERT_TRUE(Storage::WriteAtomic("game_data.dat", "good"));
    Storage::WriteLater("game_data.dat", "newer");
    EXPECT_EQ(Storage::Read("game_data.dat").value_or(""), "newer");

    for (const char* cut : {"temp-written", "before-rename"}) {
        SCOPED_TRACE(cut);
        std::string stage = cut;
        // Only the stage named in this round fails, so the two rounds cut a write at each of its
        // stages. The old bytes must stay on disk both times.
        Storage::SetWriteFaultHook([stage](const std::string& s) { return s != stage; });
        std::vector<WriteOutcome> seen;
        log.Clear();
        Storage::WriteLater("game_data.dat", "lost", [&](const WriteOutcome& o) { seen.push_back(o); });
        EXPECT_TRUE(seen.empty());  // never inside the call
        EXPECT_FALSE(Storage::Flush());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].ok);
        EXPECT_NE(seen[0].error.find("interrupted"), std::string::npos);
        EXPECT_FALSE(Storage::LastWrite("game_data.dat")->ok);
        EXPECT_TRUE(log.ContainsPart("Write \"game_data.dat\": interrupted"));
        EXPECT_EQ(OnDisk("game_data.dat"), "newer");
    }
    Storage::SetWriteFaultHook({});
    EXPECT_EQ(Storage::WriteLater("../escape", "x"), 0u);
    Storage::WriteLater("game_data.dat", "again");
    Step(1);  // the frame reports what the writer finished, without waiting for it
    // The writer may still be busy after a single frame, so a flush is needed before the disk is
    // read.
    EXPECT_TRUE(Storage::Flush());
    EXPECT_TRUE(Storage::LastWrite("game_data.dat")->ok);
    EXPECT_EQ(OnDisk("game_data.dat"), "again");
}

using ServicesTest = TestWorld;

TEST_F(ServicesTest, StandInsAnswerInTheFrameLoopNeverInsideTheCall) {
    bool ready = false;
    publisher().script.readyDelay = 0.5f;
    publisher().Initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    // 0.4 seconds fall short of the delay of 0.5, and the 0.2 that follow pass it.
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
        // Comes after the counts are checked, so a close it reports cannot change them. The
        // handlers are then removed because they refer to this round's counters, while the
        // publisher lives on into the next round.
        publisher().CloseVideo();
        s1.Remove();
        s2.Remove();
    }
}

TEST_F(ServicesTest, NeverReadyMeansNeverCalled) {
    bool ready = false;
    // With no delay set the answer never comes, which differs from a delay of zero.
    publisher().script.readyDelay.reset();
    publisher().Initialize([&] { ready = true; });
    Advance(5);
    EXPECT_FALSE(ready);
}

}  // namespace
}  // namespace lumette

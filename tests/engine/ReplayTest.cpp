/*
 * Checks that a recorded play can be written as text, read back and replayed to the same state
 * digests. A PlayRecorder notes touches, files and a digest per frame in one world and hands over
 * a Replay when it stops. WriteReplay and ReadReplay carry that through text, and a PlayReplayer
 * in a fresh World plays it and names the first frame whose digest differs. The tests supply the
 * digest functions, so each decides which state counts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/PlayRecording.h"
#include "engine/input/Replay.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// The seed is the largest 64-bit number, so passing it through a double or a signed type would
// alter it. frames and digests must agree, 40 of each, since the reader refuses more digests than
// frames.
Replay Sample() {
    Replay r;
    r.seed = 18446744073709551615ull;
    r.width = 720;
    r.height = 1280;
    r.frames = 40;
    r.remake = "bash tools/record_replays.sh sample";
    r.videoStandIn = true;
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // Every byte, and lengths that end base64 with two, one and no padding characters.
    r.files = {{"game_data.dat", all}, {"a", "x"}, {"b", "xy"}, {"c", "xyz"}, {"empty", ""}};
    r.content = {{"data/levels/level_1.json", 0x0123456789abcdefull}};
    // Two touches share frame 3, so the order within a frame has to survive too. 0.1 and 1/3 are
    // not exact in binary, and too few digits in the text would bring back another float. The end
    // has no position, which must stay distinct from a real (0, 0).
    r.touches = {{3, {InputSystem::Kind::begin, 0, Vec2(540.25f, 0.1f), true}},
                 {3, {InputSystem::Kind::move, 0, Vec2(1.0f / 3.0f, 1e-7f), true}},
                 {9, {InputSystem::Kind::end, 0, Vec2(0, 0), false}}};
    r.screens = {{5, 1080, 1920}};
    // The product wraps modulo 2^32, which spreads the digests over all 8 hex digits. The first
    // one is 0, so leading zeros are covered as well.
    for (uint32_t i = 0; i < 40; ++i) r.digests.push_back(i * 0x9e3779b9u);
    r.facts = {{"coin_count", 150}, {"scene_loads", {"_index", "level_1"}}};
    r.scene = "level_1";
    return r;
}

TEST(Replay, WrittenTextReadsBackTheSamePlay) {
    Replay r = Sample();
    std::string why;
    auto back = ReadReplay(WriteReplay(r), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_EQ(back->frames, 40);
    EXPECT_EQ(back->remake, r.remake);
    EXPECT_EQ(back->scene, "level_1");
    EXPECT_TRUE(back->videoStandIn);
    EXPECT_EQ(back->files, r.files);
    EXPECT_EQ(back->content, r.content);
    ASSERT_EQ(back->touches.size(), r.touches.size());
    for (size_t i = 0; i < r.touches.size(); ++i) {
        EXPECT_EQ(back->touches[i].frame, r.touches[i].frame);
        EXPECT_EQ(back->touches[i].event.kind, r.touches[i].event.kind);
        EXPECT_EQ(back->touches[i].event.hasPosition, r.touches[i].event.hasPosition);
        // Bit for bit, or the replayed finger would be a hair off the recorded one.
        EXPECT_EQ(back->touches[i].event.position, r.touches[i].event.position);
    }
    ASSERT_EQ(back->screens.size(), 1u);
    EXPECT_EQ(back->screens[0].width, 1080);
    EXPECT_EQ(back->digests, r.digests);
    EXPECT_EQ(back->facts, r.facts);
}

TEST(Replay, TextThatIsNotAReplayIsRefusedWithItsLine) {
    const std::string head = "lumette-replay 1\nframes 10\n";
    struct Case {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "not a replay"},
        {"lumette-replay 2\n", "line 1"},
        {head + "touch 3 press 0 1 2\n", "line 3"},
        {head + "touch 3 begin 0\n", "needs its place"},
        {head + "touch 5 move 0 1 2\ntouch 4 move 0 1 2\n", "out of frame order"},
        {head + "file ../game_data.dat eA==\n", "bare file name"},
        {head + "scene ../scenes/level_1\n", "plain scene name"},
        {head + "scene\n", "plain scene name"},
        {head + "file game_data.dat e!==\n", "not base64"},
        {head + "digest 0 1234567\n", "8 hex digits"},
        {head + "digest 4 12345678\n", "out of order"},
        {head + "digest 0 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 "
                "00000000 00000000 00000000\n",
         "more digests than frames"},
        {head + "facts [1, 2]\n", "JSON object"},
        {head + "screen 0 0\n", "width and a height"},
        {head + "frames -3\n", "count of frames"},
        {head + "jump 3\n", "unknown line"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ReadReplay(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
    }
}

// The state a test world's digest sees: where the first finger is and whether it is down.
uint32_t FingerDigest(World& world) {
    const auto& input = world.System<InputSystem>();
    const Touch* t = input.FindTouch(0);
    // x is cut to a whole number and y is left out: a finger at (160, 210) gives 1600 plus its
    // phase. A change in y alone goes unnoticed.
    return t ? static_cast<uint32_t>(t->position.x) * 10 + static_cast<uint32_t>(t->phase) : 7;
}

class PlayRecordingTest : public TestWorld {};

TEST_F(PlayRecordingTest, RecordedTouchesReplayFrameForFrameAndAChangeIsFoundAtItsFrame) {
    WriteFile("game_data.dat", "the save at the start");
    Storage::SetDataDir(tempDir());
    auto& recorder = world().System<PlayRecorder>();
    recorder.Start(42, [this] { return FingerDigest(world()); });
    // Frames count from 0. These two are frames 0 and 1, the touch begins in frame 2, both moves
    // fall in frame 5 and the end in frame 6, which makes 2 + 3 + 1 + 4 = 10 frames and 4 touches.
    Step(2);
    input().BeginTouch(0, Vec2(100, 200));
    Step(3);
    input().MoveTouch(0, Vec2(150, 200));
    input().MoveTouch(0, Vec2(160, 210));
    Step(1);
    input().EndTouch(0, Vec2(170, 210));
    Step(4);
    Replay replay = recorder.Stop({{"done", true}});
    ASSERT_EQ(replay.frames, 10);
    ASSERT_EQ(replay.touches.size(), 4u);
    EXPECT_EQ(replay.touches[0].frame, 2);
    EXPECT_EQ(replay.touches[3].frame, 6);
    ASSERT_EQ(replay.files.size(), 1u);
    EXPECT_EQ(replay.files[0].second, "the save at the start");

    // changedFrom counts digest calls, one for each replayed frame, and the digest is 1 too high
    // from that call on. At 1000 the 10-frame play never gets there; at 4, frames 0 to 3 agree and
    // frame 4 is reported.
    auto play = [](const Replay& r, int changedFrom) {
        World again;
        int frame = 0;
        auto& player = again.System<PlayReplayer>();
        player.Start(r, [&] { return FingerDigest(again) + (frame++ >= changedFrom ? 1u : 0u); });
        while (!player.finished()) again.StepFrames(1);
        return player.firstDifference();
    };
    // Through the text, as a file on disk would be.
    std::string why;
    auto read = ReadReplay(WriteReplay(replay), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(play(*read, 1000), std::nullopt);
    EXPECT_EQ(play(*read, 4), 4);
}

// A system that changes the digested state in its own end of frame, as a late game step may.
struct EndOfFrameCounter : WorldSystem {
    explicit EndOfFrameCounter(World&) {}
    void EndFrame() override { ++ends; }
    uint32_t ends = 0;
};

TEST_F(PlayRecordingTest, StateChangedAtAFramesEndIsDigestedWhereTheRecordingDigestedIt) {
    Storage::SetDataDir(tempDir());
    // The counter is created before the recorder here and before the player below, so the two
    // worlds are set up alike and both counts start at 0.
    world().System<EndOfFrameCounter>();
    auto& recorder = world().System<PlayRecorder>();
    recorder.Start(1,
                   [this] { return world().System<EndOfFrameCounter>().ends * 100 + FingerDigest(world()); });
    input().BeginTouch(0, Vec2(10, 20));
    Step(3);
    input().EndTouch(0, Vec2(30, 20));
    Step(3);
    Replay replay = recorder.Stop(Json::object());
    ASSERT_EQ(replay.frames, 6);
    // Frame 0's digest follows that frame's own end: one end counted, the finger at x 10 and just down.
    EXPECT_EQ(replay.digests.front(), 100u + 10 * 10 + static_cast<uint32_t>(TouchPhase::began));

    World again;
    again.System<EndOfFrameCounter>();
    auto& player = again.System<PlayReplayer>();
    player.Start(replay, [&] { return again.System<EndOfFrameCounter>().ends * 100 + FingerDigest(again); });
    while (!player.finished()) again.StepFrames(1);
    EXPECT_EQ(player.firstDifference(), std::nullopt);
    EXPECT_EQ(player.frame(), 6);
}

TEST_F(PlayRecordingTest, AStopAskedDuringAFrameEndsTheRecordingWithThatWholeFrame) {
    Storage::SetDataDir(tempDir());
    auto& recorder = world().System<PlayRecorder>();
    int digests = 0;
    recorder.Start(1, [&] { return static_cast<uint32_t>(++digests); });
    Step(3);
    std::optional<Replay> made;
    // The stop is only a request: recording stays on until the next frame is over. The first
    // function then supplies the facts and the second receives the finished Replay, so whatever
    // they capture must still exist by then.
    recorder.StopAtFrameEnd(
        [&] {
            return Json{{"digests", digests}};
        },
        [&](Replay r) { made = std::move(r); });
    EXPECT_TRUE(recorder.recording());
    Step(1);
    ASSERT_TRUE(made);
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(made->frames, 4);
    EXPECT_EQ(made->digests.back(), 4u);
    EXPECT_EQ(made->facts["digests"], 4);  // asked after the last frame's digest
    Step(2);
    EXPECT_EQ(digests, 4);
}

TEST_F(PlayRecordingTest, ContentReadByThePlayIsKeptAndItsChangesNamed) {
    WriteFile("data/a.json", "{\"v\": 1}");
    WriteFile("data/b.json", "{\"v\": 2}");
    UseContent(tempDir());
    Storage::SetDataDir(tempDir() + "/data");
    auto& recorder = world().System<PlayRecorder>();
    recorder.Start(1, nullptr);
    ASSERT_TRUE(world().content().ReadText("data/a.json"));
    ASSERT_TRUE(world().content().ReadText("data/b.json"));
    Step(1);
    Replay replay = recorder.Stop(Json::object());
    ASSERT_EQ(replay.content.size(), 2u);
    // Compared once before the files change, so the two names below can only come from the edits
    // that follow.
    EXPECT_TRUE(ChangedContent(replay, world().content()).empty());
    WriteFile("data/a.json", "{\"v\": 3}");
    std::filesystem::remove(tempDir() + "/data/b.json");
    EXPECT_EQ(ChangedContent(replay, world().content()),
              (std::vector<std::string>{"data/a.json (changed)", "data/b.json (gone)"}));
}

}  // namespace
}  // namespace lumette

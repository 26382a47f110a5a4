/*
 * Isolates tests that share process-wide state: Storage, Log and the global Random are static, so
 * SetUp resets them before it builds a new world. TearDown drops the world before it clears
 * Storage and the folder. Each touch helper feeds one event and steps a frame, so successive calls
 * land in separate frames.
 */
#include "support/TestWorld.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace lumette {

namespace fs = std::filesystem;

void TestWorld::SetUp() {
    Log::SetEchoLevel(LogLevel::Error);
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running at the same time out of each other's folders.
    tempDir_ = (fs::temp_directory_path() / ("lumette-test-" + std::string(info->test_suite_name()) + "-" +
                                             info->name() + "-" + std::to_string(::getpid())))
                   .string();
    std::error_code ec;
    fs::remove_all(tempDir_, ec);
    fs::create_directories(tempDir_, ec);
    Storage::SetBackend(nullptr);  // the disk, whatever a failed test left in its place
    Storage::SetDataDir(tempDir_ + "/data");
    Storage::SetWriteFaultHook({});
    Random::Global().Seed(12345);
    world_ = std::make_unique<World>();
    world_->content().SetRoot(LUMETTE_CONTENT_DIR);
}

void TestWorld::TearDown() {
    world_.reset();
    // Queued saves must finish while the folder still exists; a later write could fail or recreate
    // it.
    Storage::Flush();
    Storage::SetWriteFaultHook({});
    Storage::SetBackend(nullptr);
    std::error_code ec;
    fs::remove_all(tempDir_, ec);
}

void TestWorld::WriteFile(const std::string& relativePath, const std::string& text) {
    Storage::Flush();  // a queued save must not land over the file written here
    fs::path p = fs::path(tempDir_) / relativePath;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read on return.
    std::ofstream(p, std::ios::binary) << text;
}

void TestWorld::TouchDown(float x, float y, int finger) {
    input().BeginTouch(finger, Vec2(x, y));
    Step();
}

void TestWorld::TouchMove(float x, float y, int finger) {
    input().MoveTouch(finger, Vec2(x, y));
    Step();
}

void TestWorld::TouchUp(int finger) {
    input().EndTouch(finger);
    Step();
}

void TestWorld::TouchCancel(int finger) {
    input().CancelTouch(finger);
    Step();
}

void TestWorld::Drag(Vec2 from, Vec2 to, int frames, int finger) {
    TouchDown(from.x, from.y, finger);
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1 because TouchDown already covered from: x 0 to 100 in 4 frames gives 25, 50,
        // 75, 100. With 0 frames the loop is skipped and the finger lifts at from.
        Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        TouchMove(p.x, p.y, finger);
    }
    TouchUp(finger);
}

}  // namespace lumette

#pragma once
// The test fixture: a fresh world per test, content from the source tree, frame stepping, captured log
// and a private data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace lumette {

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    World& world() { return *world_; }
    // Steps frames of 1/60 s (or the target frame rate).
    void Step(int frames = 1) { world_->StepFrames(frames); }
    // Steps real seconds of frames.
    void Advance(float seconds) { world_->StepSeconds(seconds); }
    // Loads a content scene now.
    bool LoadScene(const std::string& name) { return world_->scenes().LoadSceneNow(name); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return world_->CreateGameObject(name, parent);
    }
    LocalPublisher& publisher() { return *world_->services().localPublisher(); }
    // Points content at a folder of the test's own files.
    void UseContent(const std::string& dir) { world_->content().SetRoot(dir); }
    // A scratch folder for this test, removed afterwards.
    const std::string& tempDir() const { return tempDir_; }
    void WriteFile(const std::string& relativePath, const std::string& text);

    // Touches in pixels from the bottom-left corner. Each helper feeds the event as the platform would and
    // steps one frame, so the frame sees it (TouchDown: "began"; TouchUp: "ended").
    InputSystem& input() { return world_->System<InputSystem>(); }
    void TouchDown(float x, float y, int finger = 0);
    void TouchMove(float x, float y, int finger = 0);
    void TouchUp(int finger = 0);
    void TouchCancel(int finger = 0);
    // Down at from, moves evenly to reach to after the given frames, then up: frames + 2 frames in all.
    void Drag(Vec2 from, Vec2 to, int frames, int finger = 0);

    LogCapture log;

private:
    std::unique_ptr<World> world_;
    std::string tempDir_;
};

}  // namespace lumette

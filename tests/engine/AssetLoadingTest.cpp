/*
 * Tests asynchronous asset requests against a small content folder written for each test: when the
 * answer comes, which names fail, and when a held asset is let go. Requests go through AskForMesh,
 * whose callback keeps a count and the last status in the fixture. A test then steps the world and
 * compares these with the handle and with the loader's pending and held counts.
 */
#include "engine/content/AssetLoading.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class Requester : public Component {
    LUMETTE_COMPONENT(Requester)
};

class AssetLoadingTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        WriteFile("data/meshes/box.json", R"({"type": "MeshAsset", "shape": {"kind": "box"}})");
        WriteFile("data/paint.json", R"({"type": "Material", "colors": {"_BaseColor": [1, 0, 0]}})");
        // A sound mesh outside data/, so that asking for "../secret" can fail only because of the
        // name and not because the file is missing or malformed.
        WriteFile("secret.json", R"({"type": "MeshAsset", "shape": {"kind": "box"}})");
        UseContent(tempDir());
        requester = Make("Visual")->AddComponent<Requester>();
    }
    AssetLoading& loading() { return AssetLoading::Of(world()); }
    // Asks for a mesh and counts the answers it gets.
    AsyncAssetHandle AskForMesh(const std::string& name, Component* by) {
        return loading().LoadAssetAsync<MeshAsset>(name, by, [this](const AsyncAssetHandle& h) {
            ++answers;
            last = h.Status();
        });
    }
    Requester* requester = nullptr;
    int answers = 0;
    AsyncOperationStatus last = AsyncOperationStatus::None;
};

TEST_F(AssetLoadingTest, ARequestCompletesInALaterFrameAndHoldsItsAssetUntilReleased) {
    loading().latencyFrames = 3;
    AsyncAssetHandle h = AskForMesh("meshes/box", requester);
    EXPECT_EQ(answers, 0) << "never inside the call that asked";
    // With a latency of 3, two frames leave the request pending and the third answers it.
    Step(2);
    EXPECT_FALSE(h.IsDone());
    Step();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(h.Succeeded());
    ASSERT_TRUE(h.Result<MeshAsset>());
    EXPECT_TRUE(h.Result<MeshAsset>()->mesh());
    EXPECT_EQ(loading().heldCount(), 1u);
    Step(5);
    EXPECT_EQ(answers, 1) << "one answer per request";
    AsyncAssetHandle copy = h;
    loading().Release(h);
    EXPECT_FALSE(h.IsValid());
    EXPECT_FALSE(copy.IsValid()) << "copies refer to the same request";
    EXPECT_EQ(loading().heldCount(), 0u);
}

TEST_F(AssetLoadingTest, MissingMistypedAndUnsafeNamesFail) {
    // Each name fails for its own reason: no such file, a Material where a mesh is asked for, a
    // climb out of data/, an absolute path, no name, and a backslash in the name of a mesh that
    // does exist.
    for (const char* name : {"meshes/none", "paint", "../secret", "/etc/passwd", "", "meshes\\box"}) {
        SCOPED_TRACE(name);
        answers = 0;
        AsyncAssetHandle h = AskForMesh(name, requester);
        Step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(last, AsyncOperationStatus::Failed);
        EXPECT_EQ(h.Result(), nullptr);
        loading().Release(h);
    }
    EXPECT_TRUE(world().content().errors().empty()) << "a failed load is the caller's to report";
}

TEST_F(AssetLoadingTest, AReleasedRequestOrAGoneRequesterGetsNoAnswer) {
    AsyncAssetHandle released = AskForMesh("meshes/box", requester);
    loading().Release(released);
    GameObject* doomed = Make("Doomed");
    // The returned handle is dropped, so only the requester's destruction can end this request.
    AskForMesh("meshes/box", doomed->AddComponent<Requester>());
    world().Destroy(doomed);
    Step(3);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(loading().pendingCount() + loading().heldCount(), 0u) << "nothing is kept for them";
    // A requester gone after its answer lets its asset go too.
    GameObject* later = Make("Later");
    AsyncAssetHandle kept = AskForMesh("meshes/box", later->AddComponent<Requester>());
    Step();
    EXPECT_EQ(answers, 1);
    world().Destroy(later);
    Step(2);
    // Nobody called Release: the requester's end alone made the handle invalid.
    EXPECT_FALSE(kept.IsValid());
}

}  // namespace
}  // namespace lumette

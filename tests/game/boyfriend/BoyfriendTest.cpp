/*
 * Checks that the equipped item decides which visual is shown, and that a visual holds its mesh
 * only while it is shown. The item comes from the save data or from a direct Refresh call; the
 * structure widget then shows the matching visuals and hides the rest. Meshes load through
 * AssetLoading and arrive a frame later, so tests call Step before looking for one, and its
 * pending and held counts show whether a request was left behind. Some tests use the content
 * template, others build visuals by hand with the Visual helper.
 */
#include <set>

#include "engine/content/AssetLoading.h"
#include "engine/content/Content.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

bool Shown(const Ref<BoyfriendVisualWidget>& v) {
    // An empty reference counts as not shown, and so does a visual under an inactive parent.
    return v && v->gameObject()->activeInHierarchy();
}

std::shared_ptr<const Mesh> MeshOf(const Ref<BoyfriendVisualWidget>& v) {
    // Gives null for a missing visual, renderer or mesh alike, so it can be asked about hidden
    // visuals too.
    return v && v->main_skin_renderer ? v->main_skin_renderer->mesh() : nullptr;
}

// What a visual looks like: its pieces' shapes and colours.
std::string LookOf(BoyfriendVisualWidget& v) {
    std::string look;
    // The argument true takes in inactive pieces. Without them the hidden visuals, whose looks are
    // compared as well, would all give the same empty text.
    for (auto* r : v.gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        auto m = r->sharedMaterial();
        Color c = m ? m->color() : Color::Black();
        // Only shape kind and colour go in, so visuals that differ just in size or position count
        // as looking alike.
        look += fmt("{0}:{1},{2},{3};", EnumName(r->shape.kind), c.r, c.g, c.b);
    }
    return look;
}

class Boyfriend : public TestWorld {
protected:
    BoyfriendVisualWidget* Visual(GameObject* parent, ItemID item, const std::string& mesh = "") {
        auto* v = Make(EnumName(item), parent)->AddComponent<BoyfriendVisualWidget>();
        v->itemID = item;
        v->main_skin_renderer = v->gameObject()->AddComponent<MeshRenderer>();
        // Without a mesh name the visual doesn't use an asset reference at all.
        v->use_asset_reference = !mesh.empty();
        v->main_mesh_asset_ref = mesh;
        return v;
    }
};

TEST_F(Boyfriend, TheEquippedBoyfriendIsShownAndHisMeshArrivesAFrameLater) {
    SaveDataManager save(std::nullopt);
    // An emptied category makes the widget fall back: none has to end up as the normal boyfriend.
    save.save_data.storeSaveData.SetActiveItem(ItemCategoryID::him, ItemID::none);  // nothing bought
    GameObject* go = world().content().InstantiateTemplate("boyfriend");
    ASSERT_TRUE(go);
    auto* bf = go->GetComponent<BoyfriendCharacterStructureWidget>();
    ASSERT_TRUE(bf);
    ASSERT_EQ(bf->boyfriendVisualWidgets.size(), 5u) << "one visual per boyfriend of the store";
    ASSERT_TRUE(bf->ACTIVE_BOYFRIEND);
    EXPECT_EQ(bf->ACTIVE_BOYFRIEND->itemID, ItemID::normal_boyfriend);
    // Keeps hold of the first visual, because ACTIVE_BOYFRIEND points to another one after the
    // refresh.
    auto normal = bf->ACTIVE_BOYFRIEND;
    EXPECT_FALSE(MeshOf(normal)) << "loading takes a frame";
    Step();
    ASSERT_TRUE(MeshOf(normal));
    EXPECT_EQ(MeshOf(normal), world().content().Load<MeshAsset>("meshes/boyfriend_normal_boyfriend")->mesh());

    // The store equips another one and fires the refresh.
    save.save_data.storeSaveData.PurchaseItem(ItemCategoryID::him, ItemID::ken_boyfriend, true);
    BoyfriendCharacterStructureWidget::REFRESH_BOYFRIEND.Invoke();
    EXPECT_EQ(bf->ACTIVE_BOYFRIEND->itemID, ItemID::ken_boyfriend);
    EXPECT_FALSE(Shown(normal));
    EXPECT_FALSE(MeshOf(normal)) << "a hidden visual lets its mesh go";
    Step();
    EXPECT_TRUE(MeshOf(bf->ACTIVE_BOYFRIEND));
    int shown = 0;
    std::set<std::string> looks;
    for (auto& v : bf->boyfriendVisualWidgets) {
        shown += Shown(v);
        // insert reports false in second when the set already holds that text, so two visuals with
        // the same look fail here.
        EXPECT_TRUE(looks.insert(LookOf(*v)).second) << EnumName(v->itemID) << " looks like another";
    }
    EXPECT_EQ(shown, 1);
    // Five visuals but one held mesh: the hidden ones have released theirs or never asked.
    EXPECT_EQ(AssetLoading::Of(world()).heldCount(), 1u);

    // Staging: the hug starts his happy reaction; stopping ends both.
    bf->ShowReaction(false);
    // The sad reaction is started first so that the hug has something to replace: it must switch
    // those particles off as well as start the happy ones.
    EXPECT_TRUE(bf->sad_particles->isPlaying());
    bf->HugAndDance();
    EXPECT_TRUE(bf->happy_particles->isPlaying());
    EXPECT_FALSE(bf->sad_particles->gameObject()->activeSelf());
    bf->StopAllReactions();
    EXPECT_FALSE(bf->happy_particles->isPlaying());
    ASSERT_TRUE(bf->ActiveAnimator());
    Step();
    // StopAllReactions ended the particles, yet a frame later the animator is still in the hug's
    // state.
    EXPECT_EQ(bf->ActiveAnimator()->currentStateName(), "hug_victory");
    EXPECT_TRUE(world().content().errors().empty());
}

TEST_F(Boyfriend, VisualsOfOneItemAreAllShownAndTheLaterOneIsActive) {
    GameObject* root = Make("Boyfriend");
    // The root stays inactive while the visuals are added and listed, so the widget becomes active
    // with its list complete.
    root->SetActive(false);
    auto* bf = root->AddComponent<BoyfriendCharacterStructureWidget>();
    auto* first = Visual(root, ItemID::prince_charming_boyfriend);
    auto* other = Visual(root, ItemID::normal_boyfriend);
    auto* second = Visual(root, ItemID::prince_charming_boyfriend);
    // The other item stands between the two matches, so a search that stopped at the first match
    // would miss the second. Both are shown, and the last one in the list becomes active.
    bf->boyfriendVisualWidgets = {first, other, second};
    root->SetActive(true);
    bf->Refresh(ItemID::prince_charming_boyfriend);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(other));
    EXPECT_EQ(bf->ACTIVE_BOYFRIEND.get(), second);
    bf->Refresh(ItemID::none);
    EXPECT_EQ(bf->ACTIVE_BOYFRIEND.get(), other) << "none counts as the normal boyfriend";
}

TEST_F(Boyfriend, ALoadThatCompletesAfterItsVisualIsGoneDoesNothing) {
    GameObject* root = Make("Boyfriend");
    root->SetActive(false);  // visuals load when shown, once their fields are set
    auto* hidden = Visual(root, ItemID::ken_boyfriend, "meshes/boyfriend_ken_boyfriend");
    auto* destroyed = Visual(root, ItemID::normal_boyfriend, "meshes/boyfriend_normal_boyfriend");
    // No mesh has this name, so the load must fail with a logged message and leave the renderer
    // without a mesh.
    auto* broken = Visual(root, ItemID::beast_prince_boyfriend, "meshes/no_such_mesh");
    root->SetActive(true);
    Step();  // the three loads finish; now ask again and leave before they complete
    EXPECT_TRUE(MeshOf(hidden));
    // Hide drops the loaded mesh, Show asks for it again, and the second Hide comes before that
    // request can finish. Its completion must not put a mesh on the hidden visual.
    hidden->Hide();
    hidden->Show();
    hidden->Hide();
    destroyed->Hide();
    destroyed->Show();
    // The same late completion, but this time the visual itself is gone when it arrives.
    world().Destroy(destroyed->gameObject());
    Step(3);
    EXPECT_FALSE(MeshOf(hidden));
    // A sum of 0 means that no request is still waiting and no mesh is still held, for the broken
    // visual too.
    EXPECT_EQ(AssetLoading::Of(world()).pendingCount() + AssetLoading::Of(world()).heldCount(), 0u);
    EXPECT_TRUE(log.Contains("LoadMainMeshComplete FAILED! beast_prince_boyfriend"));
    EXPECT_FALSE(MeshOf(broken));
}

}  // namespace
}  // namespace lumette

/*
 * Checks how RenderersColorModifierWidget recolours a group of renderers and swaps their
 * materials. The fixture builds two pieces with two slots each. Slot 0 holds one material that
 * both pieces and a bystander outside the group use, so a test can tell a change to a private copy
 * from one that reaches other users. One test follows colours, given directly or looked up by
 * item, and the other follows material lists taken from the widget and put back.
 */
#include "engine/render/MeshRenderer.h"
#include "game/character/ColorManager.h"
#include "game/character/RenderersColorModifierWidget.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

std::shared_ptr<Material> Plain(const Color& c) {
    auto m = std::make_shared<Material>();
    m->SetMainColor(c);
    return m;
}

class ColorModifier : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        shared = Plain(Color(1, 1, 1));
        GameObject* go = Make("Lamp");
        modifier = go->AddComponent<RenderersColorModifierWidget>();
        for (int i = 0; i < 2; ++i) {
            auto* r = Make("Piece" + std::to_string(i), go)->AddComponent<MeshRenderer>();
            // Slot 1 differs per piece: black for piece 0 and blue for piece 1, as i becomes the
            // blue channel.
            r->SetSharedMaterials({shared, Plain(Color(0, 0, i))});
            modifier->renderers.push_back(r);
        }
        bystander = Make("Bystander")->AddComponent<MeshRenderer>();
        bystander->SetSharedMaterial(shared);
        Step();
    }
    Color SlotColor(int renderer, int slot) {
        return modifier->renderers[renderer]->sharedMaterials()[slot]->color();
    }

    std::shared_ptr<Material> shared;
    RenderersColorModifierWidget* modifier = nullptr;
    MeshRenderer* bystander = nullptr;
};

TEST_F(ColorModifier, OwnColoursLeaveSharedMaterialsAloneSharedOnesReachEveryUser) {
    const Color red(1, 0, 0);
    modifier->ApplyColor(red, false);
    EXPECT_EQ(SlotColor(0, 0), red);
    EXPECT_EQ(SlotColor(1, 1), red);
    EXPECT_EQ(shared->color(), Color(1, 1, 1));
    EXPECT_EQ(bystander->sharedMaterial()->color(), Color(1, 1, 1));
    // With true the colour is written into the materials the slots hold now. The earlier call with
    // false left copies there, so the original stays white.
    modifier->ApplyColor(Color(0, 1, 0), true);
    EXPECT_EQ(SlotColor(0, 0), Color(0, 1, 0)) << "own copies are what it shares from now on";
    EXPECT_EQ(shared->color(), Color(1, 1, 1));

    // By item, through the scene's colour table; an item without an entry is black.
    auto* manager = Make("Colors")->AddComponent<ColorManager>();
    auto set = std::make_shared<CustomColorsDataSet_SO>();
    auto entry = std::make_shared<CustomColorMetaData_S0>();
    entry->itemID = ItemID::normal_boyfriend;
    entry->color = Color(0, 0, 1);
    set->custom_colors = {entry};
    manager->customColorsDataSet_SO = set;
    Step();
    modifier->ApplyColor(ItemID::normal_boyfriend, false);
    EXPECT_EQ(SlotColor(1, 0), Color(0, 0, 1));
    modifier->ApplyColor(ItemID::waldo_boyfriend, false);
    EXPECT_EQ(modifier->appliedColor(), Color::Black());
    modifier->DisableShadows();
    EXPECT_FALSE(modifier->renderers[1]->castShadows);
}

TEST_F(ColorModifier, AGeneratedSetRestoresEverySlotInOrderAndShortListsStopEarly) {
    auto saved = modifier->GenerateNewSetOfMaterials();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_NE(saved[0], shared) << "copies, not the materials themselves";
    auto flat = Plain(Color(0.5f, 0.5f, 0.5f));
    modifier->ApplyMaterial(flat);
    EXPECT_EQ(SlotColor(1, 1), flat->color());
    modifier->ApplyMaterials(saved);
    EXPECT_TRUE(log.Contains("materials_list.count : 4 , 2 , 2"));
    EXPECT_TRUE(log.Contains("ApplyMaterials"));
    // The list is flat, renderer by renderer: slot 1 of renderer 1 is saved[1 * 2 + 1], the fourth
    // entry. Comparing pointers instead of colours shows that the very materials from the list go
    // in.
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s < 2; ++s) EXPECT_EQ(modifier->renderers[r]->sharedMaterials()[s], saved[r * 2 + s]);
    // Filling the slots with flat first makes a slot that the short list misses recognisable
    // afterwards.
    modifier->ApplyMaterial(flat);
    modifier->ApplyMaterials({saved[0], saved[1], saved[2]});
    EXPECT_EQ(modifier->renderers[1]->sharedMaterials()[0], saved[2]);
    EXPECT_EQ(modifier->renderers[1]->sharedMaterials()[1], flat)
        << "past the list's end a slot keeps what it has";
    // Here the list's length sets the slot count too: one entry turns two slots into one.
    modifier->ApplyMaterialList({flat}, true);
    EXPECT_EQ(modifier->renderers[0]->materialCount(), 1);
}

}  // namespace
}  // namespace lumette

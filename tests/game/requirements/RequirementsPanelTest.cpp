#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/shared/TrackLevel.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class RequirementsPanel : public TestWorld {
protected:
    void TearDown() override {
        TrackLevel::Set(TrackLevelFacts{});
        TestWorld::TearDown();
    }
    BuildRequirementsUI* Panel(const TrackLevelFacts& level) {
        TrackLevel::Set(level);
        GameObject* go = world().content().InstantiateTemplate("hub/requirements_panel");
        EXPECT_NE(go, nullptr);
        Step();
        return go ? go->GetComponent<BuildRequirementsUI>() : nullptr;
    }
    static bool Shown(const Ref<Image>& image) { return image && image->gameObject()->activeInHierarchy(); }
};

TrackLevelFacts ThemeLevel() {
    TrackLevelFacts level;
    level.dress_up_mode = TrackLevelFacts::DressUp::theme_based;
    level.dress_up_theme_name = "Winter Party";
    level.dress_up_theme_ui_color = Color{0.3f, 0.6f, 0.9f, 1};
    level.dress_up_theme_accent_sprite = "star";
    return level;
}

// A theme level shows its theme's colour and picture on the start screen, and through the run keeps a
// reminder of the theme in view while the rest of the panel fades.
TEST_F(RequirementsPanel, ThemeLevelShowsItsColourAndKeepsAReminderInTheRun) {
    BuildRequirementsUI* ui = Panel(ThemeLevel());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Shown(ui->dress_up_mode_indicator));
    EXPECT_EQ(ui->dress_up_mode_indicator->color, ThemeLevel().dress_up_theme_ui_color);
    ASSERT_FALSE(ui->dress_up_mode_indicator_small_accent_images.empty());
    for (auto& accent : ui->dress_up_mode_indicator_small_accent_images) {
        EXPECT_TRUE(Shown(accent));
        EXPECT_EQ(accent->sprite, "star");
    }
    EXPECT_FALSE(Shown(ui->theme_requirements_panel));

    ui->GameStart();
    Advance(1);
    ASSERT_TRUE(Shown(ui->theme_requirements_panel));
    EXPECT_FLOAT_EQ(ui->theme_requirements_panel->color.a, 0.5f);
    EXPECT_EQ(ui->theme_image->sprite, "star");
    EXPECT_EQ(ui->theme_label->text, "Winter Party");
    ASSERT_TRUE(ui->holder_group && ui->my_canvasGroup);
    EXPECT_FLOAT_EQ(ui->holder_group->alpha, 0);    // the panel proper has faded
    EXPECT_FLOAT_EQ(ui->my_canvasGroup->alpha, 1);  // the reminder has not
}

// A level that asks for a build has no indicator; its won contest's verdict shows once the panel is hidden.
TEST_F(RequirementsPanel, VerdictShowsOverAHiddenPanel) {
    BuildRequirementsUI* ui = Panel(TrackLevelFacts{});
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Shown(ui->dress_up_mode_indicator));
    ui->GameStart();
    Advance(1);
    ui->HideHolder();
    ui->SetPerformanceMessage(1);
    Step();
    EXPECT_FALSE(ui->holder->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ui->extra_line_1_label && ui->extra_line_2_label);
    EXPECT_TRUE(ui->extra_line_1_label->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->extra_line_1_label->text, "PERFECT!");
    EXPECT_EQ(ui->extra_line_2_label->text, "A++");
    EXPECT_FLOAT_EQ(ui->my_canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace lumette

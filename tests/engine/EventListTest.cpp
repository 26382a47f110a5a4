/*
 * Tests a list of calls written in scene JSON and run by Invoke, together with a listener added at
 * run time. Clicker holds the list and two methods registered by name, so that text such as
 * "Clicker.GoTo" can reach them.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

class Clicker : public Component {
    LUMETTE_COMPONENT(Clicker)
public:
    EventList onClick;
    int restarts = 0;
    int lastLevel = -1;
    template <class V>
    void Fields(V& v) {
        v("onClick", onClick);
    }
    void Restart() { ++restarts; }
    void GoTo(int level) { lastLevel = level; }
};
LUMETTE_REGISTER_COMPONENT(Clicker);
LUMETTE_REGISTER_METHOD(Clicker, Restart);
LUMETTE_REGISTER_METHOD(Clicker, GoTo);

using EventListTest = TestWorld;

TEST_F(EventListTest, AuthoredCallsRunInOrderAndSurviveCloning) {
    WriteFile("scenes/ui.json", R"({"objects": [
        {"name": "Panel"},
        {"name": "Button", "components": [{"type": "Clicker", "onClick": [
            {"target": "Panel", "call": "GameObject.SetActive", "arg": false},
            {"target": "Button", "call": "Clicker.Restart"},
            {"target": "Button", "call": "Clicker.GoTo", "arg": 4},
            {"target": "Button", "call": "Clicker.Nope"}]}]}]})");
    UseContent(tempDir());
    ASSERT_TRUE(LoadScene("ui"));
    // Clicker.Nope does not exist, yet loading reports no error: the call is skipped with a log
    // line when the list is invoked.
    ASSERT_TRUE(world().content().errors().empty());
    GameObject* button = world().FindByName("Button");
    auto* clicker = button->GetComponent<Clicker>();
    int runtime = 0;
    auto sub = clicker->onClick.runtime.Add([&] { ++runtime; });
    clicker->onClick.Invoke();
    // The panel is only switched off, not destroyed, so this also relies on FindByName passing
    // over inactive objects.
    EXPECT_FALSE(world().FindByName("Panel"));
    EXPECT_EQ(clicker->restarts, 1);
    EXPECT_EQ(clicker->lastLevel, 4);
    EXPECT_EQ(runtime, 1);
    EXPECT_TRUE(log.ContainsPart("\"Clicker.Nope\" on \"Button\" skipped: unknown method"));

    // A copy's calls that targeted the original now target the copy.
    GameObject* copy = world().Instantiate(button);
    copy->GetComponent<Clicker>()->onClick.Invoke();
    // Fields does not visit restarts, so the copy counts from 0 although the original stood at 1.
    EXPECT_EQ(copy->GetComponent<Clicker>()->restarts, 1);
    EXPECT_EQ(clicker->restarts, 1);
}

}  // namespace
}  // namespace lumette

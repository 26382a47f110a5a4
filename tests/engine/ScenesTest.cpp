/*
 * Tests how JSON content becomes scenes: hooks and load order, the build list, references,
 * templates, error messages and the cache. SceneProbe writes each of its hooks to the list behind
 * g_hooks, which the fixture points at its own vector, so a test can compare the order with the
 * one it expects. The fixture sets up a content directory with three scenes, and tests add files
 * to it and load them by name. Loads asked with scenes().LoadScene or LoadSceneAdditive wait for
 * the end of a frame, so a Step must come before their effect is checked.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

std::vector<std::string>* g_hooks = nullptr;

class SceneProbe : public Component {
    LUMETTE_COMPONENT(SceneProbe)
public:
    std::string label;
    float amount = 1;
    Ref<GameObject> target;
    bool survive = false;
    template <class V>
    void Fields(V& v) {
        // The names given to v are the keys used in the content files, where any other key is an
        // error. target is written there as an object path such as Canvas/Button.
        v("label", label);
        v("amount", amount);
        v("target", target);
        v("survive", survive);
    }
    void Note(const char* hook) {
        if (g_hooks) g_hooks->push_back(label + "." + hook);
    }
    void Awake() override {
        Note("Awake");
        // survive has to be filled from the file before Awake runs, or the object would not be
        // marked in time. The same goes for label, which Note already uses in Awake.
        if (survive) world().DontDestroyOnLoad(gameObject());
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
LUMETTE_REGISTER_COMPONENT(SceneProbe);

// name becomes both the object's name and the probe's label, so hook entries read like a.Awake. It
// is not escaped and must hold no quotes. extra is pasted behind the label inside the component,
// so it has to start with a comma.
std::string ProbeObject(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SceneProbe", "label": ")" + name + "\"" +
           extra + "}]}";
}

class Scenes : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_hooks = &hooks;
        WriteFile("build.json", R"({"scenes": ["scenes/first", "scenes/second", "scenes/extra"]})");
        WriteFile("scenes/first.json", "{\"objects\": [" + ProbeObject("keeper", ", \"survive\": true") +
                                           ", " + ProbeObject("a") + ", " + ProbeObject("b") + "]}");
        WriteFile("scenes/second.json", "{\"objects\": [" + ProbeObject("c") + "]}");
        WriteFile("scenes/extra.json", "{\"objects\": [" + ProbeObject("x") + "]}");
        UseContent(tempDir());
    }
    void TearDown() override {
        // The world goes down first, while g_hooks still points at a live vector; the pointer is
        // then cleared before the fixture and its vector are destroyed.
        TestWorld::TearDown();
        g_hooks = nullptr;
    }
    std::vector<std::string> hooks;
};

TEST_F(Scenes, HookOrderAcrossALoadAndAnAdditiveLoad) {
    ASSERT_TRUE(LoadScene("first"));
    Step();
    // Awake and OnEnable run as a pair for one object after another in file order, and the Start
    // calls follow only after the last pair.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"keeper.Awake", "keeper.OnEnable", "a.Awake", "a.OnEnable", "b.Awake",
                                        "b.OnEnable", "keeper.Start", "a.Start", "b.Start"}));
    hooks.clear();

    // A replacing load takes effect at the end of the frame: the old scene goes (every OnDisable before every
    // OnDestroy), the surviving object stays, then the new scene's hooks run.
    world().scenes().LoadScene("second");
    EXPECT_TRUE(hooks.empty());
    Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy",
                                               "c.Awake", "c.OnEnable"}));
    // keeper added no hooks during the change of scene: it was neither disabled nor woken again.
    EXPECT_NE(world().FindByName("keeper"), nullptr);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "second");
    hooks.clear();
    Step();
    // c was made at the end of the previous frame, so its Start falls in this one.
    EXPECT_EQ(hooks, (std::vector<std::string>{"c.Start"}));
    hooks.clear();

    world().scenes().LoadSceneAdditive("extra");
    Step();
    // An additive load removes nothing, so c has no OnDisable or OnDestroy here.
    EXPECT_EQ(hooks, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
    EXPECT_TRUE(world().scenes().IsLoaded("second"));
    EXPECT_TRUE(world().scenes().IsLoaded("extra"));
    EXPECT_EQ(world().scenes().ActiveSceneName(), "second");
    hooks.clear();
    Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"x.Start"}));
}

TEST_F(Scenes, BuildListAnswersByPathOrName) {
    EXPECT_TRUE(world().scenes().IsInBuild("scenes/second"));
    EXPECT_TRUE(world().scenes().IsInBuild("second"));
    EXPECT_FALSE(world().scenes().IsInBuild("scenes/level_9"));
    EXPECT_EQ(world().scenes().SceneCountInBuild(), 3);
}

TEST_F(Scenes, ReferencesResolveByObjectPath) {
    WriteFile("scenes/refs.json", R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Button"}]},
        {"name": "User", "components": [{"type": "SceneProbe", "label": "u", "target": "Canvas/Button"}]}]})");
    ASSERT_TRUE(LoadScene("refs"));
    auto* probe = world().FindByName("User")->GetComponent<SceneProbe>();
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name, "Button");
    EXPECT_TRUE(world().content().errors().empty());
}

struct BadContentCase {
    const char* file;
    const char* text;
    const char* expected;  // a part of the one error message
};

TEST_F(Scenes, BadContentNamesTheFileTheObjectAndTheField) {
    // Each text has a single fault, since a load must leave exactly one error; in its case the
    // misspelt amuont is that fault. A nested object is named by its path, P/Q for Q below P.
    const BadContentCase cases[] = {
        {"scenes/broken.json", R"({"objects": [{"name": "A", )", "scenes/broken.json: malformed JSON"},
        {"scenes/wrongtype.json",
         R"({"objects": [{"name": "Gate", "components": [{"type": "SceneProbe", "amount": "three"}]}]})",
         "scenes/wrongtype.json: object 'Gate': field 'SceneProbe.amount': expected a number"},
        {"scenes/unknownfield.json",
         R"({"objects": [{"name": "Gate", "components": [{"type": "SceneProbe", "amuont": 3}]}]})",
         "scenes/unknownfield.json: object 'Gate': field 'SceneProbe.amuont': unknown field"},
        {"scenes/unknowncomp.json",
         R"({"objects": [{"name": "P", "children": [{"name": "Q", "components": [{"type": "Nope"}]}]}]})",
         "scenes/unknowncomp.json: object 'P/Q': field 'components[0].type': unknown component \"Nope\""},
        {"scenes/dangling.json",
         R"({"objects": [{"name": "U", "components": [{"type": "SceneProbe", "target": "Missing/Thing"}]}]})",
         "scenes/dangling.json: object 'U': field 'SceneProbe.target': no object at \"Missing/Thing\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        world().content().ClearErrors();
        WriteFile(c.file, c.text);
        // Turns the path into a scene name: scenes/broken.json loses the 7 characters of its
        // folder, then the 5 of its extension, and broken is left.
        std::string name = std::string(c.file).substr(7);
        name = name.substr(0, name.size() - 5);
        world().scenes().LoadSceneNow(name);  // must not crash
        ASSERT_EQ(world().content().errors().size(), 1u);
        EXPECT_NE(world().content().errors()[0].find(c.expected), std::string::npos)
            << world().content().errors()[0];
    }
}

TEST_F(Scenes, ContentCheckReportsEveryBrokenFile) {
    WriteFile("templates/gate.json",
              R"({"name": "Gate", "components": [{"type": "SceneProbe", "amount": true}]})");
    WriteFile("data/colours.json", R"({"type": "NoSuchAsset"})");
    // No scene is loaded here. CheckAll goes through the content files itself and returns the
    // errors together, so both broken files must show up after one call.
    auto errors = world().content().CheckAll();
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find("templates/gate.json: object 'Gate': field 'SceneProbe.amount'"), std::string::npos)
        << all;
    EXPECT_NE(all.find("data/colours.json: field 'type': unknown data asset type"), std::string::npos) << all;
    EXPECT_TRUE(hooks.empty()) << "checking content must not run any hook";
}

TEST_F(Scenes, TemplatesInstantiateWithOverrides) {
    WriteFile("templates/coin.json",
              R"({"name": "Coin", "components": [{"type": "SceneProbe", "label": "coin", "amount": 1}],
        "children": [{"name": "Sparkle"}]})");
    WriteFile("scenes/track.json", R"({"objects": [{"name": "Track", "children": [
        {"template": "coin", "name": "Coin1", "position": [0, 0, 5], "overrides": {"SceneProbe": {"amount": 5}}}]}]})");
    ASSERT_TRUE(LoadScene("track"));
    GameObject* coin = world().FindByName("Track")->Find("Coin1");
    ASSERT_NE(coin, nullptr);
    // The override replaces amount in this instance alone, and Sparkle still comes from the
    // template. The coin made below without overrides has amount 1, so the template itself was not
    // changed.
    EXPECT_FLOAT_EQ(coin->GetComponent<SceneProbe>()->amount, 5);
    EXPECT_FLOAT_EQ(coin->transform().position().z, 5);
    EXPECT_NE(coin->Find("Sparkle"), nullptr);
    GameObject* more = world().content().InstantiateTemplate("coin");
    ASSERT_NE(more, nullptr);
    EXPECT_FLOAT_EQ(more->GetComponent<SceneProbe>()->amount, 1);
    EXPECT_TRUE(world().content().errors().empty());
}

TEST_F(Scenes, WhatTwoScenesInARowLeftUnusedIsLetGoUnlessHeldAndReadAgainWhenUsed) {
    Content& content = world().content();
    WriteFile("templates/coin.json",
              R"({"name": "Coin", "components": [{"type": "SceneProbe", "label": "old"}]})");
    WriteFile("data/held.json", R"({"type": "Material"})");
    WriteFile("data/loose.json", R"({"type": "Material"})");
    // Each call makes a coin and so uses the template. None is made between the later loads, which
    // leaves the template unused for as long as the test needs.
    auto coinLabel = [&] {
        GameObject* coin = content.InstantiateTemplate("coin");
        return coin ? coin->GetComponent<SceneProbe>()->label : std::string("none");
    };
    ASSERT_TRUE(LoadScene("first"));
    EXPECT_EQ(coinLabel(), "old");
    std::shared_ptr<DataAsset> held = content.LoadAsset("held");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(content.LoadAsset("loose"), nullptr);
    // The three are the coin template, held and loose; the loaded scene is not among them.
    ASSERT_EQ(content.CachedCount(), 3u);
    WriteFile("templates/coin.json",
              R"({"name": "Coin", "components": [{"type": "SceneProbe", "label": "new"}]})");

    // A level and the home between two levels use much the same: two scenes on, all is still kept.
    ASSERT_TRUE(LoadScene("second"));
    ASSERT_TRUE(LoadScene("extra"));
    EXPECT_EQ(content.CachedCount(), 3u);
    // A third scene without them lets go of what nothing else holds.
    ASSERT_TRUE(LoadScene("second"));
    // Only held is left, because the test still owns a shared_ptr to it. The coin template is
    // gone, so the next coin is read from the rewritten file and its label is new.
    EXPECT_EQ(content.CachedCount(), 1u);
    EXPECT_EQ(content.LoadAsset("held"), held);
    EXPECT_EQ(coinLabel(), "new");
    EXPECT_TRUE(content.errors().empty());
}

}  // namespace
}  // namespace lumette

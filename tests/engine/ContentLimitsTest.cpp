// Content that would exhaust the stack, the memory or the patience of the loader: each must come back
// from the content check as a clear error naming the file, never as a crash or a hang.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

// Gives the cases two numbers to get wrong in two ways. 1e300 does not fit a float, so it fails
// while the field is read; -1e6 fits, and fails only against the ranges in Problems.
class RangedProbe : public Component {
    LUMETTE_COMPONENT(RangedProbe)
public:
    float speed = 1;
    int count = 1;
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("count", count);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "speed", speed, 0, 50);
        CheckRange(problems, "count", count, 0, 1000);
        return problems;
    }
};
LUMETTE_REGISTER_COMPONENT(RangedProbe);

// Builds the text in a loop, so the depth costs no stack here. Nested(2) is n0 holding n1 holding
// leaf: levels counts the wrappers, and the leaf lies one deeper. Each wrapper adds two JSON
// levels, an object and its array. Inside a scene a hundred wrappers thus make 203 JSON levels,
// which stays under the parser's 256 and meets the limit of 64 nested objects instead.
std::string Nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
        close += "]}";
    }
    return open + R"({"name": "leaf"})" + close;
}

// Puts child in as it stands, so it must already be JSON text. Three copies of x give [x, x, x],
// and n = 0 gives an empty array.
std::string Children(int n, const std::string& child) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + child;
    return "[" + list + "]";
}

class ContentLimits : public TestWorld {};

TEST_F(ContentLimits, RunawayContentIsReportedAsAnError) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        // Part of a message, searched for in all the errors of the case joined together, so a row
        // may leave out the file or the object.
        std::string expected;
    };
    // The looping templates include their partner twice, so that expanding them without a cycle
    // check would double the work at each level. The fan-out has no cycle and little text, yet 300
    // rows of 300 children come to 90,000 objects, past the limit of 50,000.
    const std::vector<Case> cases = {
        {"ten thousand nested children",
         {{"scenes/deep.json", R"({"objects": [)" + Nested(10'000) + "]}"}},
         "scenes/deep.json: malformed JSON: nested deeper than 256 levels"},
        {"a hundred nested children",
         {{"scenes/deep.json", R"({"objects": [)" + Nested(100) + "]}"}},
         "objects nest deeper than 64 levels"},
        {"a template that includes itself",
         {{"templates/loop.json",
           R"({"name": "Loop", "children": [{"template": "loop"}, {"template": "loop"}]})"},
          {"scenes/s.json", R"({"objects": [{"template": "loop"}]})"}},
         "templates/loop.json: object 'Loop/loop': field 'template': templates include each other in a "
         "cycle: "
         "loop -> loop"},
        {"two templates including each other",
         {{"templates/a.json", R"({"name": "A", "children": [{"template": "b"}, {"template": "b"}]})"},
          {"templates/b.json", R"({"name": "B", "children": [{"template": "a"}, {"template": "a"}]})"}},
         "templates include each other in a cycle: a -> b -> a"},
        {"a fan-out of ninety thousand objects",
         {{"templates/wide.json",
           R"({"name": "Wide", "children": )" + Children(300, R"({"template": "row"})") + "}"},
          {"templates/row.json",
           R"({"name": "Row", "children": )" + Children(300, R"({"name": "x"})") + "}"}},
         "templates/wide.json: more than 50000 objects in one build"},
        {"numbers out of their range",
         {{"scenes/s.json",
           R"({"objects": [{"name": "Track", "components": [{"type": "RangedProbe", "speed": 1e300}]},
               {"name": "Fast", "components": [{"type": "RangedProbe", "speed": -1e6, "count": 99999}]}]})"}},
         "scenes/s.json: object 'Track': field 'RangedProbe.speed': value out of range: 1e+300"},
        {"a sensible field past its sensible range",
         {{"scenes/s.json",
           R"({"objects": [{"name": "Fast", "components": [{"type": "RangedProbe", "speed": -1e6}]}]})"}},
         "scenes/s.json: object 'Fast': field 'RangedProbe.speed': -1000000.0 is outside 0.0 to 50.0"},
        {"an unknown top-level key",
         {{"scenes/s.json", R"({"objects": [], "objets": []})"}},
         "scenes/s.json: unknown top-level field 'objets'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases write the same path, such as scenes/s.json. A folder for each, case0,
        // case1 and so on, keeps one case's files out of the next one's check.
        std::string dir = "case" + std::to_string(n++);
        for (const auto& [path, text] : c.files) WriteFile(dir + "/" + path, text);
        UseContent(tempDir() + "/" + dir);
        auto errors = world().content().CheckAll();
        std::string all;
        for (auto& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all.substr(0, 2000);
        EXPECT_LE(errors.size(), 8u) << "one mistake, a few errors: " << all.substr(0, 2000);
        // The next case has to start without the errors this one recorded.
        world().content().ClearErrors();
    }
}

}  // namespace
}  // namespace lumette

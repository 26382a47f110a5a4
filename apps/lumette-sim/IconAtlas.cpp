/*
 * Renders a list of game models offscreen, one square picture each, and packs them into a PNG with
 * a JSON index. MakeIconAtlas gathers the subjects from the parts database and the subjects list,
 * then has one IconStudio photograph them in turn in a shared world. For each, the studio
 * instantiates the template, poses it, frames it by its mesh bounds, draws it over black and over
 * white, and works out colour and alpha from the two. One failed subject keeps both files from
 * being written, though the rest are still tried so that each failure is reported.
 */
#include "apps/lumette-sim/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/Engine.h"

#ifdef LUMETTE_SIM_CAN_DRAW
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/PictureNames.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "platform/desktop/DesktopApp.h"
#include "render/Capture.h"
#include "render/gl/GlTexture.h"
#endif

namespace lumette::sim {

#ifndef LUMETTE_SIM_CAN_DRAW

// Takes the same options as the drawing version, so callers need no build switch of their own; it
// reports the lack of a renderer and fails.
int MakeIconAtlas(const IconAtlasOptions&) {
    std::fprintf(stderr, "lumette-sim: this build has no renderer (SDL2 and GL ES 3 were not found)\n");
    return 1;
}

#else

namespace {

// One picture to make: a template (or one object inside it), turned to face the camera.
struct Subject {
    // The name is written to the index and must be unique among all subjects, which
    // CollectSubjects checks.
    std::string name;
    std::string templateName;
    std::string path;  // an object inside the template; empty: all of it
    // Objects inside what is shown that the picture frames (a face and its hair); empty: all of it.
    std::vector<std::string> focus;
    std::vector<std::string>
        hide;  // objects inside what is shown left out of the picture (arms before a face)
    // Degrees of turn around the upright and the sideways axis, applied to the shown object before
    // it is framed.
    float yaw = 0, pitch = 0;
    // For the heroine: the parts she wears (type and id names), over the run's starting build.
    std::vector<std::pair<std::string, std::string> > dress;
    std::string partType, partId;  // a body part: worn by the heroine when its template shows nothing
};

// Shoot compares template names with this one to decide whether a subject gets dressed.
constexpr const char* kHeroine = "heroine";

// Every part of the parts database gets "part_<id>"; the rest comes from the subjects list.
bool CollectSubjects(Content& content, std::vector<Subject>& out, std::string& error) {
    auto parts = content.ReadJson("data/body_parts.json");
    if (!parts) {
        error = "data/body_parts.json cannot be read";
        return false;
    }
    for (const auto& collection : (*parts)["collections"])
        for (const auto& part : collection["parts"]) {
            // An entry without a template or an id cannot be pictured or named, so it is passed
            // over without an error.
            if (!part.contains("template") || !part.contains("bodyPartID")) continue;
            Subject subject;
            subject.name = "part_" + part["bodyPartID"].get<std::string>();
            subject.templateName = part["template"].get<std::string>();
            // A part without its own type takes that of its collection. The type matters only if
            // Shoot has to fall back to dressing the heroine in the part.
            subject.partType = part.value("bodyPartType", collection.value("type", ""));
            subject.partId = part["bodyPartID"].get<std::string>();
            out.push_back(subject);
        }
    auto listed = content.ReadJson("icons/subjects.json");
    if (!listed || !listed->is_array()) {
        error = "icons/subjects.json: expected a list of subjects";
        return false;
    }
    for (size_t i = 0; i < listed->size(); ++i) {
        const auto& s = (*listed)[i];
        // The types are checked as well as the keys, because get would throw on a name that is not
        // a string.
        if (!s.is_object() || !s.contains("name") || !s.contains("template") || !s["name"].is_string() ||
            !s["template"].is_string()) {
            error = "icons/subjects.json: [" + std::to_string(i) + "] needs a name and a template";
            return false;
        }
        Subject subject;
        subject.name = s["name"].get<std::string>();
        subject.templateName = s["template"].get<std::string>();
        subject.path = s.value("path", "");
        // A name or a list of names, for both.
        auto names = [&s](const char* key) {
            std::vector<std::string> found;
            if (!s.contains(key)) return found;
            if (s[key].is_string()) found.push_back(s[key].get<std::string>());
            if (s[key].is_array())
                for (const auto& n : s[key])
                    if (n.is_string()) found.push_back(n.get<std::string>());
            return found;
        };
        subject.focus = names("focus");
        subject.hide = names("hide");
        subject.yaw = s.value("yaw", 0.0f);
        subject.pitch = s.value("pitch", 0.0f);
        // Each entry is a pair of type name and id name; an entry of another shape is skipped. The
        // order is kept, and Dress selects the parts in that order.
        if (s.contains("dress"))
            for (const auto& worn : s["dress"])
                if (worn.is_array() && worn.size() == 2 && worn[0].is_string() && worn[1].is_string())
                    subject.dress.emplace_back(worn[0].get<std::string>(), worn[1].get<std::string>());
        out.push_back(subject);
    }
    // Compares each pair once, database parts and listed subjects alike. A listed subject called
    // part_ plus a database id therefore stops the run instead of giving two cells one name.
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j)
            if (out[i].name == out[j].name) {
                error = "icons: the picture \"" + out[i].name + "\" is made twice";
                return false;
            }
    return true;
}

// The drawn pixels of one subject, lit from the upper front, framed to fill its cell.
class IconStudio {
public:
    // Sets up the camera and the light once for all pictures. Later calls to Shoot only move the
    // camera and change its background, so world and app must outlive the studio.
    IconStudio(World& world, desktop::DesktopApp& app, int cell) : world_(world), app_(app), cell_(cell) {
        auto& settings = RenderWorld::Of(world).settings;
        // Fog would tint the models by their distance from the camera and mix its colour into both
        // backgrounds.
        settings.fog = false;
        settings.ambientLight = Color(0.72f, 0.7f, 0.76f, 1);
        GameObject* cameraObject = world.CreateGameObject("IconCamera");
        camera_ = cameraObject->AddComponent<Camera>();
        camera_->clearFlags = CameraClear::solidColor;
        // Without perspective a model's size in the picture does not depend on its distance, so
        // the framing can be taken straight from the bounds.
        camera_->SetOrthographic(true);
        camera_->nearClipPlane = 0.01f;
        camera_->farClipPlane = 100;
        GameObject* lightObject = world.CreateGameObject("IconLight");
        lightObject->AddComponent<Light>();
        lightObject->transform().SetRotation(math::Euler(Vec3(40, 160, 0)));
        app.PrepareOffscreen(world, cell, cell);
    }

    // False when the subject draws nothing (no template, no such object, or nothing visible in it).
    bool Shoot(const Subject& subject, render::RgbaImage& out, std::string& error) {
        // The instance lives only for this picture: the paths below destroy it before returning,
        // so that it cannot show up in the next one.
        GameObject* root = world_.content().InstantiateTemplate(subject.templateName);
        if (!root) {
            error = "no template \"" + subject.templateName + "\"";
            return false;
        }
        GameObject* shown = subject.path.empty() ? root : root->Find(subject.path);
        if (!shown) {
            error = "template \"" + subject.templateName + "\" has no object \"" + subject.path + "\"";
            world_.Destroy(root);
            world_.Step(0);
            return false;
        }
        if (shown != root) {
            // Only the chosen object is seen: the rest of the template is hidden.
            shown->SetParent(nullptr);
            root->SetActive(false);
        }
        // Templates may hold objects that start switched off; the chosen one has to be active to
        // be drawn.
        shown->SetActive(true);
        shown->transform().SetPosition(Vec3(0, 0, 0));
        shown->transform().SetRotation(math::Euler(Vec3(subject.pitch, subject.yaw, 0)));
        world_.Step(1.0f / 60.0f);  // hooks run, bones settle
        // Dressing comes after a first step, once the character's hooks have run, and is followed
        // by another step so that the new parts settle before they are measured.
        if (subject.templateName == kHeroine) {
            Dress(*shown, subject.dress);
            world_.Step(1.0f / 60.0f);
        }
        for (const std::string& name : subject.hide)
            if (GameObject* left = shown->Find(name)) left->SetActive(false);
        // Hidden objects were switched off just above, and the bounds count only active, enabled
        // renderers, so what is left out does not widen the frame.
        Bounds bounds;
        std::vector<GameObject*> framed;
        for (const std::string& name : subject.focus)
            if (GameObject* f = shown->Find(name)) framed.push_back(f);
        // Focus names that are not found are dropped; if none is left, the whole shown object is
        // framed.
        if (framed.empty()) framed.push_back(shown);
        for (GameObject* f : framed)
            for (auto* r : f->GetComponentsInChildren<MeshRenderer>())
                if (r->enabled() && r->gameObject()->activeInHierarchy()) bounds.Encapsulate(r->bounds());
        // Bounds with next to no extent would give the camera a view of almost no size, so they
        // count as nothing to draw.
        const bool drawn = !bounds.empty() && glm::length(bounds.size()) > 1e-4f;
        if (drawn) {
            // The models face +z, the way they run: the camera stands ahead of them looking back.
            const Vec3 centre = bounds.center();
            // The diagonal plus one puts the camera outside the box whatever its shape. For a box
            // of 1 by 2 by 1 the diagonal is about 2.45, so the camera stands about 3.45 from the
            // centre.
            const float depth = glm::length(bounds.size()) + 1;
            camera_->transform().SetPosition(centre + Vec3(0, 0, depth));
            camera_->transform().SetRotation(math::Euler(Vec3(0, 180, 0)));
            // The cell is square, so the larger of width and height decides. Half of it is taken,
            // with 8 percent added as a margin: a box 1 wide and 2 high gives 1.08.
            camera_->orthographicSize = std::max(bounds.size().x, bounds.size().y) * 0.5f * 1.08f;
            // Drawn over black and over white: the difference is what the subject lets through.
            const render::RgbaImage black = Draw(Color(0, 0, 0, 1));
            const render::RgbaImage white = Draw(Color(1, 1, 1, 1));
            out = Unmix(black, white);
        } else {
            error = "\"" + subject.name + "\" (" + subject.templateName + ") shows nothing to draw";
        }
        // A detached object no longer goes with its root, so both are destroyed. The step of zero
        // time then runs the world once without moving its clock on.
        world_.Destroy(shown);
        if (shown != root) world_.Destroy(root);
        world_.Step(0);
        // The subject built here has no partId, so this retry happens at most once. It keeps the
        // original name, and its own outcome replaces the failure found above.
        if (!drawn && !subject.partId.empty()) {
            // A part that is a look rather than a model (an outfit's cloth): she wears it for the picture.
            Subject worn;
            worn.name = subject.name;
            worn.templateName = kHeroine;
            worn.dress = {{subject.partType, subject.partId}};
            return Shoot(worn, out, error);
        }
        return drawn;
    }

private:
    // Puts the run's starting build on first, then selects the given parts over it. If the widget
    // or either asset is missing, she stays as the template made her; a type or id name that is
    // not in its enum is skipped.
    void Dress(GameObject& heroine, const std::vector<std::pair<std::string, std::string> >& dress) {
        auto* character = heroine.GetComponentInChildren<CharacterStructureWidget>();
        auto build = world_.content().Load<CharacterStructureBuildData_SO>("run_start");
        auto parts = world_.content().Load<BodyPartsDatabase_SO>("body_parts");
        if (!character || !build || !parts) return;
        character->SetUp(*build, parts);
        for (const auto& [typeName, idName] : dress) {
            BodyPartType type{};
            BodyPartID id{};
            if (EnumFromName(typeName, type) && EnumFromName(idName, id)) character->BodyPartSelect(type, id);
        }
    }

    // Renders one frame into a fresh target and reads it back. Resolve has to come before the
    // read, and the default framebuffer is bound again before the target goes out of scope.
    render::RgbaImage Draw(Color background) {
        camera_->backgroundColor = background;
        render::GlRenderTarget target;
        target.Create(cell_, cell_, 4);
        target.Bind();
        app_.renderer().Draw(world_, cell_, cell_);
        target.Resolve();
        render::RgbaImage image = render::ReadFramebuffer(cell_, cell_);
        render::GlRenderTarget::BindDefault(cell_, cell_);
        return image;
    }

    // Over black a pixel shows colour times alpha; over white it shows the same plus 255 times
    // what alpha leaves open. The difference therefore gives alpha, and dividing the black picture
    // by alpha gives the colour. For example, 100, 50, 0 over black and 227, 177, 127 over white
    // differ by 381 in sum, so alpha is 1 - 381/765, about 0.502, stored as 128, and the colour
    // becomes 199, 99, 0.
    static render::RgbaImage Unmix(const render::RgbaImage& black, const render::RgbaImage& white) {
        render::RgbaImage out = black;
        for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
            int through = 0;
            for (int c = 0; c < 3; ++c) through += white.pixels[i + c] - black.pixels[i + c];
            const float alpha = std::clamp(1.0f - static_cast<float>(through) / (3 * 255.0f), 0.0f, 1.0f);
            // Almost clear pixels get black instead of a division by a value near zero, and the
            // result is capped at 255 so it fits a byte.
            for (int c = 0; c < 3; ++c)
                out.pixels[i + c] = alpha > 0.004f
                                        ? static_cast<uint8_t>(std::min(
                                              255.0f, static_cast<float>(black.pixels[i + c]) / alpha))
                                        : 0;
            out.pixels[i + 3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
        // Clear pixels take their neighbours' colour, so a scaled picture has no dark fringe.
        for (int pass = 0; pass < 2; ++pass) {
            // Each pass reads from a copy, so colour spreads by exactly one pixel per pass.
            // Reading from the picture being changed would smear it along the scan direction.
            const render::RgbaImage before = out;
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x) {
                    uint8_t* p = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
                    if (p[3] > 0) continue;
                    int sum[3] = {0, 0, 0}, n = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= out.width || ny >= out.height) continue;
                            const uint8_t* q = &before.pixels[(static_cast<size_t>(ny) * out.width + nx) * 4];
                            // Clear and black means not yet coloured, so it is left out of the
                            // average. A clear pixel filled by the first pass does count in the
                            // second.
                            if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
                            for (int c = 0; c < 3; ++c) sum[c] += q[c];
                            ++n;
                        }
                    // Only the colour changes and alpha stays 0, so the pixel remains invisible.
                    // With no coloured neighbour n is 0, and the pixel is left as it was.
                    for (int c = 0; c < 3 && n > 0; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
                }
        }
        return out;
    }

    World& world_;
    desktop::DesktopApp& app_;
    int cell_;
    Camera* camera_ = nullptr;
};

}  // namespace

// Both files go into the content folder that the models are read from. The app is declared before
// the world and the studio, so it is destroyed after them.
int MakeIconAtlas(const IconAtlasOptions& options) {
    desktop::DesktopApp app;
    if (!app.Open(desktop::OffscreenContextOptions(), "")) {
        std::fprintf(stderr, "lumette-sim: no GL ES 3 context for the icons: %s\n", app.error().c_str());
        return 1;
    }
    World world;
    world.content().SetRoot(options.contentDir);
    // A fixed seed starts each run from the same random sequence, so whatever draws on it in the
    // models' hooks does not vary between runs.
    Random::Global().Seed(1);
    std::vector<Subject> subjects;
    std::string error;
    if (!CollectSubjects(world.content(), subjects, error)) {
        std::fprintf(stderr, "lumette-sim: %s\n", error.c_str());
        return 1;
    }
    IconStudio studio(world, app, options.cell);
    const int columns = options.columns;
    // Rounded up: 35 subjects in 16 columns give (35 + 15) / 16, which is 3 rows.
    const int rows = (static_cast<int>(subjects.size()) + columns - 1) / columns;
    render::RgbaImage atlas;
    atlas.width = columns * options.cell;
    atlas.height = std::max(1, rows) * options.cell;
    // Zero in all four channels makes cells that no picture fills fully transparent.
    atlas.pixels.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    Json names = Json::array();
    int failed = 0;
    for (const Subject& subject : subjects) {
        render::RgbaImage picture;
        if (!studio.Shoot(subject, picture, error)) {
            std::fprintf(stderr, "lumette-sim: icons: %s\n", error.c_str());
            ++failed;
            continue;
        }
        // The cell follows from the number of pictures placed so far, which is also the name's
        // position in the index. With 16 columns of 96 pixels, index 18 lands at x 192, y 96.
        const int index = static_cast<int>(names.size());
        const int x0 = (index % columns) * options.cell, y0 = (index / columns) * options.cell;
        for (int y = 0; y < options.cell; ++y)
            std::copy_n(&picture.pixels[static_cast<size_t>(y) * options.cell * 4], options.cell * 4,
                        &atlas.pixels[(static_cast<size_t>(y0 + y) * atlas.width + x0) * 4]);
        names.push_back(subject.name);
    }
    // Content errors are printed for information only and do not change the exit code.
    for (const auto& e : world.content().errors())
        std::fprintf(stderr, "lumette-sim: icons: %s\n", e.c_str());
    if (failed > 0) {
        std::fprintf(stderr, "lumette-sim: %d of %zu pictures could not be made; nothing written\n", failed,
                     subjects.size());
        return 1;
    }
    // Unused rows at the end are cut off.
    atlas.height = std::max(1, (static_cast<int>(names.size()) + columns - 1) / columns) * options.cell;
    atlas.pixels.resize(static_cast<size_t>(atlas.width) * atlas.height * 4);
    const std::string root = options.contentDir + "/";
    // The picture is written first, so if that fails the old index is left untouched.
    if (!render::WritePng(root + kIconAtlasImageFile, atlas)) return 1;
    Json index;
    // A reader finds a picture from its position in names: the remainder by columns gives the
    // column, the quotient the row, and both are multiplied by cell.
    index["cell"] = options.cell;
    index["columns"] = columns;
    index["names"] = names;
    std::ofstream file(root + kIconAtlasIndexFile, std::ios::binary | std::ios::trunc);
    file << index.dump(1) << "\n";
    if (!file) {
        std::fprintf(stderr, "lumette-sim: %s%s could not be written\n", root.c_str(), kIconAtlasIndexFile);
        return 1;
    }
    std::printf("%s%s: %zu pictures of %d pixels\n", root.c_str(), kIconAtlasImageFile, names.size(),
                options.cell);
    return 0;
}

#endif

}  // namespace lumette::sim

#include "game/track/GateSign.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/shared/DisplayNames.h"
#include "game/shared/TrackLevel.h"
#include "game/track/GateWidget.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(GateSign);
LUMETTE_REGISTER_COMPONENT(PickupSign);

namespace {

std::string Amount(float value) {
    const float rounded = std::round(value);
    return std::abs(value - rounded) < 1e-3f ? fmt("{0}", static_cast<int>(rounded)) : fmt("{0}", value);
}

bool Takes(GateProcess p) {
    return p == GateProcess::subtract || p == GateProcess::divide;
}

}  // namespace

std::string PartPictureName(BodyPartID id) {
    return id == BodyPartID::none ? std::string() : "part_" + EnumName(id);
}

std::string KeyItemPictureName(KeyItemID id) {
    return id == KeyItemID::none ? std::string() : "keyitem_" + EnumName(id);
}

std::string MountPartPictureName(MountPartID id) {
    return id == MountPartID::none ? std::string() : "mountpart_" + EnumName(id);
}

std::string MountPartWords(MountPartID id) {
    return id == MountPartID::none ? std::string("?") : std::string(DisplayName(id));
}

GateSignContent DescribeGateSign(const GateSignFacts& f) {
    GateSignContent c;
    c.verdict = f.verdict;
    switch (f.type) {
        case GateType::BODY_PART_SELECT: {
            c.title = DisplayName(f.partType);
            // The gate's own title names the part when content gave one; else the part's name.
            const bool ownTitle = !f.title_text.empty() && f.title_text != EnumName(f.type);
            c.big = ownTitle ? f.title_text
                             : (f.partID == BodyPartID::none ? std::string("?")
                                                             : ShortDisplayName(f.partID, f.partType));
            if (f.partPicture && f.visibility.picture) c.picture = PartPictureName(f.partID);
            break;
        }
        case GateType::skin:
            c.title = DisplayName(f.type);
            c.big = DisplayName(f.skin);
            c.colorDisc = true;
            break;
        case GateType::MONEY:
            // The coins this gate pays or takes, as the heroine is paid on passing it.
            c.title = DisplayName(f.type);
            c.big = fmt("{0}{1}<sprite=0>", Takes(f.process) ? "-" : "+", Amount(f.amount));
            break;
        case GateType::MOUNT_PART_SELECT:
            c.title = DisplayName(f.type);
            c.big = MountPartWords(f.mountPartID);
            if (f.partPicture && f.visibility.picture) c.picture = MountPartPictureName(f.mountPartID);
            break;
        case GateType::MOUNT_SKIN_COLOR_SELECT:
            c.title = DisplayName(f.type);
            c.big = DisplayName(f.skin);
            c.colorDisc = true;
            break;
        case GateType::mount:
            c.title = DisplayName(f.type);
            c.big = DisplayName(f.mount);
            break;
        case GateType::key_item:
            // Points of the growth item, as they count: +15 is fifteen points, not a percentage.
            c.title = DisplayName(f.type);
            c.big = GrowthPointsText(f.process, f.amount, f.body_text);
            // The item it grows, pictured over the points where the atlas has it.
            if (f.partPicture && f.visibility.picture) c.picture = KeyItemPictureName(f.keyItem);
            break;
        // Gates whose amount means nothing to the player: the words say what they do.
        case GateType::torso_select:
            c.title = DisplayName(f.type);
            c.big = f.process == GateProcess::add ? "Strong" : "Slim";
            break;
        case GateType::WATER:
            c.title = DisplayName(f.type);
            c.big = "Clean!";
            break;
        case GateType::SHAVER:
            c.title = DisplayName(f.type);
            c.big = "Smooth!";
            break;
        case GateType::COMPLETE_OUTFIT:
            // The look is named (and pictured) by its outfit, or its first piece.
            c.title = DisplayName(f.type);
            c.big = f.partID == BodyPartID::none ? std::string("?") : ShortDisplayName(f.partID, f.partType);
            if (f.partPicture && f.visibility.picture) c.picture = PartPictureName(f.partID);
            break;
        default:
            c.title = DisplayName(f.type);
            c.big = f.body_text;
            break;
    }
    // The colour disc is the one picture the sign draws itself; where the gate asks for a picture it
    // has none of (a part, an amount), the words stand in for it rather than leave the panel blank.
    if (!c.colorDisc && c.picture.empty() && f.visibility.picture) return c;
    if (!f.visibility.picture) c.colorDisc = false;
    if (!f.visibility.title) c.title.clear();
    // A disc or a picture keeps its name as a caption.
    if (!f.visibility.body && !c.colorDisc && c.picture.empty()) c.big.clear();
    return c;
}

float SignDistanceFade::Alpha(float distance) const {
    auto ramp = [](float d, float from, float to) {
        if (to <= from) return d >= to ? 1.0f : 0.0f;
        return math::SmoothStep01((d - from) / (to - from));
    };
    return std::min(ramp(distance, close_gone, close_full), 1.0f - ramp(distance, fade_near, fade_far));
}

void SignDistanceFade::Apply(const Transform& sign) const {
    CanvasGroup* g = group.get();
    if (!g) return;
    const Camera* camera = RenderWorld::Of(sign.gameObject()->world()).MainCamera();
    if (!camera) return;
    g->alpha = Alpha(glm::length(sign.position() - camera->transform().position()));
}

void GateSign::Refresh() {
    const GateWidget* g = gate.get();
    if (!g) return;
    if (fade.group) fade.Apply(fade.group->transform());
    // Filled in place each frame: the texts keep their storage, so an unchanged gate costs no allocation.
    GateSignFacts& facts = facts_;
    facts.type = g->gateType;
    facts.process = g->gateProcess;
    facts.amount = g->amount;
    facts.partType = g->bodyPartType;
    facts.partID = g->bodyPartID;
    if (g->gateType == GateType::COMPLETE_OUTFIT && g->characterStructureBuildData_SO) {
        auto pieces = OutfitPieces(*g->characterStructureBuildData_SO);
        facts.partType = pieces.empty() ? BodyPartType::outfit : pieces.front().bodyPartType;
        facts.partID = pieces.empty() ? BodyPartID::none : pieces.front().bodyPartID;
    }
    facts.skin = g->extra_info_standardColor;
    facts.mount = g->mountID;
    facts.title_text = g->title_text;
    facts.body_text = g->body_text;
    facts.visibility = g->visibility;
    facts.mountPartID = g->mountPartID;
    // A growth gate grows the level's item unless it names its own.
    facts.keyItem = g->keyItemID != KeyItemID::none ? g->keyItemID : TrackLevel::Get().key_item_override;
    // Whether the atlas has the picture is asked again only when what the gate shows changes.
    const PictureKey key{facts.type, facts.partID, facts.mountPartID, facts.keyItem};
    if (!pictureKey_ || *pictureKey_ != key) {
        pictureKey_ = key;
        pictureExists_ =
            ((g->gateType == GateType::BODY_PART_SELECT || g->gateType == GateType::COMPLETE_OUTFIT) &&
             world().content().PictureExists(PartPictureName(facts.partID))) ||
            (g->gateType == GateType::MOUNT_PART_SELECT &&
             world().content().PictureExists(MountPartPictureName(g->mountPartID))) ||
            (g->gateType == GateType::key_item &&
             world().content().PictureExists(KeyItemPictureName(facts.keyItem)));
    }
    facts.partPicture = pictureExists_;
    facts.verdict = Verdict::none;
    if (TrackLevel::CanIndicateCollectionStatus() && g->gateType != GateType::MONEY &&
        (g->gateColor == GateColor::green || g->gateColor == GateColor::red))
        facts.verdict = g->gateColor == GateColor::green ? Verdict::good : Verdict::bad;
    // The gate's display changes at set-up and on rare swaps; the sign's words need no rework each frame.
    if (shown_ != facts) {
        shown_ = facts;
        const GateSignContent c = DescribeGateSign(facts);
        if (auto* t = title.get(); t && t->text != c.title) t->SetText(c.title);
        const bool pictured = !c.picture.empty() && picture.get();
        if (auto* b = big.get()) {
            // A colour disc or a picture takes the middle; the name then sits small under it. A growth
            // gate's points are what the player chooses by, so they stay large under the item's picture.
            const bool caption = c.colorDisc || pictured;
            const char* size = !pictured                          ? "<size=60%>"
                               : facts.type == GateType::key_item ? "<size=72%>"
                                                                  : "<size=42%>";
            const std::string text = caption && !c.big.empty() ? size + c.big : c.big;
            if (b->text != text) b->SetText(text);
            b->alignment = caption ? TextAlignment::bottom : TextAlignment::center;
        }
        if (auto* d = disc.get(); d && d->gameObject()->activeSelf() != c.colorDisc)
            d->gameObject()->SetActive(c.colorDisc);
        if (auto* p = picture.get()) {
            if (pictured) p->sprite = c.picture;
            p->gameObject()->SetActive(pictured);
        }
        if (auto* v = verdict.get()) {
            if (c.verdict != Verdict::none) v->sprite = c.verdict == Verdict::good ? "check" : "cross";
            v->gameObject()->SetActive(c.verdict != Verdict::none);
        }
    }
    if (auto* d = disc.get(); d && d->gameObject()->activeSelf())
        d->color = Color(g->main_sprite_tint.r, g->main_sprite_tint.g, g->main_sprite_tint.b, 1);
}

void PickupSign::LateUpdate() {
    if (fade.group) fade.Apply(fade.group->transform());
}

void PickupSign::Start() {
    const PartsItemWidget* it = item.get();
    if (!it) return;
    // The last part is the one that decides whether the pick-up is good, so it names the pick-up.
    const BodyPartWidget* part = nullptr;
    for (const auto& w : it->bodyPartWidget_list)
        if (w) part = w.get();
    if (auto* l = label.get()) l->SetText(part ? std::string(DisplayName(part->bodyPartID)) : std::string());
    const std::string name = part ? PartPictureName(part->bodyPartID) : std::string();
    const bool pictured = picture && !name.empty() && world().content().PictureExists(name);
    if (pictured) picture->sprite = name;
    // The picture's canvas is the image's parent; the gift stands in for a part without a picture.
    if (picture)
        if (GameObject* canvas =
                picture->transform().parent() ? picture->transform().parent()->gameObject() : nullptr)
            canvas->SetActive(pictured);
    if (auto* g = gift.get()) g->SetActive(!pictured);
    if (auto* p = pad.get())
        if (auto m = p->material()) {
            Color c = TrackLevel::CanIndicateCollectionStatus()
                          ? GatePanelColor(it->IS_GOOD ? GateColor::green : GateColor::red)
                          : GatePanelColor(GateColor::blue);
            c.a = 1;
            m->SetMainColor(c);
        }
}

}  // namespace lumette

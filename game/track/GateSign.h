#pragma once
// The sign on a gate's panel, readable at a glance from the runner camera: a small title (what kind of
// change) over one big line (the part, the amount, the coins), or a colour disc for a skin gate.
// It follows the gate's display as the gate changes it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/BodyPartTypes.h"
#include "game/shared/GateTypes.h"
#include "game/shared/KeyItemTypes.h"
#include "game/track/GateRules.h"
#include "game/track/GateWidget.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

// Whether a gate helps toward the target, shown by a tick or a cross beside the colour, so it reads
// without telling red from green.
enum class Verdict { none, good, bad };

// The icon atlas's picture of a part: "part_" and its identifier.
std::string PartPictureName(BodyPartID id);
// The icon atlas's picture of a growth item: "keyitem_" and its identifier.
std::string KeyItemPictureName(KeyItemID id);
// The icon atlas's picture of a mount part ("mountpart_<name>"), and its name as a sign shows it.
std::string MountPartPictureName(MountPartID id);
std::string MountPartWords(MountPartID id);

struct GateSignFacts {
    GateType type = GateType::none;
    GateProcess process = GateProcess::add;
    float amount = 0;
    BodyPartType partType = BodyPartType::head;
    BodyPartID partID = BodyPartID::none;
    StandardColor skin = StandardColor::none;
    std::string title_text;  // the gate's own title and amount texts, used where they say more
    std::string body_text;
    GatePanelVisibility visibility;
    bool partPicture = false;  // the icon atlas has a picture of the part (the mount part, the item)
    Verdict verdict = Verdict::none;
    MountID mount = MountID::none;  // the ride a mount gate gives
    MountPartID mountPartID = MountPartID::none;
    KeyItemID keyItem = KeyItemID::none;  // the item a growth gate grows
    bool operator==(const GateSignFacts&) const = default;
};

struct GateSignContent {
    std::string title;
    std::string big;         // rich text
    bool colorDisc = false;  // a disc in the gate's colour (main_sprite_tint) instead of the big line
    std::string picture;     // a picture over a short caption in the big line; empty: none
    Verdict verdict = Verdict::none;
    bool operator==(const GateSignContent&) const = default;
};

GateSignContent DescribeGateSign(const GateSignFacts& facts);

// Fades a sign's canvas group with its distance from the main camera: whole between close_full and
// fade_near; gone nearer than close_gone (the camera is passing it, and it would fill the screen) and
// past fade_far (the far end of the track is not a heap of overlapping labels).
struct SignDistanceFade {
    Ref<CanvasGroup> group;
    float close_gone = 4.0f;
    float close_full = 5.5f;
    float fade_near = 18;
    float fade_far = 30;
    float Alpha(float distance) const;
    void Apply(const Transform& sign) const;
};

class GateSign : public Component {
    LUMETTE_COMPONENT(GateSign)
public:
    Ref<GateWidget> gate;
    Ref<TextLabel> title;
    Ref<TextLabel> big;
    Ref<Image> disc;
    Ref<Image> picture;
    Ref<Image> verdict;
    SignDistanceFade fade;

    template <class V>
    void Fields(V& v) {
        v("gate", gate);
        v("title", title);
        v("big", big);
        v("disc", disc);
        v("picture", picture);
        v("verdict", verdict);
        v("group", fade.group);
        v("close_gone", fade.close_gone);
        v("close_full", fade.close_full);
        v("fade_near", fade.fade_near);
        v("fade_far", fade.fade_far);
    }

    void LateUpdate() override { Refresh(); }
    void Start() override { Refresh(); }
    // Fades the sign; rewrites it only when the gate's display changed since the last time.
    void Refresh();

private:
    struct PictureKey {
        GateType type;
        BodyPartID part;
        MountPartID mountPart;
        KeyItemID keyItem;
        bool operator==(const PictureKey&) const = default;
    };
    std::optional<GateSignFacts> shown_;
    GateSignFacts facts_;
    std::optional<PictureKey> pictureKey_;
    bool pictureExists_ = false;
};

// The label over a floating pick-up naming the part it gives, and its pad coloured good or bad where the
// level shows that.
class PickupSign : public Component {
    LUMETTE_COMPONENT(PickupSign)
public:
    Ref<PartsItemWidget> item;
    Ref<TextLabel> label;
    Ref<MeshRenderer> pad;
    Ref<Image> picture;    // the part's own picture, when the icon atlas has one
    Ref<GameObject> gift;  // shown instead where there is no picture
    SignDistanceFade fade;

    template <class V>
    void Fields(V& v) {
        v("item", item);
        v("label", label);
        v("pad", pad);
        v("picture", picture);
        v("gift", gift);
        v("group", fade.group);
        v("close_gone", fade.close_gone);
        v("close_full", fade.close_full);
        v("fade_near", fade.fade_near);
        v("fade_far", fade.fade_far);
    }

    void Start() override;
    void LateUpdate() override;
};

}  // namespace lumette

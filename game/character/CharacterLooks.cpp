// Skin colour, body materials, death mode, mounts, key items and animator parameters of the character.
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

namespace {
// Anything that draws: mesh, skinned and particle renderers alike.
bool IsRenderer(const Component& c) {
    // Tests the end of the type name: "MeshRenderer" passes, "Animator" does not. The length is
    // compared first because the subtraction is unsigned and would wrap for a name shorter than
    // the suffix.
    std::string_view name = c.TypeName();
    constexpr std::string_view kSuffix = "Renderer";
    return name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}

// Walks depth first through the whole subtree. A renderer that is already off is not listed, so
// death mode does not switch it on when it ends.
void CollectEnabledRenderers(GameObject* go, std::vector<Ref<Component>>& out) {
    for (Component* c : go->GetComponents<Component>())
        if (IsRenderer(*c) && c->enabled()) out.push_back(c);
    for (GameObject* child : go->children()) CollectEnabledRenderers(child, out);
}
}  // namespace

// A bot takes only none and light_brown; another colour is logged and dropped before the working
// data or a material changes.
void CharacterStructureWidget::SetSkinColor(StandardColor color) {
    if (IS_BOT && color != StandardColor::none && color != StandardColor::light_brown) {
        Log::Info(fmt("SetSkinColor IGNORED BY BOT {0}", EnumName(color)));
        return;
    }
    Working().skin_standardColor_id = color;
    // light_brown stands for the natural skin, so it skips the table and uses white, which leaves
    // the base colour as it is when multiplied in. The other values, none included, are looked up,
    // with white again if there is no table.
    Color tint = Color::White();
    if (color != StandardColor::light_brown) {
        StandardColorData_SO* table = StandardColors();
        tint = table ? table->GetColor(color) : Color::White();
    }
    if (body) body->SetSkinColor(tint);
    if (HeadWidget* head = Head()) head->SetSkinColor(tint);
}

void CharacterStructureWidget::ActivateDeathMode(bool death_activate) {
    if (death_activate) {
        // A second call while already hidden keeps the first list, so turning it off restores them all.
        if (death_mode_on) return;
        // The list holds exactly what this call switches off. It is filled before the first
        // SetEnabled(false), since the collector looks at the enabled flag.
        ALL_INTERNAL_RENDERERS.clear();
        CollectEnabledRenderers(gameObject(), ALL_INTERNAL_RENDERERS);
        for (auto& r : ALL_INTERNAL_RENDERERS) r->SetEnabled(false);
        death_mode_on = true;
        return;
    }
    // A listed renderer may have been destroyed while the character was hidden, so each reference
    // is tested again here. Without a preceding activation the list is empty and nothing changes.
    for (auto& r : ALL_INTERNAL_RENDERERS)
        if (r) r->SetEnabled(true);
    ALL_INTERNAL_RENDERERS.clear();
    death_mode_on = false;
}

// ---- mounts and key items --------------------------------------------------------------------------

namespace {
// A mount without its own case gets the ride pose, so a new mount needs a line here only if it is
// ridden differently.
CharacterMovementState StateForMount(MountID mount) {
    switch (mount) {
        case MountID::snowman:
            return CharacterMovementState::surf;
        case MountID::snowball:
        case MountID::money_roll:
            return CharacterMovementState::run_on_ball;
        case MountID::elephant:
            return CharacterMovementState::hug_pose_mount;
        case MountID::wings:
            return CharacterMovementState::flying;
        default:
            return CharacterMovementState::ride;
    }
}

}  // namespace

// The first built-in mount with this id wins. nullptr means the character has none, and SetMount
// then does nothing.
ICharacterMount* CharacterStructureWidget::GetMountWidgetReference(MountID id) const {
    for (auto& m : mounts)
        if (m && m->GetMountID() == id) return m.get();
    return nullptr;
}

ICharacterKeyItem* CharacterStructureWidget::GetKeyItemReference(KeyItemID id) const {
    for (auto& k : key_items)
        if (k && k->GetKeyItemID() == id) return k.get();
    return nullptr;
}

// With none, the body goes back to the holder, the mount is hidden and the walk state set.
// Otherwise the mount is shown, the body moves to its rider point and the animator takes the
// matching state.
void CharacterStructureWidget::SetMount(MountID mount) {
    auto& w = Working();
    if (mount == MountID::none) {
        if (body && holder) {
            body->gameObject()->SetParent(holder->gameObject(), false);
            // Clearing the local position and rotation drops the offset from the rider point, so
            // the body sits at the holder's origin until the next UpdateBonePlacement applies
            // body_position_offset.
            body->transform().localPosition = ZERO_VECTOR;
            body->transform().localRotation = Quat(1, 0, 0, 0);
        }
        if (active_mount) {
            active_mount->HideMount();
            active_mount.reset();
        }
        w.mount = MountID::none;
        SetAnimatorState(CharacterMovementState::walk);
        return;
    }
    // Looked up before anything changes: an id the character lacks leaves the current mount, the
    // pose and the saved id as they were.
    ICharacterMount* found = GetMountWidgetReference(mount);
    if (!found) return;
    // Choosing the mount already ridden shows it again without hiding it first.
    if (active_mount && active_mount.get() != found) active_mount->HideMount();
    found->ShowMount();
    active_mount = found;
    if (Transform* rider = found->RiderPoint(); rider && body) {
        body->gameObject()->SetParent(rider->gameObject(), false);
        body->transform().localPosition = ZERO_VECTOR;
        body->transform().localRotation = Quat(1, 0, 0, 0);
    }
    SetAnimatorState(StateForMount(mount));
    // Mounts hear blend changes only while active, so the new one gets the last value now. This
    // has to follow the assignment of active_mount.
    SetMoveBlendSpeed(ACTIVE_MOVE_BLEND_SPEED);
    w.mount = mount;
    if (IS_ACTIVE_PLAYABLE_CHARACTER && !IS_BOT) ReachedLedger::Note("mount_ride");
}

// Unlike SetMount with none, this leaves a copy of the mount in the world and does not touch the
// animator state. The body is taken off first, so that it is not cloned along with a mount it
// hangs under.
void CharacterStructureWidget::UnMount() {
    if (!active_mount) return;
    if (body && holder) {
        body->gameObject()->SetParent(holder->gameObject(), false);
        body->transform().localPosition = ZERO_VECTOR;
        body->transform().localRotation = Quat(1, 0, 0, 0);
    }
    // The mount stays behind where it stood.
    if (auto* c = dynamic_cast<Component*>(active_mount.get())) {
        // The copy is taken before HideMount, while the mount still looks as it did when ridden.
        GameObject* left = world().Instantiate(c->gameObject(), nullptr);
        if (left) {
            left->transform().SetPosition(c->transform().position());
            left->transform().SetRotation(c->transform().rotation());
            // The copy has no parent, so its local scale must carry the whole world scale the
            // mount had under the character.
            left->transform().localScale = c->transform().lossyScale();
        }
    }
    active_mount->HideMount();
    active_mount.reset();
    Working().mount = MountID::none;
}

void CharacterStructureWidget::SetUpMountsVisuals() {
    for (auto& m : mounts)
        if (m) m->ApplySavedLook();
}

void CharacterStructureWidget::SetKeyItem(KeyItemID key_item) {
    auto& w = Working();
    if (key_item == KeyItemID::none) {
        if (active_key_item) active_key_item->HideKeyItem();
        w.key_item_id = KeyItemID::none;
        return;
    }
    ICharacterKeyItem* found = GetKeyItemReference(key_item);
    if (!found) {
        // The level plays on without it, as an ordinary level.
        Log::Error(fmt("{0}: no key item {1} on the character", name(), EnumName(key_item)));
        return;
    }
    // The previous item is hidden only when it is a different one; an unknown id has already
    // returned above with the current item untouched.
    if (active_key_item && active_key_item.get() != found) active_key_item->HideKeyItem();
    // The owner is set before showing, so the item knows its character from the moment it appears.
    found->SetOwner(this);
    found->ShowKeyItem();
    active_key_item = found;
    w.key_item_id = key_item;
}

}  // namespace lumette

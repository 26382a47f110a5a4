/*
 * Dresses a character by filling its part slots and writing what it ends up wearing into a working
 * build. SetUp stores the part database and measures the bare body, then DressUp clears the
 * working build and passes a requested build through the slot setters. Hair, hat, skirt and the
 * standard slots look up a template by type and id, copy it and hang the copy on a bone or holder,
 * while wings, smells, body hair and special lower bodies are picked from pieces the character
 * already has. Outfits change the body's materials and may bring a skirt, so their order relative
 * to skirts and skin colour matters. A cover-up is an outfit laid over saved clean ids, which are
 * put back when it is washed off.
 */
#include "game/character/CharacterStructureWidget.h"

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CharacterStructureWidget);

namespace {
// One source is shared by every character. Keeping it in a function-local static means it is built
// on first use, so it can be installed at any point of start-up.
std::function<StandardColorData_SO*()>& StandardColorSource() {
    static std::function<StandardColorData_SO*()> source;
    return source;
}
}  // namespace

// Installing an empty function brings back the table from content, because StandardColors tests
// the source before calling it.
void CharacterStructureWidget::SetStandardColorSource(std::function<StandardColorData_SO*()> source) {
    StandardColorSource() = std::move(source);
}

// An installed source has the final word: if it returns null, the caller gets null and the content
// table is not tried.
StandardColorData_SO* CharacterStructureWidget::StandardColors() {
    if (auto& source = StandardColorSource()) return source();
    static const char* kTable = "standard_colors";
    auto table = world().content().Load<StandardColorData_SO>(kTable);
    return table.get();
}

// Nothing runs per frame before the first DressUp.
void CharacterStructureWidget::Awake() {
    SetEnabled(false);
}

// Creates the build on first use, so setters work even before DressUp. Don't keep the returned
// reference across a DressUp, which replaces the object behind it.
CharacterStructureBuildData_SO& CharacterStructureWidget::Working() {
    if (!working_character_structure_build_data)
        working_character_structure_build_data = std::make_shared<CharacterStructureBuildData_SO>();
    return *working_character_structure_build_data;
}

// The order matters. The database must be in place before DressUp looks up parts, and the rest
// distances are measured while the bones are still undressed, since DressUp can scale some of them
// to zero.
void CharacterStructureWidget::SetUp(const CharacterStructureBuildData_SO& build_data,
                                     Asset<BodyPartsDatabase_SO> bodyPartsDatabase_SO) {
    my_bodyPartsDatabase_SO = std::move(bodyPartsDatabase_SO);
    if (body) body->SetUp();
    ApplyBotHair();
    MeasureRestDistances();
    DressUp(build_data, true, true);
}

// Both flags gate what the build asks for: a mount or key item is applied when the caller allows
// it and the build's own ACTIVATE flag is set. Otherwise the call is skipped and the current one
// is left alone.
void CharacterStructureWidget::DressUp(const CharacterStructureBuildData_SO& build_data, bool apply_key_item,
                                       bool apply_mount) {
    // A fresh build drops the old entries, and the setters below fill in what was really attached.
    // build_data must not be the working build itself, because this assignment lets go of it while
    // it is still being read.
    working_character_structure_build_data = std::make_shared<CharacterStructureBuildData_SO>();
    auto& w = Working();
    // Written ahead of the hair, because putting on hair can show the head, and the head's scale
    // is chosen from torso_id.
    w.torso_id = build_data.torso_id;
    if (build_data.torso_id == BodyPartID::none && body && body->spine_1_scaler_bone)
        body->spine_1_scaler_bone->localScale = ZERO_VECTOR;
    if (HeadWidget* head = Head()) {
        head->SetUp();
        head->SetUp(this);
    }
    w.head_id = build_data.head_id;
    // This comes before the hair so that hair can undo it. With head none and a hair part that
    // exists, the head is hidden here, then the hair case finds it inactive, shows it again and
    // replaces head_id with the head's own id. With no hair the head stays hidden.
    if (build_data.head_id == BodyPartID::none) {
        if (HeadWidget* head = Head()) head->gameObject()->SetActive(false);
        if (body && body->head_scaler_bone) body->head_scaler_bone->localScale = ZERO_VECTOR;
    }
    if (build_data.hair_id != BodyPartID::none)
        SetBodyPart(BodyPartType::hair, build_data.hair_id);
    else
        SetHair(BodyPartID::none);
    if (build_data.hat_id != BodyPartID::none)
        SetBodyPart(BodyPartType::hat, build_data.hat_id);
    else {
        HidePart(active_hat_widget.get());
        active_hat_widget.reset();
    }
    SetWings(build_data.wings_id);
    SetTorso(build_data.torso_id);
    SetBodyOutfit(build_data.outfit);
    // Runs after the outfit, which may have brought its own skirt. A skirt_id found in the
    // database replaces that skirt, and one that is not found leaves it on.
    SetBodyPart(BodyPartType::skirt, build_data.skirt_id);
    if (apply_mount && build_data.ACTIVATE_MOUNT) SetMount(build_data.mount);
    if (apply_key_item && build_data.ACTIVATE_KEYITEM) SetKeyItem(build_data.key_item_id);
    SetLowerBody(build_data.lowerbody_id);
    // SetBodyOutfit has already recoloured the skin from the new working build, which was not yet
    // given this build's colour, so the requested colour has to follow it.
    SetSkinColor(build_data.skin_standardColor_id);
    SetHelmet(build_data.helmet_id);
    SetTail(build_data.tail_id);
    SetGlasses(build_data.glasses);
    SetCape(build_data.cape_id);
    SetGloves(build_data.gloves_id);
    SetShoes(build_data.shoes_id);
    SetSmell(build_data.smell_id);
    SetBodyHair(build_data.bodyhair_id);
    for (auto& m : build_data.bodyModificationDatas)
        ApplyBodyModification(m.gateType, m.gateProcess, m.amount);
    // Awake switched the component off. The per-frame hooks may run from here on, now that the
    // slots are filled.
    SetEnabled(true);
}

// ---- attaching -------------------------------------------------------------------------------------

void CharacterStructureWidget::HidePart(BodyPartWidget* part) {
    if (part) part->gameObject()->SetActive(false);
}

// Gives null when there is no template, when instantiation fails or when the copy has no
// BodyPartWidget, so callers have one failure to test for. Working on a copy leaves the database's
// template unchanged.
BodyPartWidget* CharacterStructureWidget::CopyTemplate(BodyPartWidget* templ, Transform* parent) {
    if (!templ) return nullptr;
    GameObject* copy = world().Instantiate(templ->gameObject(), parent ? parent->gameObject() : nullptr);
    if (!copy) return nullptr;
    return copy->GetComponent<BodyPartWidget>();
}

// Resets the local transform after the change of parent, so the piece sits exactly on its holder
// wherever it was before. The part must not be null, while a null parent leaves it without one.
void CharacterStructureWidget::AttachAt(BodyPartWidget* part, Transform* parent, const Vec3& scale) {
    part->gameObject()->SetParent(parent ? parent->gameObject() : nullptr, false);
    part->transform().localPosition = ZERO_VECTOR;
    part->transform().localRotation = Quat(1, 0, 0, 0);
    part->transform().localScale = scale;
}

// The scale is set to zero first so that the growth starts from nothing, whatever size the piece
// had.
void CharacterStructureWidget::GrowIn(BodyPartWidget* part) {
    part->transform().localScale = ZERO_VECTOR;
    ScaleTo(&part->transform(), UNIT_VECTOR);
}

// Looks the part up, copies it and hands the copy to the widget overload, which does the
// attaching. A missing template empties the slot for hair and hat, and for a skirt that is not the
// outfit's. Other types are left as they are.
void CharacterStructureWidget::SetBodyPart(BodyPartType type, BodyPartID id) {
    Log::Info(fmt("SetBodyPart {0}:{1}", EnumName(type), EnumName(id)));
    BodyPartWidget* templ =
        my_bodyPartsDatabase_SO ? my_bodyPartsDatabase_SO->GetBodyPart(type, id) : nullptr;
    if (!templ) {
        Log::Info("NO PART FOUND!!!!!");
        // The working build states what she wears: a slot whose part is missing is empty.
        switch (type) {
            case BodyPartType::hair:
                SetHair(BodyPartID::none);
                break;
            case BodyPartType::hat:
                HidePart(active_hat_widget.get());
                active_hat_widget.reset();
                Working().hat_id = BodyPartID::none;
                break;
            case BodyPartType::skirt: {
                // A skirt that came with the outfit stays on.
                bool fromOutfit = false;
                // The outfit's skirt is recognised by being the same object as an entry in this
                // list, not by its id, so a separately worn skirt with an equal id is still taken
                // off.
                for (auto& extra : instantiated_extra_parts)
                    if (extra && extra == active_skirt_widget) fromOutfit = true;
                if (!fromOutfit) {
                    HidePart(active_skirt_widget.get());
                    active_skirt_widget.reset();
                }
                // When the outfit's skirt stays on, its own id is recorded instead of the
                // requested one that was not found.
                Working().skirt_id = active_skirt_widget ? active_skirt_widget->bodyPartID : BodyPartID::none;
                break;
            }
            default:
                break;
        }
        return;
    }
    // The head is never copied. The lookup merely confirms that the id exists, then the
    // character's own head is shown and its own bodyPartID is recorded, even if another id was
    // asked for.
    if (type == BodyPartType::head) {
        SetBodyPart(Head());
        return;
    }
    // A failed copy arrives as null, which the overload ignores, so the slot keeps its current
    // piece.
    SetBodyPart(CopyTemplate(templ, nullptr));
}

void CharacterStructureWidget::ShowHeadThroughHeadCase() {
    if (!Head()) {
        SetBodyPart(BodyPartType::head, BodyPartID::normal_head);
        return;
    }
    // Going through the head case keeps activation, head_id and both head scales in step, instead
    // of only switching the object on.
    SetBodyPart(Head());
}

// Moves the given widget itself onto the skeleton, so pass an instance and not a database
// template. The head case is the exception: it reads just the type and then works on the
// character's own head.
void CharacterStructureWidget::SetBodyPart(BodyPartWidget* body_part) {
    if (!body_part) return;
    auto& w = Working();
    switch (body_part->bodyPartType) {
        case BodyPartType::head: {
            HeadWidget* head = Head();
            if (!head) return;
            head->gameObject()->SetActive(true);
            w.head_id = head->bodyPartID;
            if (body && body->head_scaler_bone) body->head_scaler_bone->localScale = UNIT_VECTOR;
            // With a torso the head is scaled to (1,1,1). With torso none it becomes (2,2,2).
            if (head->head_scaler)
                head->head_scaler->localScale = UNIT_VECTOR * (w.torso_id != BodyPartID::none ? 1.0f : 2.0f);
            break;
        }
        case BodyPartType::skirt:
            // The old piece is hidden before the new one is activated, so passing the skirt
            // already worn still ends with it visible. Hat and hair follow the same order.
            HidePart(active_skirt_widget.get());
            AttachAt(body_part, body ? body->hip_bone.get() : nullptr, UNIT_VECTOR);
            body_part->gameObject()->SetActive(true);
            active_skirt_widget = dynamic_cast<SkirtWidget*>(body_part);
            w.skirt_id = body_part->bodyPartID;
            break;
        case BodyPartType::hat:
            HidePart(active_hat_widget.get());
            AttachAt(body_part, Head() ? Head()->hair_holder.get() : nullptr, UNIT_VECTOR);
            body_part->gameObject()->SetActive(true);
            active_hat_widget = dynamic_cast<HatWidget*>(body_part);
            w.hat_id = body_part->bodyPartID;
            break;
        case BodyPartType::hair:
            HidePart(active_hair_widget.get());
            // Hair hangs on the head, so a hidden head is brought back first. Without this the
            // hair would be attached under an inactive object and not be seen.
            if (!Head() || !Head()->gameObject()->activeSelf()) ShowHeadThroughHeadCase();
            if (Head()) {
                if (body && body->head_scaler_bone) body->head_scaler_bone->localScale = UNIT_VECTOR;
                AttachAt(body_part, Head()->hair_holder.get(), UNIT_VECTOR);
                body_part->gameObject()->SetActive(true);
            }
            active_hair_widget = dynamic_cast<HairWidget*>(body_part);
            w.hair_id = body_part->bodyPartID;
            break;
        default:
            break;
    }
}

// A real id goes to the database lookup, which calls back here with none if the part is missing.
// That second call takes the branch below, so the recursion stops after one step.
void CharacterStructureWidget::SetHair(BodyPartID id) {
    if (id != BodyPartID::none) {
        SetBodyPart(BodyPartType::hair, id);
        return;
    }
    HidePart(active_hair_widget.get());
    active_hair_widget.reset();
    Working().hair_id = BodyPartID::none;
}

// Makes and attaches the piece but records nothing. The caller owns the slot and must store the
// result, or treat null as an empty slot.
BodyPartWidget* CharacterStructureWidget::StandardSetPart(BodyPartType type, BodyPartID id,
                                                          Transform* holder_transform) {
    BodyPartWidget* templ =
        my_bodyPartsDatabase_SO ? my_bodyPartsDatabase_SO->GetBodyPart(type, id) : nullptr;
    if (!templ) {
        Log::Info(fmt("{0} - {1} NO PART FOUND!!!!!", EnumName(type), EnumName(id)));
        return nullptr;
    }
    BodyPartWidget* copy = CopyTemplate(templ, holder_transform);
    if (!copy) return nullptr;
    // Attached at zero scale so that it is not seen at full size before it grows in.
    AttachAt(copy, holder_transform, ZERO_VECTOR);
    GrowIn(copy);
    copy->gameObject()->SetActive(true);
    return copy;
}

namespace {
// A slot filled by StandardSetPart: hide the old piece, attach the new one, record what is worn.
template <class W>
void SwapStandardPart(CharacterStructureWidget& c, Ref<W>& active, BodyPartType type, BodyPartID id,
                      Transform* holder) {
    // The helper reads the working build directly, so each caller runs Working() first to make
    // sure that it exists.
    if (active) active->gameObject()->SetActive(false);
    active.reset();
    BodyPartWidget* part = id == BodyPartID::none ? nullptr : c.StandardSetPart(type, id, holder);
    active = dynamic_cast<W*>(part);
    // The id is recorded only if a piece of the right class is now in the slot. A helmet id
    // without a template gives a null part, the cast stays null and the slot is written as none.
    c.working_character_structure_build_data->SetSlot(type, active ? id : BodyPartID::none);
}
}  // namespace

void CharacterStructureWidget::SetHelmet(BodyPartID id) {
    Working();
    SwapStandardPart(*this, active_helmet_widget, BodyPartType::helmet, id,
                     Head() ? Head()->hair_holder.get() : nullptr);
}

void CharacterStructureWidget::SetGlasses(BodyPartID id) {
    Working();
    SwapStandardPart(*this, active_glasses_widget, BodyPartType::glasses, id,
                     Head() ? Head()->hair_holder.get() : nullptr);
}

void CharacterStructureWidget::SetTail(BodyPartID id) {
    Working();
    SwapStandardPart(*this, active_tail_widget, BodyPartType::tail, id,
                     body ? BoneAt(body->spine_bones, 0) : nullptr);
}

void CharacterStructureWidget::SetCape(BodyPartID id) {
    Working();
    SwapStandardPart(*this, active_cape_widget, BodyPartType::cape, id,
                     body ? BoneAt(body->spine_bones, 3) : nullptr);
}

namespace {
// Glove and shoe visuals live on the body's bones, one per side.
template <class V>
void AttachVisualsToBones(const std::vector<Ref<V>>& visuals, const std::vector<Ref<Transform>>& bones) {
    // Visual i goes to bone i, and an empty entry is skipped without shifting the rest: with
    // {empty, right}, the right one still lands on bone 1.
    for (size_t i = 0; i < visuals.size(); ++i) {
        V* visual = visuals[i].get();
        if (!visual) continue;
        Transform* bone = BoneAt(bones, i);
        visual->gameObject()->SetParent(bone ? bone->gameObject() : nullptr, false);
        visual->transform().localPosition = Vec3(0);
        visual->transform().localRotation = Quat(1, 0, 0, 0);
        visual->transform().localScale = Vec3(1);
        visual->gameObject()->SetActive(true);
    }
}
}  // namespace

void CharacterStructureWidget::SetGloves(BodyPartID id) {
    auto& w = Working();
    // The visuals were moved under the hand bones, so hiding the glove object alone would not
    // reach them. The widget's own RemoveBodyPart is used instead.
    if (active_gloves_widget) active_gloves_widget->RemoveBodyPart();
    active_gloves_widget.reset();
    // The slot is recorded as empty up front, so each early return below leaves the widget and the
    // build in agreement.
    w.gloves_id = BodyPartID::none;
    if (id == BodyPartID::none) return;
    // No holder is given because the gloves have no single bone. Their visuals are spread over the
    // hand bones below.
    auto* gloves = dynamic_cast<GlovesWidet*>(StandardSetPart(BodyPartType::gloves, id, nullptr));
    if (!gloves) return;
    if (body) AttachVisualsToBones(gloves->gloves, body->hands_scaler_bone);
    active_gloves_widget = gloves;
    w.gloves_id = id;
}

void CharacterStructureWidget::SetShoes(BodyPartID id) {
    auto& w = Working();
    if (active_shoes_widget) active_shoes_widget->RemoveBodyPart();
    active_shoes_widget.reset();
    w.shoes_id = BodyPartID::none;
    if (id == BodyPartID::none) return;
    auto* shoes = dynamic_cast<ShoeWidget*>(StandardSetPart(BodyPartType::shoes, id, nullptr));
    if (!shoes) return;
    if (body) AttachVisualsToBones(shoes->shoes, body->foots_scaler_bone);
    // SetUp runs while active_shoes_widget is still empty and shoes_id is still none, so it must
    // not depend on either.
    shoes->SetUp(this);
    active_shoes_widget = shoes;
    w.shoes_id = id;
}

void CharacterStructureWidget::SetLowerBody(BodyPartID id) {
    auto& w = Working();
    HidePart(active_lowerbody_widget.get());
    // Two ids select a tail that the character already has. Any other id, or a tail that is not
    // set, means ordinary legs.
    LowerBodyWidget* tail = id == BodyPartID::mermaid_tail_legs  ? mermaid_tail.get()
                            : id == BodyPartID::medusa_tail_legs ? medusa_tail.get()
                                                                 : nullptr;
    if (tail) {
        // Under a tail both legs are shrunk to zero, and that zero is also the mark by which the
        // other branch knows it has legs to restore.
        if (body)
            for (size_t i = 0; i < 2; ++i)
                if (Transform* leg = BoneAt(body->legs_scaler_bone, i)) leg->localScale = ZERO_VECTOR;
        active_lowerbody_widget = tail;
        tail->gameObject()->SetActive(true);
        GrowIn(tail);
        tail->ShowBodyPart();
    } else {
        // Only legs at zero are restored, to the character's own leg size: with sizes.legs at 1.2
        // they return to (1.2, 1.2, 1.2). Legs that already have a size are not touched, so a
        // running size change is not cut short.
        if (body)
            for (size_t i = 0; i < 2; ++i)
                if (Transform* leg = BoneAt(body->legs_scaler_bone, i); leg && leg->localScale.x == 0)
                    leg->localScale = UNIT_VECTOR * sizes.legs;
        active_lowerbody_widget.reset();
    }
    w.lowerbody_id = id;
}

// Wings are chosen from the character's own list, and the first match wins. An id that matches no
// entry keeps the current pair on, so none does not take wings off unless an entry carries that
// id.
void CharacterStructureWidget::SetWings(BodyPartID id) {
    WingsWidget* found = nullptr;
    for (auto& wing : wings)
        if (wing && wing->bodyPartID == id) {
            found = wing.get();
            break;
        }
    auto& w = Working();
    if (!found) {
        // Nothing changes, but the build still says which wings she wears.
        w.wings_id = active_wings && active_wings->gameObject()->activeSelf() ? active_wings->bodyPartID
                                                                              : BodyPartID::none;
        return;
    }
    // Choosing the pair already worn skips the hiding but still plays the growth again.
    if (active_wings.get() != found) HidePart(active_wings.get());
    active_wings = found;
    found->gameObject()->SetActive(true);
    GrowIn(found);
    found->ShowBodyPart();
    w.wings_id = id;
}

void CharacterStructureWidget::SetSmell(BodyPartID id) {
    Log::Info(fmt("SetSmell {0}", EnumName(id)));
    // Unlike wings, the old smell is removed before the search, so an unknown id or none leaves
    // the slot empty. Choosing the current smell removes it and shows it again.
    if (active_smell_widget) active_smell_widget->RemoveBodyPart();
    active_smell_widget.reset();
    for (auto& smell : smells)
        if (smell && smell->bodyPartID == id) {
            active_smell_widget = smell;
            smell->ShowBodyPart();
            break;
        }
    Working().smell_id = active_smell_widget ? id : BodyPartID::none;
}

void CharacterStructureWidget::SetBodyHair(BodyPartID id) {
    Log::Info(fmt("SetBodyHair {0}", EnumName(id)));
    if (active_bodyhair_widget) active_bodyhair_widget->RemoveBodyPart();
    active_bodyhair_widget.reset();
    for (auto& hair : bodyhairs)
        if (hair && hair->bodyPartID == id) {
            // The slot is filled before SetUp and ShowBodyPart run, so both can already find this
            // widget as the active one.
            active_bodyhair_widget = hair;
            hair->SetUp(this);
            hair->ShowBodyPart();
            break;
        }
    Working().bodyhair_id = active_bodyhair_widget ? id : BodyPartID::none;
}

// Sends a type and id to the setter that owns the slot. Types without a case are ignored without a
// message.
void CharacterStructureWidget::BodyPartSelect(BodyPartType type, BodyPartID id) {
    switch (type) {
        case BodyPartType::head:
        case BodyPartType::skirt:
        case BodyPartType::hat:
        case BodyPartType::hair:
            SetBodyPart(type, id);
            break;
        case BodyPartType::torso:
            SetTorso(id);
            break;
        case BodyPartType::lower_body:
            SetLowerBody(id);
            break;
        case BodyPartType::wings:
            SetWings(id);
            break;
        case BodyPartType::outfit:
            SetBodyOutfit(id);
            break;
        case BodyPartType::glasses:
            SetGlasses(id);
            break;
        case BodyPartType::cape:
            SetCape(id);
            break;
        case BodyPartType::shoes:
            SetShoes(id);
            break;
        case BodyPartType::helmet:
            SetHelmet(id);
            break;
        case BodyPartType::gloves:
            SetGloves(id);
            break;
        case BodyPartType::tail:
            SetTail(id);
            break;
        case BodyPartType::smell:
            SetSmell(id);
            break;
        case BodyPartType::body_hair:
            SetBodyHair(id);
            break;
        case BodyPartType::coverup:
            ApplyCoverUp(id);
            break;
        default:
            break;
    }
}

// Apart from the head, entries serve as type and id pairs, and the worn piece is looked up again.
// Order decides conflicts: an outfit with its own skirt followed by a separate skirt ends with the
// separate one, while the reverse order ends with the outfit's.
void CharacterStructureWidget::PartsItemWidgetCollected(
    const std::vector<BodyPartWidget*>& bodyPartWidget_list) {
    for (BodyPartWidget* entry : bodyPartWidget_list) {
        if (!entry) continue;
        if (entry->bodyPartType == BodyPartType::head)
            SetBodyPart(entry);
        else
            BodyPartSelect(entry->bodyPartType, entry->bodyPartID);
    }
}

// ---- outfits and cover-ups -------------------------------------------------------------------------

void CharacterStructureWidget::SetBodyOutfit(BodyPartID outfit_id) {
    auto& w = Working();
    // Choosing clean clothes under a cover-up washes it off. The choice replaces clean_outfit,
    // then ApplyCoverUp clears coverup_id and calls back here with it, and this test no longer
    // holds. Saved hair and skirt return in the same pass.
    if (!IsCoverUp(outfit_id) && w.coverup_id != BodyPartID::none) {
        clean_outfit = outfit_id;
        ApplyCoverUp(BodyPartID::none);
        return;
    }
    if (active_outfit_widget)
        for (auto& extra : instantiated_extra_parts)
            if (extra && extra->bodyPartType == BodyPartType::skirt) {
                // The slot is cleared only if it still holds the outfit's skirt, so a skirt put on
                // separately since then survives the change of outfit.
                if (active_skirt_widget == extra) {
                    active_skirt_widget.reset();
                    w.skirt_id = BodyPartID::none;
                }
                HidePart(extra.get());
            }
    instantiated_extra_parts.clear();
    auto* templ = dynamic_cast<OutfitWidget*>(
        my_bodyPartsDatabase_SO ? my_bodyPartsDatabase_SO->GetBodyPart(BodyPartType::outfit, outfit_id)
                                : nullptr);
    if (!templ) {
        active_outfit_widget.reset();
        Log::Info(fmt("{0} NO PART FOUND!!!!!", EnumName(outfit_id)));
        ApplyOutfitMaterials(nullptr);
        w.outfit = BodyPartID::none;
        return;
    }
    // This is the database's own object and not a copy. Dressing just reads its materials and its
    // list of extra parts, so don't modify it through the slot.
    active_outfit_widget = templ;
    ApplyOutfitMaterials(templ);
    Log::Info(fmt("temp_outfit_widget.use_extra_parts:{0}", templ->use_extra_parts));
    if (templ->use_extra_parts)
        for (auto& extra : templ->extra_parts) {
            GameObject* go =
                extra.empty() ? nullptr : world().content().InstantiateTemplate(extra.name, nullptr);
            BodyPartWidget* part = go ? go->GetComponent<BodyPartWidget>() : nullptr;
            // Skirts are the only extras supported. Anything else was already instantiated by now
            // and is destroyed so that it does not stay in the world.
            if (!part || part->bodyPartType != BodyPartType::skirt) {
                if (go) world().Destroy(go);
                continue;
            }
            // Being in this list marks the skirt as the outfit's: it stays on when a skirt lookup
            // fails and goes away with the next outfit.
            instantiated_extra_parts.push_back(part);
            SetBodyPart(part);
        }
    w.outfit = outfit_id;
    // The body has just been given the outfit's materials, so the stored skin colour is applied to
    // them again.
    SetSkinColor(w.skin_standardColor_id);
}

void CharacterStructureWidget::ApplyCoverUp(BodyPartID bodyPartID) {
    auto& w = Working();
    if (bodyPartID == BodyPartID::none) {
        // Nothing to wash off: her hair and skirt stay as they are.
        if (w.coverup_id == BodyPartID::none && !BACKUP_body_parts) return;
        // Must be cleared before SetBodyOutfit, which would otherwise see a cover-up still on and
        // call back here without end.
        w.coverup_id = BodyPartID::none;
        SetBodyOutfit(clean_outfit);
        SetHair(clean_hair);
        // Comes after the outfit so that the saved skirt replaces one the outfit brings. If the
        // saved id is not found, the outfit's skirt stays.
        SetBodyPart(BodyPartType::skirt, clean_skirt);
        BACKUP_body_parts.reset();
        return;
    }
    w.coverup_id = bodyPartID;
    // The clean ids are saved for the first cover-up only. Going from a dress to cover-up A to
    // cover-up B and then washing gives the dress back, whereas saving again at B would store A as
    // the clean outfit.
    if (!BACKUP_body_parts) {
        BACKUP_body_parts = w.GetBodyPartsCheckList();
        clean_outfit = w.outfit;
        clean_skirt = w.skirt_id;
        clean_hair = w.hair_id;
    }
    SetBodyOutfit(bodyPartID);
    // Mud goes on last because the cover-up outfit may have just brought a new skirt, which has to
    // be covered too.
    ApplyMudToHairAndSkirt();
}

}  // namespace lumette

/*
 * Two widgets here trade a watched video for a reward, and two others show saved data in the home.
 * The video widgets lock themselves before calling WatchAd and get the outcome in
 * VideoAdRewardedListener, which pays out only on SUCCESS. RefreshAdVisuals keeps their look in
 * step with whether a video is ready. The picture frame and the pet yard read from the shared
 * SaveDataManager and fill nothing in when there is none. The frame looks again at each enabling,
 * while the yard is filled once.
 */
#include "game/home/HomeExtras.h"

#include <memory>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/home/HomeRooms.h"
#include "game/home/IdleArcadeMetaManager.h"
#include "game/mounts/MountWidget.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(UpgradeMetaItemWidget);
LUMETTE_REGISTER_COMPONENT(RVInteractionRegionWidget);
LUMETTE_REGISTER_COMPONENT(PictureFrameWidget);
LUMETTE_REGISTER_COMPONENT(PetFarmWidget);
LUMETTE_REGISTER_METHOD(UpgradeMetaItemWidget, UpgradeButtonClicked);
LUMETTE_REGISTER_METHOD(UpgradeMetaItemWidget, NoThanksButtonClicked);

namespace {
IdleArcadeMetaManager* ExtrasMetaManager() {
    return IdleArcadeMetaManager::instance.get();
}

// Lights the first share of a ring's segments.
void LightRing(const std::vector<Ref<GameObject>>& segments, float fraction) {
    // The cast rounds down, so 25 of 100 credits on a ring of 10 segments lights 2 of them, and
    // the last one lights only at a full fraction. A null segment still counts towards the share.
    auto lit = static_cast<size_t>(math::Clamp01(fraction) * static_cast<float>(segments.size()));
    for (size_t i = 0; i < segments.size(); ++i)
        if (auto* segment = segments[i].get()) segment->SetActive(i < lit);
}
}  // namespace

// ---- the upgrade offer

void UpgradeMetaItemWidget::SetUp(UnlockableObjectWidget& piece, int normal_version, int upgraded_version,
                                  std::function<void(int)> callback) {
    // Copies left from an earlier offer go first, since the same two stands are filled again
    // below.
    ClearPreviews();
    normal_ = normal_version;
    upgraded_ = upgraded_version;
    callback_ = std::move(callback);
    waiting_for_video_ = false;
    const std::pair<Transform*, int> stands[] = {{normal_version_holder.get(), normal_version},
                                                 {upgraded_version_holder.get(), upgraded_version}};
    for (auto [holder, version] : stands) {
        // The versions are plain indexes into the piece's list, so -1 or one past the end leaves
        // that stand without a preview instead of reading outside the list.
        if (!holder || version < 0 || version >= static_cast<int>(piece.unlockableVersions.size())) continue;
        GameObject* look = piece.unlockableVersions[static_cast<size_t>(version)].visual.get();
        if (!look) continue;
        holder->gameObject()->SetActive(true);
        GameObject* copy = world().Instantiate(look, holder->gameObject());
        copy->transform().localPosition = Vec3(0);
        copy->transform().localRotation = Quat(1, 0, 0, 0);
        copy->transform().localScale = Vec3(preview_scale);
        copy->SetActive(true);
        previews_.emplace_back(copy);
    }
    if (auto* title = title_text.get())
        title->text = fmt("Make your {0} extra special?", piece.unlockable_name);
    // Read before the base SetUp runs, because that call may change the answer. A panel that was
    // set up before subscribes again by hand and refreshes its button.
    bool first = !isSetUp();
    RewardableBaseClass::SetUp();
    if (!first) {
        ManualSubscribeToAdAvailability();
        RefreshAdVisuals(IsRewardedVideoAvailable());
    }
    if (auto* button = upgrade_rv_button.get()) button->SetUp(IsRewardedVideoAvailable());
    gameObject()->SetActive(true);
    ReachedLedger::Note("home_upgrade_offered");
}

void UpgradeMetaItemWidget::Update() {
    // 72 degrees a second about the vertical with the default settings.
    Vec3 step = rotation_amount * rotation_speed * Time::deltaTime();
    for (auto& preview : previews_)
        if (preview) {
            Transform& t = preview->transform();
            // The step multiplies on the right, so each copy turns about its own axes and the
            // stand stays still. At 72 degrees a second a full turn takes 5 seconds.
            t.localRotation = t.localRotation * math::Euler(step);
        }
}

void UpgradeMetaItemWidget::UpgradeButtonClicked() {
    // An offer already answered has no callback, and one with a video under way has the flag set.
    // Both buttons ignore presses in either state, so one offer cannot be answered twice.
    if (waiting_for_video_ || !callback_) return;
    waiting_for_video_ = true;
    WatchAd(AdPlacementName::Meta_Item_Upgrade);
}

void UpgradeMetaItemWidget::NoThanksButtonClicked() {
    if (waiting_for_video_ || !callback_) return;
    ReachedLedger::Note("home_upgrade_declined");
    Answer(normal_);
}

void UpgradeMetaItemWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    // Cleared for every outcome. After a video that did not succeed the callback is still held, so
    // the player can try again or decline.
    waiting_for_video_ = false;
    if (response_data.adResponseType != AdResponseType::SUCCESS || !callback_) return;
    ReachedLedger::Note("home_upgrade");
    Answer(upgraded_);
}

void UpgradeMetaItemWidget::Answer(int version) {
    // The callback is taken out and the member emptied before the panel closes, and it is called
    // last. It may therefore open a new offer at once without CloseSystem wiping that offer's
    // previews. The explicit null is needed because a moved-from std::function has an unspecified
    // state.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    CloseSystem();
    if (callback) callback(version);
}

void UpgradeMetaItemWidget::RefreshAdVisuals(bool ad_available) {
    if (auto* button = upgrade_rv_button.get()) button->EnableButton(ad_available);
}

void UpgradeMetaItemWidget::ClearPreviews() {
    for (auto& preview : previews_)
        if (preview) world().Destroy(preview.get());
    previews_.clear();
}

void UpgradeMetaItemWidget::CloseSystem() {
    ClearPreviews();
    for (auto* holder : {normal_version_holder.get(), upgraded_version_holder.get()})
        if (holder) holder->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    RewardableBaseClass::CloseSystem();
}

// ---- the video coin spot

Vec3 RVInteractionRegionWidget::Centre() const {
    return transform().position();
}

void RVInteractionRegionWidget::OnEnable() {
    if (!isSetUp())
        RewardableBaseClass::SetUp();
    else
        ManualSubscribeToAdAvailability();
    Initialise();
}

void RVInteractionRegionWidget::OnDisable() {
    // Going off while she stands here would otherwise leave inside() true.
    presence_.inside = false;
    RewardableBaseClass::OnDisable();
}

void RVInteractionRegionWidget::Initialise() {
    // Puts the spot back to an empty ring that accepts her. Progress is not kept between visits:
    // leaving at 60 of 100 credits starts the next visit at 0.
    accumulated_unlock_credits = 0;
    draining_ = false;
    ALLOW_INTERACTION = true;
    REQUIRES_TRIGGER_ENTER = false;
    RefreshAdVisuals(IsRewardedVideoAvailable());
    if (auto* indicator = system_activated_indicator.get()) indicator->SetActive(false);
    ShowProgress();
}

void RVInteractionRegionWidget::FixedUpdate() {
    presence_.Step(
        Centre(), radius, [this] { Enter(); }, [this] { Leave(); }, [this] { Stay(); });
}

void RVInteractionRegionWidget::Enter() {
    presence_.inside = true;
    if (auto* manager = ExtrasMetaManager())
        manager->ShowInfo(RV_IS_AVAILABLE ? fmt("Free coins! Stay for a video: +<sprite=0>{0}", kCoins)
                                          : std::string("No video to watch right now"));
    // A reward that arrives after she has stepped off locks the spot while nobody is on it. This
    // entry is the fresh one it was waiting for, so the lock is lifted here.
    if (REQUIRES_TRIGGER_ENTER) {
        REQUIRES_TRIGGER_ENTER = false;
        ALLOW_INTERACTION = true;
    }
    if (!RV_IS_AVAILABLE || !ALLOW_INTERACTION) return;  // no video to watch: the spot ignores her
    // Draining starts nowhere else. If a video becomes available while she is already standing
    // here, she has to step off and on to begin.
    draining_ = true;
    home_rules::EnterSpot(drain_, presence_.clock);
    if (auto* indicator = system_activated_indicator.get()) indicator->SetActive(true);
}

void RVInteractionRegionWidget::Leave() {
    presence_.inside = false;
    if (auto* manager = ExtrasMetaManager()) manager->ShowInfo("");
    Initialise();
}

void RVInteractionRegionWidget::Stay() {
    if (!draining_ || !ALLOW_INTERACTION) return;
    // Set afresh at each step, so the drain has the full price to draw on however far the ring has
    // filled.
    int unlimited = kCredits;  // no coins are taken here
    home_rules::DrainStep(drain_, presence_.clock, wait_time_before_interaction_progression_starts,
                          home_rules::TimePerCredit(kCredits), kCredits, accumulated_unlock_credits,
                          unlimited);
    ShowProgress();
    if (accumulated_unlock_credits >= kCredits) UnlockComplete();
}

void RVInteractionRegionWidget::UnlockComplete() {
    // The lock is set before the video is asked for, so Stay does nothing more while she remains
    // on the spot, and an answer that came during the call would find the flags settled.
    REQUIRES_TRIGGER_ENTER = true;
    ALLOW_INTERACTION = false;
    draining_ = false;
    WatchAd(AdPlacementName::Meta_Get_Money);
}

void RVInteractionRegionWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    if (response_data.adResponseType != AdResponseType::SUCCESS) return;  // step off and on to try again
    // Initialise unlocks the spot, so the two flags must be set again after it. In the other order
    // the ring would be ready to accept her without a new entry.
    Initialise();
    REQUIRES_TRIGGER_ENTER = true;
    ALLOW_INTERACTION = false;
    if (auto* manager = ExtrasMetaManager()) manager->GrantCoins(kCoins);
}

void RVInteractionRegionWidget::RefreshAdVisuals(bool ad_available) {
    RV_IS_AVAILABLE = ad_available;
    if (auto* sign = free_ad_indicator.get()) {
        // Only the alpha changes; the sign keeps its own red, green and blue.
        Color c = sign->material()->color();
        c.a = ad_available ? 1.0f : 0.5f;
        sign->material()->SetMainColor(c);
    }
}

void RVInteractionRegionWidget::ShowProgress() {
    // Both counts become floats before the division. Whole-number division would give 0 until the
    // last credit.
    LightRing(ring_segments, static_cast<float>(accumulated_unlock_credits) / static_cast<float>(kCredits));
}

// ---- the picture frame

void PictureFrameWidget::OnEnable() {
    // Reset first, so that every early return below reports that no photo is shown.
    showing_photo_ = false;
    auto* saves = SaveDataManager::saveDataManager;
    MeshRenderer* renderer = photo_renderer.get();
    if (!saves || !renderer) return;
    // The name comes from the enum, so photo_1 is loaded from "photo_1.dat". Renaming the enum's
    // text would lose sight of photos already saved.
    std::optional<RawImage> photo = saves->LoadImage(EnumName(pictureID) + ".dat");
    if (!photo) return;  // no contest photo yet: the frame keeps its own picture
    auto texture = std::make_shared<Texture2D>(RawImage::kSize, RawImage::kSize, TextureFormat::RGB24);
    // The material is touched only after the pixels have loaded, so a failure leaves the frame's
    // own picture in place.
    if (!texture->LoadRawTextureData(photo->pixels)) return;
    texture->Apply();
    auto material = renderer->material();
    material->SetTexture(Material::kMainTexture, texture);
    material->SetMainColor(Color::White());
    showing_photo_ = true;
    ReachedLedger::Note("home_picture_frame_photo");
}

// ---- the pet yard

void PetFarmWidget::SetUp(Vec3 pos) {
    transform().SetPosition(pos);
    // Later calls only move the yard; building again would put second pets on the spots.
    if (setup_complete) return;
    setup_complete = true;
    for (auto& point : placement_points)
        if (point) point->gameObject()->SetActive(false);
    auto* saves = SaveDataManager::saveDataManager;
    if (!saves) return;
    // Runs on across all collections, so pets fill the spots without gaps. With 4 spots and
    // collections of 2 and 3 looks, the second collection gets 2 spots and its last look is left
    // out.
    size_t next = 0;
    for (const MountCollectionData& collection : saves->save_data.mountCollectionDatas) {
        // Each pet is built afresh from the mount the heroine rides, then dressed in its saved look.
        const std::string mount = "mounts/" + EnumName(collection.mountID);
        for (const MountData& look : collection.mountDatas) {
            while (next < placement_points.size() && !placement_points[next]) ++next;
            if (next >= placement_points.size()) {
                Log::Info("Pet yard: every spot holds a pet; the later looks are not shown");
                break;
            }
            Transform* point = placement_points[next].get();
            GameObject* copy = world().content().InstantiateTemplate(mount, point->gameObject());
            auto* pet = copy ? copy->GetComponent<MountWidget>() : nullptr;
            if (!pet) {
                Log::Warning(fmt("Pet yard: no {0} to build for the saved looks; left out", mount));
                if (copy) world().Destroy(copy);
                // The spot has not been counted yet, so the next collection can use it. The other
                // looks of this one need the same template and are skipped with it.
                break;
            }
            ++next;
            point->gameObject()->SetActive(true);
            if (pet->rider_point) pet->rider_point->gameObject()->SetActive(false);
            copy->SetActive(true);
            pet->ApplyMountData(look);
            copy->transform().localPosition =
                Vec3(0, collection.mountID == MountID::dragon ? kDragonLift : 0.0f, 0);
            copy->transform().localRotation = Quat(1, 0, 0, 0);
            // Counts pets rather than list positions, so it falls behind next when the list has
            // null points.
            ++used_placement_point_index;
            ReachedLedger::Note("home_pet_shown");
            ReachedLedger::Note("home_pet_shown_" + EnumName(collection.mountID));
        }
    }
    gameObject()->SetActive(true);
}

}  // namespace lumette

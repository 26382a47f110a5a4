#include "game/home/IdleArcadeMetaManager.h"

#include <memory>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/home/HomeRecords.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(IdleArcadeMetaManager);
LUMETTE_REGISTER_COMPONENT(HomeEntranceWidget);
LUMETTE_REGISTER_METHOD(IdleArcadeMetaManager, CloseIdleArcadeSystem);

Ref<IdleArcadeMetaManager> IdleArcadeMetaManager::instance;
int IdleArcadeMetaManager::coins_spent_ = 0;

namespace {
SaveData* Save() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? &saves->save_data : nullptr;
}
}  // namespace

bool IdleArcadeMetaManager::IsOpen() const {
    return gameObject()->activeSelf();
}

MetaLevelSaveData* IdleArcadeMetaManager::LevelRecord() {
    SaveData* save = Save();
    return save ? &home_records::InitSaveData(save->idleArcadeMetaSaveData, metaLevelID) : nullptr;
}

RoomWidget* IdleArcadeMetaManager::Room(RoomID id) const {
    for (auto& room : rooms)
        if (room && room->roomID == id) return room.get();
    return nullptr;
}

UnlockableObjectWidget* IdleArcadeMetaManager::GetUnlockableObject(const std::string& unlockable_id) const {
    for (auto& room : rooms)
        if (room)
            if (auto* piece = room->GetUnlockableObject(unlockable_id)) return piece;
    return nullptr;
}

void IdleArcadeMetaManager::OpenIdleArcadeSystem() {
    SaveData* save = Save();
    OpenIdleArcadeSystem(save ? save->idleArcadeMetaSaveData.active_room_id : RoomID::room_0);
}

void IdleArcadeMetaManager::OpenIdleArcadeSystem(RoomID room_id) {
    if (IsOpen()) return;
    instance = this;
    gameObject()->SetActive(true);
    MetaLevelSaveData* level = LevelRecord();
    if (level) {
        for (const MetaRoomSaveData& record : level->metaRoomSaveDatas)
            if (!Room(record.roomID))
                Log::Warning(fmt("Home: the save names room {0}, which the house does not hold; left out",
                                 EnumName(record.roomID)));
        // Set up room by room; each looks its own record up again, since setting up may add rooms.
        for (auto& room : rooms)
            if (room) room->SetUp(*LevelRecord());
    }
    RoomWidget* start = Room(room_id);
    if (!start && !rooms.empty()) start = rooms.front().get();
    if (auto* walker = characterMovementWidget.get(); walker && start && start->default_starting_point) {
        walker->transform().SetPosition(start->default_starting_point->position());
        walker->SetUp(main_camera.get());
    }
    HideLevel(true);
    SetUpHeroine();
    UpdateMoneyCountDisplay();
    if (SaveData* s = Save(); s && s->request_open_idle_arcade_room_on_start) {
        s->request_open_idle_arcade_room_on_start = false;
        SaveNow();
    }
    if (auto* info = info_bubble.get()) info->SetActive(false);
    if (auto* game = GamePlayManager::instance.get()) game->start_blocked = true;
    FollowHeroine();
    ReachedLedger::Note("home_opened");
    Log::Info(fmt("Home opened in {0}", EnumName(room_id)));
    BeginNormalMetaGamePlay();
}

void IdleArcadeMetaManager::BeginNormalMetaGamePlay() {
    // Home items won elsewhere arrive here: each requested piece is revealed and unlocked in turn.
    if (SaveData* save = Save(); save && !save->requested_objects_to_unlock.empty()) {
        auto requested = save->requested_objects_to_unlock;
        save->requested_objects_to_unlock.clear();
        for (UnlockableID id : requested) {
            UnlockableObjectWidget* piece = GetUnlockableObject(EnumName(id));
            if (!piece) {
                Log::Warning(fmt("Home: the requested {0} is in no room; dropped", EnumName(id)));
                continue;
            }
            piece->Reveal();
            piece->UnlockNextAvailableVersion();
            ReachedLedger::Note("home_requested_unlock");
        }
        SaveNow();
    }
    DisableNormalInteractions(false);
}

void IdleArcadeMetaManager::DisableNormalInteractions(bool disable) {
    if (auto* done = done_button.get()) done->gameObject()->SetActive(!disable);
    if (auto* router = touchInteractionWidget_Joystick.get()) router->Activate(!disable);
    if (auto* walker = characterMovementWidget.get()) walker->DisableControls(disable);
}

void IdleArcadeMetaManager::CloseIdleArcadeSystem() {
    if (!IsOpen()) return;
    DisableNormalInteractions(true);
    SaveNow();
    gameObject()->SetActive(false);
    HideLevel(false);
    if (auto* game = GamePlayManager::instance.get()) game->start_blocked = false;
    ReachedLedger::Note("home_closed");
    Log::Info("Home closed");
}

void IdleArcadeMetaManager::HideLevel(bool hide) {
    if (hide) hidden_were_active_.clear();
    for (size_t i = 0; i < things_to_hide_when_opened.size(); ++i) {
        GameObject* thing = things_to_hide_when_opened[i].get();
        if (hide) hidden_were_active_.push_back(thing && thing->activeSelf());
        if (thing && (hide || (i < hidden_were_active_.size() && hidden_were_active_[i])))
            thing->SetActive(!hide);
    }
    for (auto& canvas : canvases_to_hide_when_opened)
        if (canvas) canvas->SetEnabled(!hide);
    for (auto& camera : cameras_to_hide_when_opened)
        if (camera) camera->SetEnabled(!hide);
}

void IdleArcadeMetaManager::SetUpHeroine() {
    if (heroine_set_up_) return;
    const auto& level = TrackLevel::Get();
    CharacterStructureWidget* heroine = characterStructureWidget.get();
    if (!heroine || !level.starting || !level.catalogue) return;
    // At home she wears her look without a mount or a key item.
    auto build = std::make_shared<CharacterStructureBuildData_SO>(*level.starting);
    build->ACTIVATE_MOUNT = false;
    build->ACTIVATE_KEYITEM = false;
    character_bridge::SetUp(heroine, build, level.catalogue);
    heroine_set_up_ = true;
    Log::Info("IdleArcade-Character setup");
}

void IdleArcadeMetaManager::SaveNow() {
    if (auto* saves = SaveDataManager::saveDataManager) saves->saveGame();
}

void IdleArcadeMetaManager::ObjectRevealed(UnlockableObjectWidget&) {
    SaveNow();
}

void IdleArcadeMetaManager::ObjectUnlocked(UnlockableObjectWidget&) {
    SaveNow();
}

void IdleArcadeMetaManager::SpotEntered(InteractionRegionWidget& spot) {
    current_spot_ = &spot;
    UnlockableObjectWidget* piece = spot.unlockableObjectWidget.get();
    if (auto* info = info_bubble.get()) info->SetActive(piece != nullptr);
    if (auto* text = info_text.get(); text && piece) text->text = piece->unlockable_name;
}

void IdleArcadeMetaManager::SpotLeft(InteractionRegionWidget& spot) {
    if (current_spot_.get() == &spot) {
        current_spot_ = nullptr;
        if (auto* info = info_bubble.get()) info->SetActive(false);
    }
    SaveNow();
}

void IdleArcadeMetaManager::CoinsPaidIn(int coins) {
    coins_spent_ += coins;
    if (coins > 0) ReachedLedger::Note("home_coins_paid");
    UpdateMoneyCountDisplay();
}

void IdleArcadeMetaManager::PlayUnlockEffect(Vec3 at) {
    if (auto* effect = unlock_effect.get()) {
        effect->transform().SetPosition(at + Vec3(0, 0.6f, 0));
        effect->Play();
    }
}

bool IdleArcadeMetaManager::OfferUpgrade(UnlockableObjectWidget&, int, int) {
    return false;
}

void IdleArcadeMetaManager::UpdateMoneyCountDisplay() {
    SaveData* save = Save();
    if (auto* text = coin_text.get(); text && save) text->text = fmt("<sprite=0>{0}", save->coin_count);
}

Transform* IdleArcadeMetaManager::HeroineTransform() const {
    auto* walker = characterMovementWidget.get();
    return walker ? &walker->transform() : nullptr;
}

void IdleArcadeMetaManager::LateUpdate() {
    if (InteractionRegionWidget* spot = current_spot_.get())
        if (UnlockableObjectWidget* piece = spot->unlockableObjectWidget.get(); piece && info_text)
            info_text->text = fmt("{0}  <sprite=0>{1}", piece->unlockable_name,
                                  spot->total_required_unlock_credits - spot->accumulated_unlock_credits);
    FollowHeroine();
    UpdateMoneyCountDisplay();
    UpdateRoomLabel();
}

void IdleArcadeMetaManager::FollowHeroine() {
    Transform* heroine = HeroineTransform();
    Camera* camera = main_camera.get();
    if (!heroine || !camera) return;
    Vec3 at = heroine->position();
    camera->transform().SetPosition(at + camera_offset);
    camera->transform().LookAt(at + Vec3(0, 0.8f, 0));
}

void IdleArcadeMetaManager::UpdateRoomLabel() {
    Transform* heroine = HeroineTransform();
    TextLabel* label = room_label.get();
    if (!heroine || !label) return;
    RoomWidget* nearest = nullptr;
    float best = 0;
    for (auto& room : rooms) {
        if (!room) continue;
        float d = glm::length(room->transform().position() - heroine->position());
        if (!nearest || d < best) nearest = room.get(), best = d;
    }
    if (nearest) label->text = nearest->room_name;
}

// ---- the entrance

bool HomeEntranceWidget::HomeButtonShown(bool controlled_by_save_data, bool idle_arcade_accessible) {
    return !controlled_by_save_data || idle_arcade_accessible;
}

Ref<HomeEntranceWidget> HomeEntranceWidget::instance;

void HomeEntranceWidget::Awake() {
    instance = this;
    IdleArcadeMetaManager* home = manager.get();
    if (!home) return;
    IdleArcadeMetaManager::instance = home;
    auto add = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    add(home->things_to_hide_when_opened, things_to_hide_when_opened);
    add(home->canvases_to_hide_when_opened, canvases_to_hide_when_opened);
    add(home->cameras_to_hide_when_opened, cameras_to_hide_when_opened);
}

void HomeEntranceWidget::Start() {
    StartRoutine(EntranceRoutine());
}

Routine HomeEntranceWidget::EntranceRoutine() {
    // The level's own scene (its look and catalogue) arrives a frame or more after this one.
    for (int frames = 0; frames < 600 && !TrackLevel::Get().starting; ++frames) co_await NextFrame();
    IdleArcadeMetaManager* home = manager.get();
    AssetsManager* hub = AssetsManager::MyAssets.get();
    SaveData* save = Save();
    if (!home || !save) {
        settled_ = true;
        co_return;
    }
    if (hub) hub->idleArcadeMetaManager = home->gameObject();
    bool controlled = true;
    if (auto* levels = LevelManager::instance.get(); levels && levels->levelIndexDataSet_SO)
        controlled = levels->levelIndexDataSet_SO->idle_arcade_accessible_controlled_by_save_data;
    if (Button* button = hub ? hub->idle_arcade_open_button.get() : nullptr) {
        button->gameObject()->SetActive(HomeButtonShown(controlled, save->idle_arcade_accessible));
        Ref<IdleArcadeMetaManager> target(home);
        button->onClick.Add(this, [target] {
            if (target) target->OpenIdleArcadeSystem();
        });
    }
    if (save->request_open_idle_arcade_room_on_start) home->OpenIdleArcadeSystem(save->requested_room_id);
    settled_ = true;
}

}  // namespace lumette

/*
 * Prepares a level when its root wakes and attaches it to the GameManager when it starts. Awake
 * gathers the body parts the level needs, if no list was baked, and puts that subset into its own
 * copy of the baseline database. It then applies the game mode to its own copy of the starting
 * build and works out the start speed. Two things it sets lie outside the level, the dress-up hook
 * and the ambient light, and OnDestroy undoes both.
 */
#include "game/levels/LevelInstanceManager.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/track/DualBodyPartsItemChoiceWidget.h"
#include "game/track/DualGatesWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelInstanceManager);

namespace {
// The catalogue's entry for a part, found as the catalogue's own lookup finds it (the first collection
// of the slot), without building the part.
const BodyPartTemplate* FindCatalogueEntry(const BodyPartsDatabase_SO& catalogue, BodyPartType type,
                                           BodyPartID id) {
    // Only the first collection of the slot counts: if the id is missing there, a later collection
    // of the same type is not tried.
    for (const BodyPartsCollection& collection : catalogue.collections) {
        if (collection.type != type) continue;
        for (const BodyPartTemplate& entry : collection.parts)
            if (entry.bodyPartID == id) return &entry;
        return nullptr;
    }
    return nullptr;
}
}  // namespace

Ref<LevelInstanceManager> LevelInstanceManager::instance;

void LevelInstanceManager::Awake() {
    instance = this;
    // Gates and pick-ups judge choices through this while the level runs: a level that lets her choose
    // freely takes every part as right.
    LiveDressUpMode::Set([] {
        // Looked up on each call instead of captured, so the answer follows whichever level is
        // current and is false when there is none.
        auto* level = instance.get();
        return level && level->dress_up_mode == DressUpMode::freely_choose;
    });
    LevelManager* levels = LevelManager::instance.get();
    BodyPartsDatabase_SO* baseline = levels ? levels->BASELINE_BODY_PARTS_DATBASE.get() : nullptr;
    if (!main_layout_widget) main_layout_widget = GetComponentInChildren<LayoutWidget>(true);
    // A manager assigned in the scene wins, then one below this object, then the shared instance.
    if (!keyItemManager) keyItemManager = GetComponentInChildren<KeyItemManager>(true);
    if (!keyItemManager) keyItemManager = KeyItemManager::instance;
    // A level whose subset was never baked would show no parts at all: it bakes itself from the
    // baseline instead.
    if (LEVEL_REQUIRED_BODY_PARTS_Collections.empty() && baseline) {
        Log::Info(fmt("LevelInstanceManager {0}: no baked body parts; baking them now", name()));
        GenerateBodyPartsCollectionRequiredForLevel(baseline,
                                                    &levels->BUILD_DATA_BODY_PARTS_DATABASE_MUST_INCLUDE);
    }
    // The baseline is shared through LevelManager, and the next line replaces the collections, so
    // the level works on a copy. This has to follow the bake above, which fills the list being
    // assigned.
    BODY_PARTS_DATABASE = baseline ? baseline->Copy() : std::make_shared<BodyPartsDatabase_SO>();
    BODY_PARTS_DATABASE->collections = LEVEL_REQUIRED_BODY_PARTS_Collections;
    level_ID = levels ? levels->GetLevelIndex(name()) : -1;
    if (level_ID < 0)
        Log::Error(fmt("LevelInstanceManager: {0} is not in the active level catalogue", name()));
    if (use_custom_ambient_light_color) {
        // A reference into the render settings: the old colour must be saved before the assignment
        // overwrites it, since OnDestroy restores from ambient_before_.
        Color& ambient = RenderWorld::Of(world()).settings.ambientLight;
        ambient_before_ = ambient;
        ambient = custom_ambient_light_color;
    }
    // The mount, key-item and id values written below belong to this level only; the copy keeps
    // them out of the asset other levels may use.
    if (STARTING_characterStructureBuildData_SO)
        STARTING_characterStructureBuildData_SO = STARTING_characterStructureBuildData_SO->Copy();
    activate_mount = gameMode == GameMode::dress_your_pet;
    activate_key_item = gameMode == GameMode::key_item;
    if (STARTING_characterStructureBuildData_SO) {
        STARTING_characterStructureBuildData_SO->ACTIVATE_MOUNT = activate_mount;
        STARTING_characterStructureBuildData_SO->ACTIVATE_KEYITEM = activate_key_item;
        // With none, the build keeps the key item it was authored with.
        if (KEY_ITEM_OVERRIDE != KeyItemID::none)
            STARTING_characterStructureBuildData_SO->key_item_id = KEY_ITEM_OVERRIDE;
    }
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    int counter = saves ? saves->save_data.fake_current_level_index : 0;
    int length = levels ? levels->catalogueLength() : 0;
    Log::Info(fmt("{0}>={1}", counter, length));
    if (IsReplay(counter, length)) {
        Log::Info("Game Replay In Effect");
        // Scales the member in place, so running this twice would speed the level up twice. A
        // speed of 8 becomes 12 on a replay.
        game_start_speed = StartSpeedFor(game_start_speed, counter, length);
    }
}

// Rebuilds the subset from nothing, so earlier contents are lost even when the database is null
// and the list stays empty. Parts come from fixed ids, the included builds, the starting build,
// and the pick-ups, gates and rows under this object. A new kind of object that hands out parts
// needs its own pass here, or its parts will be missing from the level's database.
void LevelInstanceManager::GenerateBodyPartsCollectionRequiredForLevel(
    BodyPartsDatabase_SO* body_parts_database_SO,
    const std::vector<Asset<CharacterStructureBuildData_SO>>* build_data_includes) {
    LEVEL_REQUIRED_BODY_PARTS_Collections.clear();
    if (!body_parts_database_SO) return;
    // One empty collection per catalogue collection comes first, because the add step only fills
    // collections that exist; a part of any other type would be dropped without a warning.
    for (const BodyPartsCollection& source : body_parts_database_SO->collections) {
        BodyPartsCollection empty;
        empty.type = source.type;
        LEVEL_REQUIRED_BODY_PARTS_Collections.push_back(std::move(empty));
    }
    auto add = [&](BodyPartType type, BodyPartID id) {
        AddToLEVEL_REQUIRED_BODY_PARTS_CollectionsIfNew(body_parts_database_SO, type, id);
    };
    auto addBuild = [&](const CharacterStructureBuildData_SO& build) {
        for (const BodyPartCheckData& check : build.GetBodyPartsCheckList())
            if (check.bodyPartID != BodyPartID::none) add(check.bodyPartType, check.bodyPartID);
    };
    // Parts code puts on characters in any level: the cover-ups and the dress-up game's golden hat.
    add(BodyPartType::outfit, BodyPartID::mud_coverup);
    add(BodyPartType::outfit, BodyPartID::goo_coverup);
    add(BodyPartType::hat, BodyPartID::golden_hat);
    if (build_data_includes)
        for (const auto& build : *build_data_includes)
            if (build) addBuild(*build);
    if (STARTING_characterStructureBuildData_SO) addBuild(*STARTING_characterStructureBuildData_SO);
    for (PartsItemWidget* item : gameObject()->GetComponentsInChildren<PartsItemWidget>(true))
        for (const Ref<BodyPartWidget>& part : item->bodyPartWidget_list)
            if (part) add(part->bodyPartType, part->bodyPartID);
    // Other gate types are skipped, as their body part fields are not a choice offered to the
    // player.
    for (GateWidget* gate : gameObject()->GetComponentsInChildren<GateWidget>(true))
        if (gate->gateType == GateType::BODY_PART_SELECT) add(gate->bodyPartType, gate->bodyPartID);
    // Rows hand their parts to their gates and pick-ups only when they wake, after this level's root.
    for (DualGatesWidget* row : gameObject()->GetComponentsInChildren<DualGatesWidget>(true))
        if (row->gateType == GateType::BODY_PART_SELECT)
            for (BodyPartID id : row->bodyPartIDs) add(row->bodyPartType, id);
    for (DualBodyPartsItemChoiceWidget* row :
         gameObject()->GetComponentsInChildren<DualBodyPartsItemChoiceWidget>(true))
        for (BodyPartID id : row->bodyPartIDs) add(row->bodyPartType, id);
}

void LevelInstanceManager::AddToLEVEL_REQUIRED_BODY_PARTS_CollectionsIfNew(
    BodyPartsDatabase_SO* copy_from_body_parts_database_SO, BodyPartType type, BodyPartID id) {
    for (BodyPartsCollection& collection : LEVEL_REQUIRED_BODY_PARTS_Collections) {
        // Goes on after a match instead of stopping, so if two collections share a type, both
        // receive the part.
        if (collection.type != type) continue;
        // The same part is often named by several sources, such as a row and its gate; checking
        // the id keeps one entry per collection.
        bool held = std::any_of(collection.parts.begin(), collection.parts.end(),
                                [id](const BodyPartTemplate& t) { return t.bodyPartID == id; });
        if (held || !copy_from_body_parts_database_SO) continue;
        // The entry is copied into the subset. An id the catalogue lacks only logs a warning, and
        // the bake carries on.
        if (const BodyPartTemplate* entry = FindCatalogueEntry(*copy_from_body_parts_database_SO, type, id))
            collection.parts.push_back(*entry);
        else
            Log::Warning(fmt("{0}:{1} Bodypart cant be found", EnumName(type), EnumName(id)));
    }
}

void LevelInstanceManager::OnDestroy() {
    // If another level has already taken over instance, the hook now serves that level and must be
    // left in place.
    if (instance.get() == this) LiveDressUpMode::Clear();
    // The next level starts from the scene's own light, not this level's.
    if (ambient_before_) RenderWorld::Of(world()).settings.ambientLight = *ambient_before_;
}

void LevelInstanceManager::Start() {
    // Filled in before attaching, so the GameManager receives a level whose guide has already been
    // looked up.
    if (!tutorialGuideWidget) tutorialGuideWidget = world().FindObjectOfType<TutorialGuideWidget>(true);
    GameManager* game = world().FindObjectOfType<GameManager>();
    if (!game) {
        Log::Error(fmt("LevelInstanceManager {0}: no GameManager in the level scene to attach to", name()));
        return;
    }
    game->AttachLevelInstanceManager(this);
}

int LevelInstanceManager::GetLevelNumber() {
    // Turns the index, which counts from 0, into a number that counts from 1: index 0 gives 1. The
    // saturating add keeps the largest int from overflowing, and without a LevelManager the answer
    // is 1.
    return LevelManager::instance ? math::SaturatingAdd(LevelManager::instance->MY_FAKE_LEVEL_INDEX, 1) : 1;
}

}  // namespace lumette

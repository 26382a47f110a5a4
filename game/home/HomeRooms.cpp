/*
 * Runs the home's furniture from the save record outward. Setting up a room creates its missing
 * entries, then lets each piece show itself from its own entry. A spot watches for the heroine on
 * every physics step, moves coins into the entry's progress and, once the price is met, asks its
 * piece for the next version. The piece writes that version to the record, reveals the pieces
 * connected to it and refreshes its visuals and spot. The record is the shared state: entries are
 * looked up afresh through the manager, so without a manager pieces read as unrevealed.
 */
#include "game/home/HomeRooms.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/home/HomeRecords.h"
#include "game/home/IdleArcadeMetaManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(UnlockableObjectWidget);
LUMETTE_REGISTER_COMPONENT(RoomWidget);
LUMETTE_REGISTER_COMPONENT(InteractionRegionWidget);

namespace {
SaveData* RoomsSave() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? &saves->save_data : nullptr;
}

IdleArcadeMetaManager* RoomsMetaManager() {
    return IdleArcadeMetaManager::instance.get();
}
}  // namespace

// ---- a piece

std::vector<std::string> UnlockableObjectWidget::Problems() const {
    std::vector<std::string> out;
    if (unlockableVersions.empty()) out.push_back("unlockableVersions: a piece needs at least one version");
    if (unlock_credits_price < 1 || unlock_credits_price > 100000)
        out.push_back(fmt("unlock_credits_price: {0} is not a price (1..100000)", unlock_credits_price));
    if (footprint.x < 0 || footprint.y < 0) out.push_back("footprint: half sizes are never negative");
    return out;
}

// Null has several causes: SetUp has not assigned the room yet, the room has no record, or the
// piece is unrevealed. Callers treat them alike.
UnlockableSaveData* UnlockableObjectWidget::Entry() const {
    RoomWidget* room = room_.get();
    MetaRoomSaveData* record = room ? room->Record() : nullptr;
    return record ? home_records::GetUnlockableSaveData(*record, unlockableID) : nullptr;
}

int UnlockableObjectWidget::unlocked_version() const {
    UnlockableSaveData* entry = Entry();
    return entry ? entry->unlocked_version : -1;
}

// With two versions, nothing shown gives 0 < 2 and version 0 gives 1 < 2, both true; version 1
// gives 2 < 2, so nothing is left.
bool UnlockableObjectWidget::HasNextVersion() const {
    return unlocked_version() + 1 < static_cast<int>(unlockableVersions.size());
}

int UnlockableObjectWidget::CreditsPaidIn() const {
    UnlockableSaveData* entry = Entry();
    return entry ? home_rules::CreditsPaid(entry->unlock_progress, std::max(unlock_credits_price, 1)) : 0;
}

void UnlockableObjectWidget::SetUp(RoomWidget& room) {
    // The room must be stored first, because revealed() finds the entry through it.
    room_ = &room;
    bool shown = revealed();
    gameObject()->SetActive(shown);
    if (shown) SetVisualState(false);
}

bool UnlockableObjectWidget::Reveal() {
    RoomWidget* room = room_.get();
    MetaRoomSaveData* record = room ? room->Record() : nullptr;
    // A piece without a room record is refused as well, so nothing appears that the save could not
    // remember. The Entry() test also keeps the list free of duplicates.
    if (!record || Entry()) return false;
    // The entry has to exist before SetVisualState, which reads it to decide whether the spot
    // opens.
    home_records::RevealObject(*record, unlockableID);
    Log::Info(fmt("Home: {0} revealed", EnumName(unlockableID)));
    ReachedLedger::Note("home_piece_revealed");
    gameObject()->SetActive(true);
    SetVisualState(false);
    if (auto* manager = RoomsMetaManager()) manager->ObjectRevealed(*this);
    return true;
}

// Shows the one visual whose index equals the saved version and hides the others. At version -1 no
// index matches, so a revealed but unpaid piece is represented by its spot alone.
void UnlockableObjectWidget::SetVisualState(bool animate) {
    UnlockableSaveData* entry = Entry();
    int shown = entry ? entry->unlocked_version : -1;
    for (size_t i = 0; i < unlockableVersions.size(); ++i) {
        GameObject* visual = unlockableVersions[i].visual.get();
        if (!visual) continue;
        bool on = static_cast<int>(i) == shown;
        visual->SetActive(on);
        if (on) {
            // Full size is restored even without animation, since a pop that was cut short could
            // have left another scale behind.
            visual->transform().localScale = Vec3(1);
            if (animate) StartRoutine(PopRoutine(&visual->transform()));
        }
    }
    InteractionRegionWidget* spot = interactionRegionWidget.get();
    if (!spot) return;
    // A fresh entry has version -1 with version 0 allowed, so -1 < 0 opens the spot. UnlockVersion
    // sets both numbers equal, which closes it until the allowed version is raised, even if more
    // versions exist.
    bool can_pay =
        entry && entry->unlocked_version < entry->allowed_to_unlock_up_to_version && HasNextVersion();
    spot->gameObject()->SetActive(can_pay);
    if (can_pay) spot->SetUp(*this);
}

Routine UnlockableObjectWidget::PopRoutine(Transform* visual) {
    // The routine outlives this call across frames, so it holds a Ref and tests it on each pass
    // instead of trusting the raw pointer.
    Ref<Transform> t(visual);
    // Up from nothing past its size, then settling: 0.3 s to 1.2, then 0.1 s to 1.
    const struct { float from, to, seconds; } legs[] = {{0.001f, 1.2f, 0.3f}, {1.2f, 1.0f, 0.1f}};
    // Each leg restarts its own clock and ends exactly on its target because k is capped at 1.
    // Halfway through the first leg, at 0.15 s, k is 0.5 and the scale about 0.6.
    for (const auto& leg : legs)
        for (float elapsed = 0; t;) {
            float k = std::min(elapsed / leg.seconds, 1.0f);
            t->localScale = Vec3(math::Lerp(leg.from, leg.to, k));
            if (k >= 1) break;
            co_await NextFrame();
            elapsed += Time::deltaTime();
        }
}

void UnlockableObjectWidget::UnlockNextAvailableVersion() {
    UnlockableSaveData* entry = Entry();
    if (!entry) return;
    int next = entry->unlocked_version + 1;
    if (next >= static_cast<int>(unlockableVersions.size())) {
        Log::Warning(fmt("Home: {0} has no version after {1}; nothing to unlock", EnumName(unlockableID),
                         entry->unlocked_version));
        return;
    }
    // An offer needs both the flag on the next version and a further version to upgrade to. With
    // two versions and none shown, version 0 can be offered against version 1; version 1 itself is
    // unlocked directly.
    bool offer = unlockableVersions[next].offer_auto_upgrade_to_next_via_RV &&
                 next + 1 < static_cast<int>(unlockableVersions.size());
    if (!offer) return UnlockVersion(next);
    unlockableVersions[next].version_index = next;
    unlockableVersions[next + 1].version_index = next + 1;
    // When the manager takes the offer, this call ends with no version written; the entry still
    // holds the old one.
    if (auto* manager = RoomsMetaManager(); manager && manager->OfferUpgrade(*this, next, next + 1)) return;
    UnlockVersion(next);  // no offer screen: the normal version
}

// Accepts any existing version, not just the following one, so an upgrade can skip a step.
// Progress returns to 0 because it counts toward one purchase only.
void UnlockableObjectWidget::UnlockVersion(int version) {
    UnlockableSaveData* entry = Entry();
    if (!entry || version < 0 || version >= static_cast<int>(unlockableVersions.size())) return;
    // Everything written through entry comes before the reveals below: they append to the same
    // list, after which this pointer must not be used.
    entry->unlock_progress = 0;
    entry->unlocked_version = version;
    entry->allowed_to_unlock_up_to_version = version;
    Log::Info(fmt("Home: {0} unlocked at version {1}", EnumName(unlockableID), version));
    ReachedLedger::Note("home_unlock");
    if (auto* manager = RoomsMetaManager()) manager->PlayUnlockEffect(transform().position());
    if (RoomWidget* room = room_.get()) {
        // The id lists are copies made before the loop starts, so entries added by Reveal do not
        // disturb it. Ids the room does not hold are collected separately and only logged.
        std::vector<UnlockableID> missing;
        for (UnlockableID id :
             home_rules::PiecesToReveal(unlockableVersions[version].reveal_when_unlocked_list,
                                        room->RevealedIds(), room->PieceIds(), &missing))
            if (auto* piece = room->GetUnlockableObjectWidget(id)) piece->Reveal();
        for (UnlockableID id : missing)
            Log::Warning(fmt("Home: {0} reveals {1}, which room {2} does not hold; skipped",
                             EnumName(unlockableID), EnumName(id), EnumName(room->roomID)));
    }
    // Runs after the record is updated, as it reads the new version back to choose the visual and
    // to reopen or close the spot.
    SetVisualState(true);
    if (auto* manager = RoomsMetaManager()) manager->ObjectUnlocked(*this);
}

// Only the shown version's list is followed, and one pass is enough: a piece revealed here has no
// version yet and so connects to nothing further.
void UnlockableObjectWidget::ValidateUnlockTree() {
    UnlockableSaveData* entry = Entry();
    if (!entry) return;
    for (size_t i = 0; i < unlockableVersions.size(); ++i)
        unlockableVersions[i].version_index = static_cast<int>(i);
    int v = entry->unlocked_version;
    RoomWidget* room = room_.get();
    if (!room || v < 0 || v >= static_cast<int>(unlockableVersions.size())) return;
    for (UnlockableID id : home_rules::PiecesToReveal(unlockableVersions[v].reveal_when_unlocked_list,
                                                      room->RevealedIds(), room->PieceIds()))
        if (auto* piece = room->GetUnlockableObjectWidget(id)) piece->Reveal();
}

// ---- a room

std::vector<std::string> RoomWidget::Problems() const {
    std::vector<std::string> out;
    if (STARTING_UNLOCKABLES.empty())
        out.push_back("STARTING_UNLOCKABLES: a room needs a first piece to buy");
    return out;
}

void RoomWidget::GatherAllUnlockables() {
    // Clearing first keeps a repeated set-up from listing pieces twice.
    ALL_UNLOCKABLES.clear();
    for (auto* piece : gameObject()->GetComponentsInChildren<UnlockableObjectWidget>(true))
        ALL_UNLOCKABLES.emplace_back(piece);
}

MetaRoomSaveData* RoomWidget::Record() const {
    auto* manager = RoomsMetaManager();
    MetaLevelSaveData* level = manager ? manager->LevelRecord() : nullptr;
    return level ? home_records::GetMetaRoomSaveData(*level, roomID) : nullptr;
}

// The level passed in must be the one the manager's LevelRecord() returns, because the pieces find
// their entries through the manager and not through this argument.
void RoomWidget::SetUp(MetaLevelSaveData& level) {
    GatherAllUnlockables();
    MetaRoomSaveData& record = home_records::RoomRecord(level, roomID);
    // Starting entries are written before any piece is set up, so those pieces find them and show
    // at once. The lookup makes this harmless on later visits and for repeated ids.
    for (UnlockableID id : STARTING_UNLOCKABLES)
        if (!home_records::GetUnlockableSaveData(record, id)) home_records::RevealObject(record, id);
    // Saved pieces the house no longer holds stay in the record (their coins are not thrown away) but
    // are not shown.
    for (const UnlockableSaveData& entry : record.unlocked_objects)
        if (!GetUnlockableObjectWidget(entry.unlockableID))
            Log::Warning(fmt("Home: the save names {0} in room {1}, which the house does not hold; left out",
                             EnumName(entry.unlockableID), EnumName(roomID)));
    for (auto& piece : ALL_UNLOCKABLES)
        if (piece) piece->SetUp(*this);
    // A second pass is needed because validation may reveal any sibling, and Reveal fails on a
    // piece whose room is not assigned yet.
    for (auto& piece : ALL_UNLOCKABLES)
        if (piece) piece->ValidateUnlockTree();
}

UnlockableObjectWidget* RoomWidget::GetUnlockableObjectWidget(UnlockableID id) const {
    for (auto& piece : ALL_UNLOCKABLES)
        if (piece && piece->unlockableID == id) return piece.get();
    return nullptr;
}

UnlockableObjectWidget* RoomWidget::GetUnlockableObject(const std::string& id) const {
    UnlockableID value{};
    return EnumFromName(id, value) ? GetUnlockableObjectWidget(value) : nullptr;
}

std::vector<UnlockableID> RoomWidget::PieceIds() const {
    std::vector<UnlockableID> ids;
    for (auto& piece : ALL_UNLOCKABLES)
        if (piece) ids.push_back(piece->unlockableID);
    return ids;
}

std::vector<UnlockableID> RoomWidget::RevealedIds() const {
    std::vector<UnlockableID> ids;
    if (MetaRoomSaveData* record = Record())
        for (const auto& entry : record->unlocked_objects) ids.push_back(entry.unlockableID);
    return ids;
}

// ---- a purchase spot

void InteractionRegionWidget::SetUp(UnlockableObjectWidget& piece) {
    unlockableObjectWidget = &piece;
    // The same floor of 1 is used in CreditsPaidIn, so both read the saved fraction as the same
    // number of coins, and Stay never divides by zero.
    total_required_unlock_credits = std::max(piece.unlock_credits_price, 1);
    time_required_per_unlock_credit = home_rules::TimePerCredit(total_required_unlock_credits);
    UnlockableSaveData* entry = piece.Entry();
    accumulated_unlock_credits =
        entry ? home_rules::CreditsPaid(entry->unlock_progress, total_required_unlock_credits) : 0;
    // If she is still standing here, the next step counts as a new arrival, so the wait before
    // draining starts over.
    if (presence_.inside) Leave();
    if (auto* indicator = system_activated_indicator.get()) indicator->SetActive(false);
    UpdateProgress();
}

Vec3 InteractionRegionWidget::Centre() const {
    return transform().position();
}

double SpotPresence::StepSeconds() {
    return Time::fixedDeltaTime();
}

bool SpotPresence::HeroineOn(Vec3 centre, float radius) {
    auto* manager = RoomsMetaManager();
    // Without a manager she counts as away, which makes an occupied spot leave on its next step.
    return manager && manager->HeroineWithin(centre, radius);
}

void InteractionRegionWidget::FixedUpdate() {
    presence_.Step(
        Centre(), radius, [this] { Enter(); }, [this] { Leave(); }, [this] { Stay(); });
}

void InteractionRegionWidget::OnDisable() {
    // A disabled spot gets no more steps to notice her going, so the visit is closed here.
    if (presence_.inside) Leave();
}

void InteractionRegionWidget::Enter() {
    // Step tests this flag again right after calling Enter; setting it here is what lets Stay run
    // on the arrival step.
    presence_.inside = true;
    home_rules::EnterSpot(drain_, presence_.clock);
    if (auto* indicator = system_activated_indicator.get()) indicator->SetActive(true);
    if (auto* manager = RoomsMetaManager()) manager->SpotEntered(*this);
}

void InteractionRegionWidget::Leave() {
    presence_.inside = false;
    if (auto* indicator = system_activated_indicator.get()) indicator->SetActive(false);
    // The paid part stays, and goes to the file with the coins it took, in the same record.
    if (auto* manager = RoomsMetaManager()) manager->SpotLeft(*this);
}

void InteractionRegionWidget::Stay() {
    UnlockableObjectWidget* piece = unlockableObjectWidget.get();
    SaveData* save = RoomsSave();
    UnlockableSaveData* entry = piece ? piece->Entry() : nullptr;
    if (!entry || !save) return;
    int price = total_required_unlock_credits;
    // A working copy that DrainStep counts down; the real balance changes only through
    // IncrementCoinCount below. A negative balance is treated as no coins.
    int coins = std::max(save->coin_count, 0);
    int before = accumulated_unlock_credits;
    int added =
        home_rules::DrainStep(drain_, presence_.clock, wait_time_before_interaction_progression_starts,
                              time_required_per_unlock_credit, price, accumulated_unlock_credits, coins);
    if (added == 0 && before == accumulated_unlock_credits) return;
    // The coins and the paid fraction change together, so any save holds both or neither.
    save->IncrementCoinCount(-added);
    entry->unlock_progress = static_cast<float>(accumulated_unlock_credits) / static_cast<float>(price);
    if (auto* manager = RoomsMetaManager()) manager->CoinsPaidIn(added);
    UpdateProgress();
    if (accumulated_unlock_credits >= price) {
        // Leaving first clears the inside flag, so the OnDisable that follows does not report a
        // second departure. The spot is switched off before the unlock, because the unlock may
        // switch it on again for a further version.
        Leave();
        gameObject()->SetActive(false);
        piece->UnlockNextAvailableVersion();
    }
}

void InteractionRegionWidget::UpdateProgress() {
    int price = total_required_unlock_credits;
    float fraction =
        price > 0 ? static_cast<float>(accumulated_unlock_credits) / static_cast<float>(price) : 0;
    // Rounds down: 37 of 100 coins on ten segments gives 3.7, so three are lit, and the ring is
    // full once the price is met.
    auto lit = static_cast<size_t>(fraction * static_cast<float>(ring_segments.size()));
    for (size_t i = 0; i < ring_segments.size(); ++i)
        if (auto* segment = ring_segments[i].get()) segment->SetActive(i < lit);
    if (auto* label = price_label.get())
        label->text = fmt("<sprite=0>{0}", price - accumulated_unlock_credits);
}

}  // namespace lumette

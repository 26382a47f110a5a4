/*
 * Searches and extends the home's nested save lists, where layouts hold rooms and rooms hold
 * pieces, by walking each list for a matching id. Lookups yield null for an unknown id, while the
 * creating calls append and return a reference into the list itself. Store items have no id of
 * their own here: they are tied to pieces through equal enum names.
 */
#include "game/home/HomeRecords.h"

#include <algorithm>

namespace lumette::home_records {

namespace {
template <class List, class Pred>
auto* FirstOf(List& list, Pred pred) {
    for (auto& entry : list)
        if (pred(entry)) return &entry;
    // The cast gives both returns one pointer type, which the deduced auto* needs; a bare nullptr
    // would not compile.
    return static_cast<typename List::value_type*>(nullptr);
}
}  // namespace

MetaLevelSaveData* GetMetaLevelSaveData(IdleArcadeMetaSaveData& data, MetaLevelID id) {
    return FirstOf(data.levels_save_data, [id](const MetaLevelSaveData& l) { return l.metaLevelID == id; });
}

MetaRoomSaveData* GetMetaRoomSaveData(MetaLevelSaveData& level, RoomID id) {
    return FirstOf(level.metaRoomSaveDatas, [id](const MetaRoomSaveData& r) { return r.roomID == id; });
}

UnlockableSaveData* GetUnlockableSaveData(MetaRoomSaveData& room, UnlockableID id) {
    return FirstOf(room.unlocked_objects, [id](const UnlockableSaveData& u) { return u.unlockableID == id; });
}

MetaLevelSaveData& InitSaveData(IdleArcadeMetaSaveData& data, MetaLevelID id) {
    if (auto* found = GetMetaLevelSaveData(data, id)) return *found;
    MetaLevelSaveData level;
    level.metaLevelID = id;
    return data.levels_save_data.emplace_back(std::move(level));
}

MetaRoomSaveData& RoomRecord(MetaLevelSaveData& level, RoomID id) {
    if (auto* found = GetMetaRoomSaveData(level, id)) return *found;
    return level.metaRoomSaveDatas.emplace_back(id);
}

// Does not look for an existing entry: a second one with the same id would be hidden, since
// lookups stop at the first.
UnlockableSaveData& RevealObject(MetaRoomSaveData& room, UnlockableID id) {
    UnlockableSaveData entry;
    entry.unlockableID = id;
    return room.unlocked_objects.emplace_back(entry);
}

bool RequestUnlock(SaveData& save, ItemID item) {
    UnlockableID piece{};
    if (!EnumFromName(EnumName(item), piece) || piece == UnlockableID::none) return false;
    auto& requested = save.requested_objects_to_unlock;
    if (std::find(requested.begin(), requested.end(), piece) == requested.end()) requested.push_back(piece);
    return true;
}

bool PieceOwned(const SaveData& save, ItemID item) {
    UnlockableID piece{};
    if (!EnumFromName(EnumName(item), piece) || piece == UnlockableID::none) return false;
    // An entry alone is not ownership: a revealed piece still waiting for payment has a version
    // below 0.
    for (const MetaLevelSaveData& level : save.idleArcadeMetaSaveData.levels_save_data)
        for (const MetaRoomSaveData& room : level.metaRoomSaveDatas)
            for (const UnlockableSaveData& u : room.unlocked_objects)
                if (u.unlockableID == piece && u.unlocked_version >= 0) return true;
    return false;
}

}  // namespace lumette::home_records

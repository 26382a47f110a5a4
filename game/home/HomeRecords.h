#pragma once
// Lookups and creation on the home's save records. Lists in the record may grow while a screen holds an
// entry, so callers look an entry up again by id instead of keeping a pointer across frames.
#include "game/persistence/SaveData.h"

namespace lumette::home_records {

// The first record of that layout, room or piece, or none.
MetaLevelSaveData* GetMetaLevelSaveData(IdleArcadeMetaSaveData& data, MetaLevelID id);
MetaRoomSaveData* GetMetaRoomSaveData(MetaLevelSaveData& level, RoomID id);
UnlockableSaveData* GetUnlockableSaveData(MetaRoomSaveData& room, UnlockableID id);

// The layout's record, created (with no rooms) and appended when missing.
MetaLevelSaveData& InitSaveData(IdleArcadeMetaSaveData& data, MetaLevelID id);
// The room's record, created (with no pieces) and appended when missing.
MetaRoomSaveData& RoomRecord(MetaLevelSaveData& level, RoomID id);
// Appends a revealed piece: nothing paid, no version shown, the first version allowed. Callers reveal only
// pieces without an entry.
UnlockableSaveData& RevealObject(MetaRoomSaveData& room, UnlockableID id);

}  // namespace lumette::home_records

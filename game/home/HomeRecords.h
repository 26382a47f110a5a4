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

// Asks the home to show the piece a home item of the store stands for (the piece of the same name) the
// next time it opens: appended to requested_objects_to_unlock once (asked again, it is not added twice).
// False when no piece has that name.
bool RequestUnlock(SaveData& save, ItemID item);

// Whether the piece a home item of the store stands for is already standing in the home (a version of it
// unlocked in any room of any layout), however it came there: paid with coins at its spot, or shown after
// a purchase or a reward.
bool PieceOwned(const SaveData& save, ItemID item);

}  // namespace lumette::home_records

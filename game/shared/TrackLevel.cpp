/*
 * Keeps one program-wide set of level facts, at its defaults until Set replaces it whole and again
 * after Clear; a reference taken from Get sees later changes.
 */
#include "game/shared/TrackLevel.h"

#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {

namespace {
TrackLevelFacts& Slot() {
    // Built on first use, so even early callers find it ready.
    static TrackLevelFacts facts;
    return facts;
}
}  // namespace

const TrackLevelFacts& TrackLevel::Get() {
    return Slot();
}
void TrackLevel::Set(const TrackLevelFacts& facts) {
    Slot() = facts;
}
void TrackLevel::Clear() {
    Slot() = TrackLevelFacts{};
}

bool TrackLevel::CanIndicateCollectionStatus() {
    const auto& f = Get();
    return !(f.game_mode == TrackLevelFacts::Mode::quillomar &&
             f.dress_up_mode != TrackLevelFacts::DressUp::normal);
}

}  // namespace lumette

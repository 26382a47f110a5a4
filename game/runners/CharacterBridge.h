#pragma once
// The runners' calls into the assembled character, in one place, so the track and the runners never
// reach into the character's parts themselves. Every call accepts a missing character.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/shared/BodyPartTypes.h"

namespace lumette {

class CharacterStructureWidget;
class CharacterStructureBuildData_SO;
class BodyPartsDatabase_SO;
class GateWidget;
class HairWidget;
class PartsItemWidget;
class Transform;

namespace character_bridge {

void SetUp(CharacterStructureWidget* c, const std::shared_ptr<CharacterStructureBuildData_SO>& build,
           const std::shared_ptr<BodyPartsDatabase_SO>& catalogue);
void ApplyGate(CharacterStructureWidget* c, GateWidget& gate);
void ApplyPartsItem(CharacterStructureWidget* c, PartsItemWidget& item);
void BodyPartSelect(CharacterStructureWidget* c, BodyPartType type, BodyPartID id);
// What the character wears now; none before set-up.
std::shared_ptr<CharacterStructureBuildData_SO> WorkingBuild(CharacterStructureWidget* c);
void SetMoveBlend(CharacterStructureWidget* c, float blend);
void Flash(CharacterStructureWidget* c, const Color& color);
void Trigger(CharacterStructureWidget* c, const std::string& trigger);
// Where a collected pick-up flies to.
Transform* HeadPoint(CharacterStructureWidget* c);
// The bot's copy: not playable, tagged "Bot".
void MarkAsBot(CharacterStructureWidget* c);
void ActivateDeathMode(CharacterStructureWidget* c, bool on);
// The hair she wears (none when bald), and cutting it off: the hair slot becomes none.
HairWidget* ActiveHair(CharacterStructureWidget* c);
void CutHair(CharacterStructureWidget* c);

}  // namespace character_bridge
}  // namespace lumette

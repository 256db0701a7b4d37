// Enumerations of the game's own code that the battle keeps beside the sheet rows. They are not
// stored in tables, but carry names for object names and logs.
#pragma once
#include "core/data/EnumInfo.h"

namespace Quillmoor::Character {

QUILLMOOR_ENUM(CharacterTeam, Player, Enemy)
QUILLMOOR_ENUM(CharacterState, Idle, Move, Attack, Skill, Hit, CannotAction)

}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

QUILLMOOR_ENUM(ExpStoneType, small, medium, large)
QUILLMOOR_ENUM(FieldType, Static, Dynamic)
QUILLMOOR_ENUM(Direction, Left, Right)

}  // namespace Quillmoor::InGame

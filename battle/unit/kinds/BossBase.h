// A base kept for boss units; abstract, and nothing derives from it (bosses are minions).
#pragma once
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

class BossBase : public CharacterBase {
protected:
    BossBase() = default;
};

}  // namespace Quillmoor::Character

// A base kept for elite units; abstract, and nothing derives from it (elites are minions).
#pragma once
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

class EliteBase : public CharacterBase {
protected:
    EliteBase() = default;
};

}  // namespace Quillmoor::Character

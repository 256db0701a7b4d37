#include "battle/ui/InGameDamageBase.h"

namespace Quillmoor::InGame {

void InGameDamageBase::Initialize(float, Engine::Color) {}

void InGameDamageBase::Release() {}

}  // namespace Quillmoor::InGame

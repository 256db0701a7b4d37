#include "battle/ui/AlphaCaster.h"

namespace Quillmoor::InGame {

bool AlphaCaster::IsRaycastLocationValid(Engine::Vector2, Engine::Camera*) const {
    return false;
}

}  // namespace Quillmoor::InGame

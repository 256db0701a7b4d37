#include "battle/ui/InGameDefaultSlot.h"

namespace Quillmoor::InGame {

void InGameDefaultSlot::Setup(std::shared_ptr<const Engine::Sprite>, int, float) {}

}  // namespace Quillmoor::InGame

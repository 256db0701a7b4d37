#include "battle/event/PopupCreator.h"

namespace Quillmoor::InGame {

void PopupCreator::Execute(const std::any&) {}

}  // namespace Quillmoor::InGame

#include "battle/pickup/CostCollectView.h"

namespace Quillmoor::InGame {

void CostCollectView::Initialize(const std::any&) {}

void CostCollectView::MoveToTarget(Engine::Transform*) {}

}  // namespace Quillmoor::InGame

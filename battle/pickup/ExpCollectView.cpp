#include "battle/pickup/ExpCollectView.h"

namespace Quillmoor::InGame {

void ExpCollectView::Initialize(const std::any&) {}

void ExpCollectView::MoveToTarget(Engine::Transform*) {}

Engine::Task<void> ExpCollectView::MoveToTargetWithDelay(Engine::Ref<Engine::Transform>, float) {
    co_return;
}

}  // namespace Quillmoor::InGame

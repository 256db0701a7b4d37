#include "battle/pickup/GoldCollectView.h"

namespace Quillmoor::InGame {

void GoldCollectView::Initialize(const std::any&) {}

void GoldCollectView::MoveToTarget(Engine::Transform*) {}

Engine::Vector3 GoldCollectView::CalculateQuadraticBezierPoint(float, Engine::Vector3,
                                                               Engine::Vector3, Engine::Vector3) {
    return {};
}

void GoldCollectView::GetGold() {}

}  // namespace Quillmoor::InGame

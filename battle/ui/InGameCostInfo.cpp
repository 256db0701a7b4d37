#include "battle/ui/InGameCostInfo.h"

namespace Quillmoor::InGame {

Engine::Transform* InGameCostInfo::CostTr() const {
    Engine::Image* fill = _fillImage.Get();
    return fill != nullptr ? fill->transform() : nullptr;
}

void InGameCostInfo::Initialize() {}

void InGameCostInfo::RefreshCostInc(float) {}

void InGameCostInfo::RefreshCost(int) {}

void InGameCostInfo::PlayNoCostAnimation() {}

void InGameCostInfo::SetupFeverTime(float) {}

void InGameCostInfo::SetDisableFeverTime() {}

}  // namespace Quillmoor::InGame

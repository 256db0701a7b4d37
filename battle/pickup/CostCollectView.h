// A cost pick-up: rises 0.5 up in 0.4 s, dips 0.1 in 0.1 s, then follows the cost gauge's fill
// to it in 1 s (tween time); on arrival Cost rises by the amount (no cap).
#pragma once
#include <any>

#include "battle/pickup/CollectViewBase.h"

namespace Quillmoor::InGame {

class CostCollectView final : public CollectViewBase {
public:
    /// The boxed amount; flies to the bottom HUD's cost icon.
    void Initialize(const std::any& data) override;
    void MoveToTarget(Engine::Transform* target) override;

    int amount = 0;

private:
    /// Seconds of tween time.
    float _upTime = 0.4f;
    float _upDownTime = 0.1f;
    float _goTargetTime = 1.0f;
};

}  // namespace Quillmoor::InGame

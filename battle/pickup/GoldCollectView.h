// A gold pick-up: pops in to scale 1 in 0.25 s while it flies a quadratic curve (a random
// control point, cosmetic stream) to the gold view's icon in 0.8 s; on arrival the stage's
// Gold rises by the amount.
#pragma once
#include <any>

#include "battle/pickup/CollectViewBase.h"
#include "engine/Vector3.h"

namespace Quillmoor::InGame {

class GoldCollectView final : public CollectViewBase {
public:
    /// Seconds of tween time.
    static constexpr float SCALE_TIME = 0.25f;
    static constexpr float MOVE_TIME = 0.8f;
    static constexpr int CURVE_POWER = 2;

    /// The boxed amount; scale zero; flies to the top HUD's gold icon.
    void Initialize(const std::any& data) override;
    /// Gold it credits on arrival.
    int Amount() const { return _amount; }
    void MoveToTarget(Engine::Transform* target) override;
    /// (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static Engine::Vector3 CalculateQuadraticBezierPoint(float t, Engine::Vector3 p0,
                                                         Engine::Vector3 p1, Engine::Vector3 p2);
    /// Credits the gold and goes back to the pool.
    void GetGold();

private:
    int _amount = 0;
};

}  // namespace Quillmoor::InGame

/*
 * Pops a gold pick-up into view while it flies a curve to the gold counter, then credits it. Two
 * tweens run side by side, and the end of the longer one, the move, calls GetGold.
 */
#include "battle/pickup/GoldCollectView.h"

#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/ui/InGameGoldView.h"
#include "battle/ui/InGameTopUI.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

void GoldCollectView::Initialize(const std::any& data) {
    _amount = AmountOf(data);
    // A reused view is still at the scale its last flight reached, so it is reset for the pop to
    // show again.
    transform()->SetLocalScale(Engine::Vector3::Zero());
    InGameStarter* screen = InGameStarter::Instance();
    InGameTopUI* top = screen != nullptr ? screen->TopUI() : nullptr;
    InGameGoldView* gold = top != nullptr ? top->GoldView() : nullptr;
    MoveToTarget(gold != nullptr ? gold->GoldIconTr() : nullptr);
}

void GoldCollectView::MoveToTarget(Engine::Transform* target) {
    Engine::Tweens::Kill(gameObject());
    const Engine::Vector3 s = transform()->Position();
    // The curve's bend is a look only: the cosmetic stream, x drawn first.
    Engine::RandomStream& cosmetic = Engine::Random::Cosmetic();
    // With a power of 2 the control point lies up to 2 units to either side and 0 to 2 units up,
    // so the curve never bends downwards at its start.
    const float bendX = static_cast<float>(CURVE_POWER) * cosmetic.Range(-1.0f, 1.0f);
    const float bendY = static_cast<float>(CURVE_POWER) * cosmetic.Range(0.0f, 1.0f);
    const Engine::Vector3 c = s + Engine::Vector3{bendX, bendY, 0.0f};
    Engine::Ref<Engine::Transform> goal = target;
    Engine::Transform* self = transform();
    Engine::Tweens::Scale(self, 1.0f, SCALE_TIME).SetEase(Engine::Ease::OutQuad);
    Engine::Tweens::Value(0.0f, 1.0f, MOVE_TIME,
                          [self, s, c, goal](float t) {
                              // The end point is looked up at each step. If the icon is missing it
                              // equals s, so the view arcs out, returns to its start and still
                              // credits.
                              self->SetPosition(CalculateQuadraticBezierPoint(
                                  t, s, c, WorldPositionOf(goal.Get(), s)));
                          })
        .SetEase(Engine::Ease::InOutQuad)
        .SetId(gameObject())
        .OnComplete([this] { GetGold(); });
}

Engine::Vector3 GoldCollectView::CalculateQuadraticBezierPoint(float t, Engine::Vector3 p0,
                                                               Engine::Vector3 p1,
                                                               Engine::Vector3 p2) {
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. The curve starts at p0 and
    // ends at p2, while p1 only pulls it.
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void GoldCollectView::GetGold() {
    InGameStageManager& stage = InGameStageManager::Instance();
    // Until this line the amount exists only in the view, which is why the end popup adds the
    // Amount of views still flying.
    stage.Gold().SetValue(stage.Gold().Value() + _amount);
    stage.DestroyCollectView<GoldCollectView>(this);
}

}  // namespace Quillmoor::InGame

/*
 * Flies a cost pick-up to the cost gauge in one sequence of three legs, then adds its amount to
 * the stage's cost. Initialize starts the flight itself, so the view must already stand at its
 * drop point: the path is measured from the current position.
 */
#include "battle/pickup/CostCollectView.h"

#include <algorithm>

#include "battle/card/InGameBottomUI.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

void CostCollectView::Initialize(const std::any& data) {
    amount = AmountOf(data);
    InGameStarter* screen = InGameStarter::Instance();
    InGameBottomUI* bottom = screen != nullptr ? screen->BottomUI() : nullptr;
    // Without a screen or bottom HUD the target is null; the view then hovers at the end of its
    // dip for the last leg and still credits the amount.
    MoveToTarget(bottom != nullptr ? bottom->CostInfoIconTr() : nullptr);
}

void CostCollectView::MoveToTarget(Engine::Transform* target) {
    // Ends an earlier flight first, since two sequences would both move the view and credit it
    // twice.
    Engine::Tweens::Kill(gameObject());
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    const Engine::Vector3 p = transform()->Position();
    const Engine::Vector3 s = p + up * 0.4f;
    Engine::Ref<Engine::Transform> goal = target;
    Engine::Transform* self = transform();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(
        Engine::Tweens::Move(self, p + up * 0.5f, _upTime).SetEase(Engine::Ease::OutQuad));
    sequence.Append(Engine::Tweens::Move(self, s, _upDownTime).SetEase(Engine::Ease::InOutQuad));
    // Towards where the gauge is at each step, so a moving gauge is still met.
    sequence.Append(
        Engine::Tweens::Value(0.0f, 1.0f, _goTargetTime,
                              [self, s, goal](float t) {
                                  const Engine::Vector3 end = WorldPositionOf(goal.Get(), s);
                                  self->SetPosition(s + (end - s) * std::clamp(t, 0.0f, 1.0f));
                              })
            .SetEase(Engine::Ease::InOutQuad)
            .SetId(gameObject()));
    sequence.SetId(gameObject());
    sequence.OnComplete([this] {
        InGameStageManager& stage = InGameStageManager::Instance();
        // Credited before the view is handed back, because a pooled view may be given a new amount
        // afterwards.
        stage.Cost().SetValue(stage.Cost().Value() + amount);
        stage.DestroyCollectView<CostCollectView>(this);
    });
}

}  // namespace Quillmoor::InGame

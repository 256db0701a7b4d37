/*
 * Sends an experience stone into the hero after a short wait. Initialize picks the sprite and
 * starts a task in the battle's scope; that task calls MoveToTarget, which builds a sequence of
 * two legs, and the sequence's end passes the stone to the stage's GetExp. The hero's position is
 * read again at each step, so a moving hero is still met.
 */
#include "battle/pickup/ExpCollectView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/field/InGameCharacterManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/system/Debug.h"
#include "engine/Await.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

namespace {

/// The stone flies to this point above the hero's feet.
constexpr Engine::Vector3 ANCHOR_OFFSET{0.0f, 0.5f, 0.0f};
/// Seconds of tween time per world unit of distance, over 4 (distance x 0.25 x factor).
constexpr float DISTANCE_SCALE = 0.25f;
constexpr float PULL_BACK_FACTOR = 0.35f;
constexpr float FLY_IN_FACTOR = 0.5f;
constexpr float FLY_DELAY = 0.25f;

// The offset is added to a live target only. The fallback comes back unchanged, so a caller that
// passes its own position gets a distance of zero.
Engine::Vector3 AnchorOf(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 fallback) {
    const Engine::Transform* tr = target.Get();
    return tr != nullptr ? tr->Position() + ANCHOR_OFFSET : fallback;
}

}  // namespace

void ExpCollectView::Initialize(const std::any& data) {
    if (const auto* type = std::any_cast<ExpStoneType>(&data)) {
        // With other data the kind stays as it was: small on a new view, the previous kind on a
        // reused one.
        _type = *type;
    } else {
        Debug::LogError("[" + Name() + "] a stone's data is not an ExpStoneType; it stays " +
                        std::to_string(static_cast<int>(_type)));
    }
    std::shared_ptr<const Engine::Sprite> sprite;
    switch (_type) {
        case ExpStoneType::large:
            sprite = _largeSprite;
            break;
        case ExpStoneType::medium:
            sprite = _mediumSprite;
            break;
        case ExpStoneType::small:
            sprite = _smallSprite;
            break;
    }
    // If the chosen sprite is null, the renderer keeps the one it has.
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get(); renderer != nullptr && sprite)
        renderer->SetSprite(sprite);
    Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero();
    // Without a hero the target is empty; the stone still runs through its sequence and reaches
    // GetExp.
    Engine::Ref<Engine::Transform> target = hero != nullptr ? hero->transform() : nullptr;
    // The wait belongs to the battle; a view parked meanwhile never flies (see below).
    InGameStageManager::Instance().BattleScope().Run(MoveToTargetWithDelay(target, FLY_DELAY));
}

void ExpCollectView::MoveToTarget(Engine::Transform* target) {
    Engine::Tweens::Kill(gameObject());
    Engine::Ref<Engine::Transform> goal = target;
    Engine::Transform* self = transform();
    const Engine::Vector3 p = self->Position();
    // Measured once, so the timing is fixed even if the hero moves. At 4 units d is 1, giving 0.35
    // s back and 0.5 s in; at 8 units both double. With no target d is 0.
    const float d = Engine::Vector3::Distance(p, AnchorOf(goal, p)) * DISTANCE_SCALE;
    // The second leg starts where the first one really ended, which is known only during the
    // flight. The shared pointer lets both later lambdas use that point after this method has
    // returned.
    auto q = std::make_shared<Engine::Vector3>(p);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Backs off one unit from the hero first, away from where the hero is at each step.
    sequence.Append(Engine::Tweens::Value(0.0f, 1.0f, d * PULL_BACK_FACTOR,
                                          [self, p, goal](float t) {
                                              const Engine::Vector3 away = p - AnchorOf(goal, p);
                                              // A stone lying on the anchor has no direction to
                                              // back off in; it then stays in place instead of
                                              // normalising a vector of zero length.
                                              const Engine::Vector3 u = away.Magnitude() > 1e-5f
                                                                            ? away.Normalized()
                                                                            : Engine::Vector3{};
                                              self->SetPosition(p + u * std::clamp(t, 0.0f, 1.0f));
                                          })
                        .SetEase(Engine::Ease::InOutQuad)
                        .SetId(gameObject()));
    // Runs between the legs. Without it the second leg would start from p, and the stone would
    // jump back by the distance it had backed off.
    sequence.AppendCallback([self, q] { *q = self->Position(); });
    sequence.Append(Engine::Tweens::Value(0.0f, 1.0f, d * FLY_IN_FACTOR,
                                          [self, q, goal](float t) {
                                              self->SetPosition(*q + (AnchorOf(goal, *q) - *q) *
                                                                         std::clamp(t, 0.0f, 1.0f));
                                          })
                        .SetEase(Engine::Ease::InOutQuad)
                        .SetId(gameObject()));
    sequence.SetId(gameObject());
    sequence.OnComplete([this] {
        InGameStageManager& stage = InGameStageManager::Instance();
        // GetExp may have to wait, so it runs as a task of the battle instead of crediting here.
        stage.BattleScope().Run(stage.GetExp(this));
    });
}

Engine::Task<void> ExpCollectView::MoveToTargetWithDelay(Engine::Ref<Engine::Transform> target,
                                                         float delay) {
    // Taken before the wait, since the view may be gone afterwards; from then on it is reached
    // only through this reference. The target is a by-value parameter, so it lives in the
    // coroutine as well.
    Engine::Ref<ExpCollectView> self = this;
    co_await Engine::Delay(static_cast<int>(delay * 1000.0f));
    // Parked (the battle ended) or released meanwhile: nothing flies.
    if (ExpCollectView* view = self.Get(); view != nullptr && view->IsActiveAndEnabled())
        view->MoveToTarget(target.Get());
}

}  // namespace Quillmoor::InGame

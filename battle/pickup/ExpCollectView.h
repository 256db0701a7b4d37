// An experience stone: after 250 ms of engine time it backs off one unit from the hero and
// flies into it (tween time scaled by its distance); on arrival the stage manager's GetExp
// credits it, waiting while a level-up choice is open.
#pragma once
#include <any>
#include <memory>

#include "battle/pickup/CollectViewBase.h"
#include "core/data/GameEnums.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

struct PickUpTemplates;

class ExpCollectView final : public CollectViewBase {
public:
    /// The boxed ExpStoneType picks the sprite; then flies to the hero after 0.25 s.
    void Initialize(const std::any& data) override;
    void MoveToTarget(Engine::Transform* target) override;
    /// Waits (int)(delay x 1000) ms of engine time, then MoveToTarget. Runs in the battle scope.
    Engine::Task<void> MoveToTargetWithDelay(Engine::Ref<Engine::Transform> target, float delay);

    ExpStoneType Type() const { return _type; }

private:
    friend struct PickUpTemplates;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<const Engine::Sprite> _smallSprite;
    std::shared_ptr<const Engine::Sprite> _mediumSprite;
    std::shared_ptr<const Engine::Sprite> _largeSprite;
    ExpStoneType _type = ExpStoneType::small;
};

}  // namespace Quillmoor::InGame

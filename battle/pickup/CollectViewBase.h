// A pick-up dropped by a defeated enemy: battle cost, gold or an experience stone. Taken from
// the pick-up pool by the stage manager's CreateCollectView, placed at the drop point and
// initialised with one value; it then flies to its counter on the HUD (or to the hero) on
// tweens, which follow the game speed, credits its value on arrival and goes back through the
// stage manager's DestroyCollectView. Its tweens are killed when it goes back (also at the
// battle's teardown), so a view never credits after its battle.
#pragma once
#include <any>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Quillmoor::InGame {

class CollectViewBase : public Engine::Component {
public:
    /// `data` is the boxed amount (int) or stone kind (ExpStoneType).
    virtual void Initialize(const std::any& data) = 0;
    virtual void MoveToTarget(Engine::Transform* target) = 0;

    /// Where `target` stands in the world, or `fallback` when it is gone. A HUD element of an
    /// overlay canvas stands where the main camera sees its screen point (z 0).
    static Engine::Vector3 WorldPositionOf(const Engine::Transform* target,
                                           Engine::Vector3 fallback);

protected:
    CollectViewBase() = default;
    /// Kills the view's tweens (it is being parked or destroyed).
    void OnDisable() override;
    /// The boxed int of `data`; 0, logged, for anything else.
    int AmountOf(const std::any& data) const;
};

}  // namespace Quillmoor::InGame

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

namespace Quillmoor::InGame {

class CollectViewBase : public Engine::Component {
public:
    /// `data` is the boxed amount (int) or stone kind (ExpStoneType).
    virtual void Initialize(const std::any& data) = 0;
    virtual void MoveToTarget(Engine::Transform* target) = 0;

protected:
    CollectViewBase() = default;
    /// Kills the view's tweens (it is being parked or destroyed).
    void OnDisable() override;
};

}  // namespace Quillmoor::InGame

// Lifts the battle's skill-information panel above the tutorial's dim while its object lives:
// put on a hint template shown during a battle lesson, it re-parents the panel under itself
// (keeping its world position) when created and gives it back to its old parent when
// disabled or deactivated. Its owner deactivates the hint before releasing it: a destroyed
// tree loses its children first, so the panel must be back home by then.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Quillmoor::System {

class Execute_ItemSkill_43203 final : public Engine::Component {
public:
    /// The lifted panel and its parent before the lift; null outside a battle.
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> initParent;

    /// Re-parents `panel` under this component's transform, keeping its world position, and
    /// remembers where it came from; null does nothing.
    void Lift(Engine::Transform* panel);

protected:
    /// Lifts the battle screen's panel (InGameStarter::Instance()->TopUI()->SkillInfo());
    /// nothing outside a battle.
    void Awake() override;
    /// Puts the panel back under its old parent (when both are still there).
    void OnDisable() override;
};

}  // namespace Quillmoor::System

// Lifts the battle's skill-information panel above the tutorial's dim while its object lives:
// put on a hint template shown during a battle lesson, it re-parents the panel under itself
// (keeping its world position) when created and gives it back to its old parent when
// disabled, deactivated or destroyed.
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

protected:
    /// Reaches the panel through the battle screen's top HUD
    /// (InGameStarter::Instance()->TopUI()->SkillInfo()); nothing outside a battle.
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Quillmoor::System

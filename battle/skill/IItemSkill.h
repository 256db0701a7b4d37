// What the skill manager and the card slots know of a played card's object. The card package
// fills it (ItemSkillBase); the skill manager makes the object from the card's template and
// hands it out as this interface.
#pragma once
#include "engine/Vector2.h"

namespace Quillmoor::InGame {

class IItemSkill {
public:
    virtual ~IItemSkill() = default;
    /// Rows of the card `itemSkillDataId`, the indicator's offsets and detector.
    virtual void Initialize(int itemSkillDataId) = 0;
    /// Refreshes the object's placement, then shows or hides it.
    virtual void SetActive(bool active) = 0;
    /// Places the indicator for an aim point (world); where the dragged card is drawn.
    virtual Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) = 0;
    /// Plays the card once at the aim's screen position (pixels): pays its cost, then casts.
    virtual void Execute(Engine::Vector2 screenPosition) = 0;
    /// The drag has ended: the detector cleared and the object released. A cast already
    /// started goes on.
    virtual void Clear() = 0;
};

}  // namespace Quillmoor::InGame

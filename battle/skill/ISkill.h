// One skill of a unit, made from its skill row: armed by trigger events of its ActiveType,
// waiting its ActiveDelay of game time, rolling its Probability, then running its script.
// Skills are cloned from the skill manager's prototypes (one per SkillScript).
#pragma once
#include <memory>
#include <vector>

#include "battle/unit/CharacterInterfaces.h"
#include "core/data/rows/SkillData.h"
#include "engine/Task.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill {

class ISkill {
public:
    virtual ~ISkill() = default;
    virtual const Tamsel::Zqv::SkillData& Data() const = 0;
    /// The next trigger arms it. Only GetValidSkills reads it.
    virtual bool IsReadyDone() const = 0;
    /// Armed: its trigger count was reached (or its cooldown came due), until its script ends
    /// or its roll fails.
    virtual bool IsActive() const = 0;
    virtual void SetData(int skillID, Quillmoor::Character::CharacterBase* owner) = 0;
    /// Counts one trigger; true once armed.
    virtual bool AddActiveValue() = 0;
    /// Self, the searcher's pick around the owner, or the owner's current interaction; empty
    /// when none.
    virtual std::vector<Quillmoor::Character::IHittable*> FindTargets() = 0;
    /// Waits until executable, rolls the probability, runs the script; true when it ran. The
    /// skill's own StartExecute runs it; everyone else starts a skill through StartExecute,
    /// since a task outside the skill's scope could outlive it.
    virtual Engine::Task<bool> Execute() = 0;
    /// Starts Execute() on its own, unless an execution of this skill is already pending (one
    /// pending execution per skill). Owned by the skill: Clear and destruction cancel it.
    virtual void StartExecute() = 0;
    /// Leaves the update loop and cancels a pending execution.
    virtual void Clear() = 0;
};

class ISkillClone {
public:
    virtual ~ISkillClone() = default;
    /// A fresh skill of the same class.
    virtual std::unique_ptr<ISkill> Clone() const = 0;
};

}  // namespace Quillmoor::Skill

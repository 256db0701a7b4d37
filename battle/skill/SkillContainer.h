// A unit's skills, in insertion order, with the cooldown entries of its CoolTime skills. Made
// with its owner at every spawn and destroyed at the next one (which ends every skill's
// handler and pending execution). Cooldowns are counted by the owner's combat step; a due
// cooldown waits until its skill finds targets, then starts over.
//
//   container.AddSkill(row.BaseAttackID);
//   auto armed = container.AddActiveValue(container.GetSkills(ActiveType::Hit));
#pragma once
#include <memory>
#include <vector>

#include "battle/skill/ISkill.h"
#include "core/data/SheetEnums.h"
#include "engine/Ref.h"

namespace Quillmoor::Skill {

/// A CoolTime skill and the seconds of game time left before it is due.
struct CoolTimeSkill {
    ISkill* Skill = nullptr;
    float CoolTime = 0;
};

class SkillContainer {
public:
    explicit SkillContainer(Quillmoor::Character::CharacterBase* owner);
    ~SkillContainer();
    SkillContainer(const SkillContainer&) = delete;
    SkillContainer& operator=(const SkillContainer&) = delete;

    /// Ignored for id 0, a dead owner, or a row whose script has no prototype. A CoolTime skill
    /// gets its cooldown entry; a Passive one is armed and started at once. The same id may be
    /// added twice.
    void AddSkill(int skillID);
    void AddSkill(const std::vector<int>& skillIDs);
    /// Removed with its cooldown entry; it leaves the update loop and its pending execution
    /// is cancelled.
    void RemoveSkill(ISkill* skill);
    /// The first skill with that id, if any.
    void RemoveSkill(int skillId);
    void RemoveSkill(const std::vector<int>& skillIds);
    void ChangeSkill(int prevSkillId, int newSkillId);
    /// Pairs the lists by index (the first list's length).
    void ChangeSkill(const std::vector<int>& prevSkillIds, const std::vector<int>& newSkillIds);
    bool HasSkill(int skillId) const;
    static bool HasSkillMotion(const std::vector<ISkill*>& skills);

    /// New lists in insertion order.
    std::vector<ISkill*> GetSkills(Tamsel::Zqv::ActiveType activeType) const;
    std::vector<ISkill*> GetValidSkills(Tamsel::Zqv::ActiveType activeType) const;
    /// AddActiveValue on each; the ones that returned true.
    std::vector<ISkill*> AddActiveValue(const std::vector<ISkill*>& skills);
    /// Starts every skill of the type (armed or not; an unarmed one waits inside), each at most
    /// once at a time. Kill skills are armed by the kill first (unless already armed).
    void ExecuteSkills(Tamsel::Zqv::ActiveType activeType);
    /// Starts every BasicAttack skill whose AddActiveValue returns true.
    void ExecuteBasicSkill();
    /// Advances the cooldowns by `dt` seconds of game time; the due skills that found targets
    /// (their cooldowns start over). Empty when none.
    std::vector<ISkill*> AddCoolTime(float dt);
    /// Clears and removes every skill with its cooldown entry.
    void Clear();

    const std::vector<std::unique_ptr<ISkill>>& Skills() const { return _skills; }

private:
    bool Contains(const ISkill* skill) const;

    /// Wired, like a skill's owner: the container belongs to one spawn's records.
    Engine::Ref<Quillmoor::Character::CharacterBase> _owner;
    std::vector<std::unique_ptr<ISkill>> _skills;
    std::vector<CoolTimeSkill> _coolTimes;
};

}  // namespace Quillmoor::Skill

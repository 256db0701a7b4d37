// The base of the skill scripts. States: idle -> armed (AddActiveValue reached ActiveValue, or
// any trigger for CoolTime) -> executable once ActiveDelay of game time has passed -> running
// its script -> idle again (ResetData at the script's end, or at a failed roll). A script that
// stops early (no targets, owner gone) leaves it executable, so its next start runs at once.
//
// A script that faults (a missing row, a bad value) is logged and its skill reset, so it does
// not fault again at every trigger.
//
// Clocks: the delay counts game time through an update handler; the script's rounds are
// SKILL_EXECUTE_GAP seconds of engine time apart. The probability roll draws from the
// gameplay stream.
#pragma once
#include <memory>
#include <vector>

#include "battle/skill/ISkill.h"
#include "engine/Ref.h"
#include "engine/Scope.h"

namespace Quillmoor::Skill {

class SkillBase : public ISkill, public ISkillClone {
public:
    /// Seconds of engine time between two rounds of a script.
    static constexpr float SKILL_EXECUTE_GAP = 0.1f;

    ~SkillBase() override;

    bool IsReadyDone() const override;
    bool IsActive() const override { return _isActive; }
    bool AddActiveValue() override;
    void Clear() override;
    const Tamsel::Zqv::SkillData& Data() const override;
    /// Row (a default row when missing), owner, ResetData, AddSpendTime registered
    /// (UpdateCallback::Of) at UpdatePriority::Normal. A skill is no engine object, so nothing
    /// ends the handler for it: Clear and the destructor remove it.
    void SetData(int skillID, Quillmoor::Character::CharacterBase* owner) override;
    std::vector<Quillmoor::Character::IHittable*> FindTargets() override;
    /// ExecuteInternal, then the row's sound when it ran. Scripts override it and await this
    /// first.
    Engine::Task<bool> Execute() override;
    /// Runs Execute in the skill's own scope; a script that faults is logged and resets the
    /// skill.
    void StartExecute() override;
    /// An execution started by StartExecute has not ended yet.
    bool IsExecuting() const { return _isExecuting; }
    /// Update handler; `dt` is seconds of game time.
    virtual void AddSpendTime(float dt);

    /// Waits a frame at a time until executable, then rolls; a failed roll resets the skill.
    Engine::Task<bool> ExecuteInternal();
    void ResetData();

protected:
    SkillBase() = default;
    Quillmoor::Character::CharacterBase* Owner() const;
    /// Expires with the skill. A script holds it across calls that may end the owner's records
    /// (a summon can re-spawn the owner's own pooled object) and stops once it has expired.
    std::weak_ptr<void> LifeToken() const { return _life; }
    /// Waits SKILL_EXECUTE_GAP seconds of engine time (the gap after each round).
    static Engine::Task<void> WaitExecuteGap();
    /// The rounds of the two summon scripts, after their base Execute (defined beside
    /// Skill_SummonCharacter); `showEscapePopup` adds the escape popup after each round.
    Engine::Task<bool> SummonRounds(bool showEscapePopup);

    /// Wired: a skill belongs to one spawn's records, which the next Initialize replaces, so a
    /// Death skill may run after its owner went back to its pool and never meets the next
    /// spawn; it reads null only once the unit is destroyed.
    Engine::Ref<Quillmoor::Character::CharacterBase> _owner;
    int _currentActiveValue = 0;
    /// Seconds of game time since it was armed.
    float _currentActiveTimer = 0;
    bool _isCanExecute = false;
    bool _isActive = false;
    const Tamsel::Zqv::SkillData* _data = nullptr;

private:
    Engine::Task<void> RunExecution();

    std::shared_ptr<int> _life = std::make_shared<int>(0);
    bool _isRegistered = false;
    bool _isExecuting = false;
    /// The pending execution; declared last, so it ends first.
    Engine::Scope _execution;
};

}  // namespace Quillmoor::Skill

/*
 * Arms a skill by counting triggers, holds it for its delay in game time, then lets a waiting
 * script through on a probability roll. SetData has to come first: it supplies the row and the
 * owner and registers AddSpendTime, whose ticks raise the flag that ExecuteInternal waits for.
 * StartExecute runs the virtual Execute in the skill's own scope, so Clear can cancel it while it
 * waits. ResetData puts counters and flags back to idle but does not end a pending execution,
 * which then waits for the next arming.
 */
#include "battle/skill/SkillBase.h"

#include <exception>
#include <string>

#include "battle/search/SearchTargetHelper.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Await.h"
#include "engine/Random.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::IHittable;
using Quillmoor::Character::SearchTargetHelper;
using Quillmoor::System::GameFlowManager;
using Quillmoor::System::UpdateCallback;
using Tamsel::Zqv::ActiveType;
using Tamsel::Zqv::SearchType;
using Tamsel::Zqv::TargetType;

}  // namespace

SkillBase::~SkillBase() {
    SkillBase::Clear();
}

bool SkillBase::IsReadyDone() const {
    // True exactly one trigger before arming: with ActiveValue 3 it holds at count 2 and is false
    // again at 3.
    return _currentActiveValue + 1 == static_cast<int>(Data().ActiveValue);
}

bool SkillBase::AddActiveValue() {
    _currentActiveValue += 1;
    // With ActiveValue 3 the third call arms. A CoolTime row uses that column as its cooldown in
    // seconds, so it must not be compared with a trigger count; any call arms it.
    if (Data().ActiveValue <= static_cast<float>(_currentActiveValue) ||
        Data().ActiveType == ActiveType::CoolTime) {
        _isActive = true;
        return true;
    }
    return _isActive;
}

void SkillBase::Clear() {
    // Cancelled before the early return, so a skill that never got its update handler still loses
    // its pending execution.
    _execution.Cancel();
    if (!_isRegistered)
        return;
    _isRegistered = false;
    if (auto* flow = GameFlowManager::Instance())
        flow->RemoveUpdateHandler(UpdateCallback::Of<&SkillBase::AddSpendTime>(this));
}

const Tamsel::Zqv::SkillData& SkillBase::Data() const {
    return _data != nullptr ? *_data
                            : Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::DefaultRow();
}

void SkillBase::SetData(int skillID, CharacterBase* owner) {
    _data = &Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::Find(skillID);
    _owner = Engine::Ref<CharacterBase>::Wired(owner);
    ResetData();
    // SetData may run again on the same skill; a second handler would advance the timer twice per
    // tick. Without a flow manager the flag stays false and the next SetData tries again.
    if (!_isRegistered) {
        if (auto* flow = GameFlowManager::Instance()) {
            flow->AddUpdateHandler(UpdateCallback::Of<&SkillBase::AddSpendTime>(this),
                                   System::UpdatePriority::Normal);
            _isRegistered = true;
        }
    }
}

std::vector<IHittable*> SkillBase::FindTargets() {
    CharacterBase* owner = Owner();
    if (owner == nullptr)
        return {};
    const auto& data = Data();
    const auto team = SearchTargetHelper::GetCharacterTeam(data.TargetType, owner->Team());
    // Decided before the search type, so a Self row ignores its SearchType, TargetValue and
    // TargetRange.
    if (data.TargetType == TargetType::Self) {
        if (auto* self = dynamic_cast<IHittable*>(owner))
            return {self};
        return {};
    }
    if (data.SearchType != SearchType::None) {
        auto* searcher = SearchTargetHelper::GetSearcher(data.SearchType);
        if (searcher == nullptr)
            return {};
        return searcher->SearchTargets(owner->transform()->Position(), team,
                                       static_cast<int>(data.TargetValue), data.TargetRange);
    }
    // Without a search the target is whatever the owner currently interacts with; the cast of a
    // null pointer gives null, hence an empty list.
    if (auto* interact = dynamic_cast<IHittable*>(owner->CurrentInteract()))
        return {interact};
    return {};
}

Engine::Task<bool> SkillBase::Execute() {
    const bool ran = co_await ExecuteInternal();
    if (ran) {
        const std::string& key = Data().SoundFxKey;
        if (!key.empty() && key != "0") {
            if (auto* sound = System::ManagerHub::Sound())
                sound->PlaySFX(key);
        }
    }
    co_return ran;
}

void SkillBase::StartExecute() {
    // A trigger during a pending or running execution is dropped, not queued.
    if (_isExecuting)
        return;
    _execution.Run(RunExecution(), "Execute");
}

Engine::Task<void> SkillBase::RunExecution() {
    // The flag also covers the part that runs before the scope takes the task, and is cleared
    // however the execution ends (a cancelled frame included), unless the skill is gone.
    struct Running {
        std::weak_ptr<void> life;
        bool* flag;
        ~Running() {
            if (!life.expired())
                *flag = false;
        }
    } running{_life, &_isExecuting};
    _isExecuting = true;
    // Copied before the wait, because the skill may be gone when the fault is logged.
    const int skillId = Data().ID;
    std::string fault;
    try {
        (void)co_await Execute();
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (...) {
        fault = "unknown error";
    }
    if (!fault.empty()) {
        Quillmoor::Debug::LogError("Skill '" + std::to_string(skillId) +
                                   "' failed and is reset: " + fault);
        if (!running.life.expired())
            ResetData();
    }
}

void SkillBase::AddSpendTime(float dt) {
    if (!_isActive)
        return;
    // Time counts only while armed. With ActiveDelay 0.5 and ticks of 0.2 the third tick (0.6)
    // makes it executable; a delay of 0 still needs one tick.
    _currentActiveTimer += dt;
    if (_currentActiveTimer >= Data().ActiveDelay)
        _isCanExecute = true;
}

Engine::Task<bool> SkillBase::ExecuteInternal() {
    co_await Engine::WaitUntil([this] { return _isCanExecute; });
    // Strictly below: with Probability 0.25 a roll of 0.2 runs and 0.25 fails. Success leaves the
    // skill armed, while a failure makes the triggers count from 0 again.
    if (Engine::Random::Gameplay().Value() < Data().Probability)
        co_return true;
    ResetData();
    co_return false;
}

void SkillBase::ResetData() {
    _isCanExecute = false;
    _isActive = false;
    _currentActiveValue = 0;
    _currentActiveTimer = 0;
}

Engine::Task<void> SkillBase::WaitExecuteGap() {
    co_await Engine::Delay(static_cast<int>(SKILL_EXECUTE_GAP * 1000.0f));
}

CharacterBase* SkillBase::Owner() const {
    return _owner.Get();
}

}  // namespace Quillmoor::Skill

/*
 * Owns a unit's skills and turns triggers, kills and elapsed cooldowns into armed skills and
 * started executions. `_skills` holds the ownership; the cooldown entries and the returned lists
 * are plain pointers to the same objects, so a removal drops the cooldown entry too. The paths
 * that arm or start skills check Contains before using a pointer, since a script may change the
 * list meanwhile. AddActiveValue and AddCoolTime only report skills and leave starting them to the
 * caller, whereas ExecuteSkills and ExecuteBasicSkill start them directly.
 */
#include "battle/skill/SkillContainer.h"

#include <algorithm>

#include "battle/skill/InGameSkillManager.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::CharacterBase;
using Tamsel::Zqv::ActiveType;

}  // namespace

SkillContainer::SkillContainer(CharacterBase* owner)
    : _owner(Engine::Ref<CharacterBase>::Wired(owner)) {}

SkillContainer::~SkillContainer() = default;

void SkillContainer::AddSkill(int skillID) {
    CharacterBase* owner = _owner.Get();
    if (skillID == 0 || owner == nullptr || owner->IsDead())
        return;
    std::unique_ptr<ISkill> made = InGame::InGameSkillManager::Instance().GetSkill(skillID);
    if (made == nullptr)
        return;
    // Row and owner must be set before the type checks below read the row and before a Passive
    // skill starts.
    made->SetData(skillID, owner);
    // Taken before the move empties `made`. It points at the skill, not at its slot, so it stays
    // valid when the vector grows.
    ISkill* skill = made.get();
    _skills.push_back(std::move(made));
    const auto& data = skill->Data();
    if (data.ActiveType == ActiveType::CoolTime)
        _coolTimes.push_back(CoolTimeSkill{skill, data.ActiveValue});
    if (data.ActiveType == ActiveType::Passive) {
        // The result is not needed: a Passive skill with ActiveValue 1 is armed here, and one with
        // a higher value starts anyway and waits inside for more triggers.
        skill->AddActiveValue();
        skill->StartExecute();
    }
}

void SkillContainer::AddSkill(const std::vector<int>& skillIDs) {
    for (int id : skillIDs)
        AddSkill(id);
}

void SkillContainer::RemoveSkill(ISkill* skill) {
    auto it = std::find_if(_skills.begin(), _skills.end(),
                           [skill](const std::unique_ptr<ISkill>& s) { return s.get() == skill; });
    if (it == _skills.end())
        return;
    std::erase_if(_coolTimes, [skill](const CoolTimeSkill& c) { return c.Skill == skill; });
    // Moved out first, so the skill survives the erase and is already off the list when Clear
    // cancels its execution. It is destroyed on return.
    std::unique_ptr<ISkill> removed = std::move(*it);
    _skills.erase(it);
    removed->Clear();
}

void SkillContainer::RemoveSkill(int skillId) {
    auto it = std::find_if(_skills.begin(), _skills.end(),
                           [skillId](const auto& s) { return s->Data().ID == skillId; });
    if (it != _skills.end())
        RemoveSkill(it->get());
}

void SkillContainer::RemoveSkill(const std::vector<int>& skillIds) {
    // One copy goes per listed id, so an id listed twice removes two copies.
    for (int id : skillIds)
        RemoveSkill(id);
}

void SkillContainer::ChangeSkill(int prevSkillId, int newSkillId) {
    // The new skill is added even if the old one was not found, and it goes to the end of the
    // list, not into the old slot.
    RemoveSkill(prevSkillId);
    AddSkill(newSkillId);
}

// With {11, 12} and {21}, 11 is replaced by 21 and 12 is just removed; with {11} and {21, 22}, 22
// is never added.
void SkillContainer::ChangeSkill(const std::vector<int>& prevSkillIds,
                                 const std::vector<int>& newSkillIds) {
    // A shorter second list only removes the unpaired skills (id 0 adds nothing).
    for (std::size_t i = 0; i < prevSkillIds.size(); ++i)
        ChangeSkill(prevSkillIds[i], i < newSkillIds.size() ? newSkillIds[i] : 0);
}

bool SkillContainer::HasSkill(int skillId) const {
    return std::any_of(_skills.begin(), _skills.end(),
                       [skillId](const auto& s) { return s->Data().ID == skillId; });
}

bool SkillContainer::HasSkillMotion(const std::vector<ISkill*>& skills) {
    return std::any_of(skills.begin(), skills.end(),
                       [](const ISkill* s) { return s != nullptr && s->Data().IsPlaySkillAnim; });
}

std::vector<ISkill*> SkillContainer::GetSkills(ActiveType activeType) const {
    std::vector<ISkill*> out;
    for (const auto& skill : _skills) {
        if (skill->Data().ActiveType == activeType)
            out.push_back(skill.get());
    }
    return out;
}

// Lists the skills that their next trigger would arm: with ActiveValue 3 those at count 2, with
// ActiveValue 1 those at count 0.
std::vector<ISkill*> SkillContainer::GetValidSkills(ActiveType activeType) const {
    std::vector<ISkill*> out;
    for (ISkill* skill : GetSkills(activeType)) {
        if (skill->IsReadyDone())
            out.push_back(skill);
    }
    return out;
}

std::vector<ISkill*> SkillContainer::AddActiveValue(const std::vector<ISkill*>& skills) {
    std::vector<ISkill*> armed;
    for (ISkill* skill : skills) {
        // Contains runs first, so a pointer whose skill was removed is compared but not
        // dereferenced. A skill that is still armed returns true again and is listed again.
        if (Contains(skill) && skill->AddActiveValue())
            armed.push_back(skill);
    }
    return armed;
}

void SkillContainer::ExecuteSkills(ActiveType activeType) {
    for (ISkill* skill : GetSkills(activeType)) {
        // A script started earlier in this walk may have changed the list.
        if (!Contains(skill))
            continue;
        // A kill is the trigger of Kill skills: it arms them as the other triggers arm theirs
        // (one already armed, by its unit, is not counted twice).
        if (activeType == ActiveType::Kill && !skill->IsActive())
            skill->AddActiveValue();
        skill->StartExecute();
    }
}

void SkillContainer::ExecuteBasicSkill() {
    for (ISkill* skill : GetSkills(ActiveType::BasicAttack)) {
        // With ActiveValue 3 the first two attacks only count and the third starts the skill.
        if (Contains(skill) && skill->AddActiveValue())
            skill->StartExecute();
    }
}

std::vector<ISkill*> SkillContainer::AddCoolTime(float dt) {
    std::vector<ISkill*> ready;
    for (std::size_t i = 0; i < _coolTimes.size(); ++i) {
        CoolTimeSkill& entry = _coolTimes[i];
        entry.CoolTime -= dt;
        if (entry.CoolTime > 0)
            continue;
        // Due: it waits, checking every step, until it finds someone.
        if (entry.Skill->FindTargets().empty())
            continue;
        ready.push_back(entry.Skill);
        // Restarts from the full value and drops the overshoot: 0.3 left minus a step of 0.5 gives
        // -0.2, and a 5 second cooldown then starts at 5, not 4.8.
        entry.CoolTime = entry.Skill->Data().ActiveValue;
    }
    return ready;
}

void SkillContainer::Clear() {
    for (const auto& skill : _skills)
        skill->Clear();
    // The cooldown entries point at the skills, so they go with them.
    _coolTimes.clear();
    // Destroys the skills, so pointers from earlier GetSkills calls must not be used afterwards.
    _skills.clear();
}

bool SkillContainer::Contains(const ISkill* skill) const {
    return std::any_of(_skills.begin(), _skills.end(),
                       [skill](const auto& s) { return s.get() == skill; });
}

}  // namespace Quillmoor::Skill

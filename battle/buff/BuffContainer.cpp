/*
 * Owns a unit's buffs and the effect objects shown for them, and reports changes of the list to
 * the owner's status. AddBuff either stacks the entry already present or gets a new buff from the
 * skill manager. Removal by id, by expiry, for the next stage or through Clear ends in
 * RemoveBuff(IBuff*). OnRemove can change the list while it is being walked, so the loops check
 * their index or read the list afresh.
 */
#include "battle/buff/BuffContainer.h"

#include <algorithm>
#include <string>

#include "battle/skill/InGameSkillManager.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterStatus.h"
#include "core/util/AddressableUtil.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::CharacterBase;

// Effects sit a little below the owner's position, at its feet.
constexpr float FX_OFFSET_Y = 0.05f;

}  // namespace

BuffContainer::BuffContainer(CharacterBase* owner)
    : _owner(Engine::Ref<CharacterBase>::Wired(owner)) {}

// Only the effect objects are given back here; OnRemove is not called, so stat changes are not
// undone.
BuffContainer::~BuffContainer() {
    for (auto& [id, fx] : _fxs) {
        if (auto* object = fx.Get())
            Common::AddressableUtil::Release(object);
    }
}

void BuffContainer::AddBuff(int buffID) {
    CharacterBase* owner = _owner.Get();
    if (buffID == 0 || owner == nullptr || owner->IsDead())
        return;
    if (IBuff* present = FindBuff(buffID)) {
        present->Stack();
        return;
    }
    std::unique_ptr<IBuff> buff = InGame::InGameSkillManager::Instance().GetBuff(buffID);
    if (buff == nullptr)
        return;  // the manager has logged the type without a buff
    // SetData applies the buff before it joins the list, so FindBuff does not see it during
    // OnApply.
    buff->SetData(buffID, owner);
    // The key is copied while the pointer still owns the buff; the move below leaves it null.
    const std::string fxKey = buff->Data().BuffFxKey;
    _buffs.push_back(std::move(buff));
    ReflectStatus();
    if (fxKey.empty() || fxKey == "0")
        return;
    Engine::Vector3 at = owner->transform()->Position();
    at.y -= FX_OFFSET_Y;
    at.z = 0;
    // An effect left under this id is released first, as the assignment below would overwrite the
    // reference to it.
    ReleaseFx(buffID);
    if (auto* fx = Common::AddressableUtil::Instantiate<Engine::GameObject>(
            fxKey, owner->transform(), at, 0.0f)) {
        // Wired: the effect belongs to this spawn's records and is released with them, also
        // when the unit went back to its pool without dying.
        _fxs[buffID] = Engine::Ref<Engine::GameObject>::Wired(fx);
    }
}

// An id given twice meets its own entry: {5, 5} adds buff 5 and then calls Stack on it.
void BuffContainer::AddBuff(const std::vector<int>& buffIDs) {
    for (int id : buffIDs)
        AddBuff(id);
}

void BuffContainer::RemoveBuff(IBuff* buff) {
    auto it = std::find_if(_buffs.begin(), _buffs.end(),
                           [buff](const std::unique_ptr<IBuff>& b) { return b.get() == buff; });
    if (it == _buffs.end())
        return;
    // Read now, because the buff may already be destroyed when its effect is released by this id.
    const int id = (*it)->Data().ID;
    (*it)->OnRemove();
    // OnRemove may have changed the list (a stat change heals, say); find the buff again.
    it = std::find_if(_buffs.begin(), _buffs.end(),
                      [buff](const std::unique_ptr<IBuff>& b) { return b.get() == buff; });
    if (it != _buffs.end())
        _buffs.erase(it);
    ReflectStatus();
    ReleaseFx(id);
}

// Takes the entry off with all its stacks, however many AddBuff calls built it up.
void BuffContainer::RemoveBuff(int buffId) {
    if (IBuff* buff = FindBuff(buffId))
        RemoveBuff(buff);
}

void BuffContainer::RemoveBuff(const std::vector<int>& buffIds) {
    for (int id : buffIds)
        RemoveBuff(id);
}

IBuff* BuffContainer::FindBuff(int buffId) const {
    for (const auto& buff : _buffs) {
        if (buff->Data().ID == buffId)
            return buff.get();
    }
    return nullptr;
}

bool BuffContainer::HasBuff(int buffId) const {
    return FindBuff(buffId) != nullptr;
}

void BuffContainer::AddLifeTime(float dt) {
    for (std::size_t i = _buffs.size(); i-- > 0;) {
        if (i >= _buffs.size())
            continue;  // an earlier removal shortened the list
        IBuff* buff = _buffs[i].get();
        if (buff->AddLifeTime(dt))
            RemoveBuff(buff);
    }
}

void BuffContainer::Clear() {
    // The last element is looked up again on each pass, so a removal that drops further buffs does
    // no harm.
    while (!_buffs.empty())
        RemoveBuff(_buffs.back().get());
}

void BuffContainer::SetupForNextStage() {
    for (std::size_t i = _buffs.size(); i-- > 0;) {
        if (i < _buffs.size() && _buffs[i]->Data().Reset)
            RemoveBuff(_buffs[i].get());
    }
}

void BuffContainer::ReflectStatus() {
    if (CharacterBase* owner = _owner.Get()) {
        if (auto* status = owner->Status())
            status->ReflectBuffs(_buffs);
    }
}

void BuffContainer::ReleaseFx(int buffId) {
    auto it = _fxs.find(buffId);
    if (it == _fxs.end())
        return;
    if (auto* object = it->second.Get())
        Common::AddressableUtil::Release(object);
    _fxs.erase(it);
}

}  // namespace Quillmoor::Skill

/*
 * Tracks which units stand inside a circular trigger and lends them buffs and skills while they
 * are listed. Trigger enter lists a unit; trigger exit or the unit's death goes through Unlist,
 * which takes the gifts back from a living unit. The target list, the death connections and the
 * counter describe the same units and have to change together. Initialize must run first, since
 * the capacity starts at 0 and admits nobody.
 */
#include "battle/buff/AuraBase.h"

#include <algorithm>

#include "battle/buff/BuffContainer.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/SkillContainer.h"
#include "battle/unit/CharacterBase.h"
#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Transform.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::SearchTargetHelper;

constexpr Engine::Color MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

void AuraBase::Initialize(const Tamsel::Zqv::SkillData& skillData,
                          Quillmoor::Character::CharacterTeam ownerTeam) {
    _addBuffs.assign(skillData.AddBuff.begin(), skillData.AddBuff.end());
    _addSkills.assign(skillData.AddSkill.begin(), skillData.AddSkill.end());
    // The fraction is cut off, so 3.9 gives three places, and 0 gives an aura that lists no unit.
    _targetMax = static_cast<int>(skillData.TargetValue);
    _targetCur = 0;
    _targetChars.clear();
    _targetDieConnections.clear();
    if (auto* collider = _collider.Get())
        collider->SetRadius(skillData.HitAreaX);
    if (auto* view = _view.Get()) {
        // The radius is doubled because the sprite is one unit across: HitAreaX 1.5 gives a scale
        // of 3.
        const float across = 2.0f * skillData.HitAreaX;
        view->transform()->SetLocalScale({across, across, 1.0f});
    }
    _detectTeam = SearchTargetHelper::GetCharacterTeam(skillData.TargetType, ownerTeam);
    const Engine::Vector3 at = transform()->Position();
    Quillmoor::Debug::DrawCircle({at.x, at.y}, skillData.HitAreaX, 30, MAGENTA, 3.0f);
}

void AuraBase::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Stale entries go before the capacity check, as they would otherwise still hold places.
    PruneReleased();
    if (_targetCur >= _targetMax)
        return;
    CharacterBase* unit = SearchTargetHelper::FindCharacter(_detectTeam, other.transform());
    if (unit == nullptr || !unit->IsActive() || unit->IsDead() || IsListed(unit))
        return;
    // Listed and counted before the gifts are given, so a death during them already finds the
    // entry to remove.
    _targetChars.emplace_back(unit);
    _targetDieConnections.push_back(
        unit->OnDieActionHandler.Connect([this](CharacterBase* dead) { Unlist(dead); }));
    _targetCur += 1;
    if (auto* skills = unit->Skill())
        skills->AddSkill(_addSkills);
    if (auto* buffs = unit->Buff())
        buffs->AddBuff(_addBuffs);
}

void AuraBase::OnTriggerExit2D(Engine::Collider2D& other) {
    if (_targetCur <= 0)
        return;
    CharacterBase* unit = SearchTargetHelper::FindCharacter(_detectTeam, other.transform());
    if (unit == nullptr || !unit->IsActive() || unit->IsDead() || !IsListed(unit))
        return;
    Unlist(unit);
}

// Disconnects before the release, since the handler holds a bare pointer to this aura and must not
// run for an object already given back.
void AuraBase::DestroyAura(CharacterBase*) {
    _ownerDieConnection.Disconnect();
    Common::AddressableUtil::Release(gameObject());
}

void AuraBase::FollowOwner(CharacterBase* owner) {
    if (owner == nullptr)
        return;
    _ownerDieConnection =
        owner->OnDieActionHandler.Connect([this](CharacterBase* dead) { DestroyAura(dead); });
}

void AuraBase::Unlist(CharacterBase* character) {
    auto it = std::find_if(_targetChars.begin(), _targetChars.end(),
                           [character](const auto& ref) { return ref.Get() == character; });
    if (it == _targetChars.end())
        return;
    // The index is taken before the erase invalidates the iterator; the connection at the same
    // index belongs to this unit.
    const auto index = it - _targetChars.begin();
    _targetChars.erase(it);
    _targetDieConnections.erase(_targetDieConnections.begin() + index);
    _targetCur -= 1;
    // A dying unit keeps what it got: its buffs are cleared by its death anyway.
    if (character->IsDead())
        return;
    if (auto* skills = character->Skill())
        skills->RemoveSkill(_addSkills);
    if (auto* buffs = character->Buff())
        buffs->RemoveBuff(_addBuffs);
}

bool AuraBase::IsListed(const CharacterBase* character) const {
    return std::any_of(_targetChars.begin(), _targetChars.end(),
                       [character](const auto& ref) { return ref.Get() == character; });
}

void AuraBase::PruneReleased() {
    // Runs backwards so that an erase moves only entries already checked: with A, null, B, null it
    // drops index 3, then 1, and the count goes from 4 to 2.
    for (std::size_t i = _targetChars.size(); i-- > 0;) {
        if (_targetChars[i].Get() != nullptr)
            continue;
        // Back in its pool without a death (a teardown, a team change): its place is free.
        _targetChars.erase(_targetChars.begin() + static_cast<std::ptrdiff_t>(i));
        _targetDieConnections.erase(_targetDieConnections.begin() + static_cast<std::ptrdiff_t>(i));
        _targetCur -= 1;
    }
}

}  // namespace Quillmoor::Skill

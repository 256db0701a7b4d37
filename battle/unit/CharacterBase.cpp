#include "battle/unit/CharacterBase.h"

#include "battle/buff/BuffContainer.h"
#include "battle/skill/SkillContainer.h"
#include "battle/ui/HPBarView.h"
#include "battle/unit/CharacterActionEvent.h"
#include "battle/unit/CharacterAnimator.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "core/data/GetData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {

CharacterBase::CharacterBase() = default;

CharacterBase::~CharacterBase() = default;

const Tamsel::Zqv::CharacterData& CharacterBase::Data() const {
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::DefaultRow();
}

int CharacterBase::ID() const {
    return Data().ID;
}

const std::string& CharacterBase::PrefabKey() const {
    return Data().PrefabKey;
}

std::string CharacterBase::PoolKey() const {
    return PrefabKey();
}

CharacterTeam CharacterBase::Team() const {
    return _team;
}

CharacterInGameStat* CharacterBase::InGameStat() {
    return _inGameStat.get();
}

CharacterStatus* CharacterBase::Status() {
    return _status.get();
}

Quillmoor::Skill::SkillContainer* CharacterBase::Skill() {
    return _skill.get();
}

Quillmoor::Skill::BuffContainer* CharacterBase::Buff() {
    return _buff.get();
}

IHaveSkillBuff* CharacterBase::SkillBuff() {
    return this;
}

CharacterAnimator* CharacterBase::Animator() const {
    return _characterAnimator.get();
}

Character::SpriteRendererGroup* CharacterBase::SpriteRendererGroup() const {
    return _spriteRendererGroup.Get();
}

Engine::Vector3 CharacterBase::DamageCreatePos() const {
    return {};
}

float CharacterBase::MoveSpeed() const {
    return 0;
}

bool CharacterBase::IsCanAction() const {
    return false;
}

bool CharacterBase::IsActive() const {
    return _isActive;
}

void CharacterBase::SetIsActive(bool active) {
    _isActive = active;
}

bool CharacterBase::IsDead() const {
    return _isDead;
}

CharacterBase* CharacterBase::CurrentInteract() const {
    return _currentInteract.Get();
}

void CharacterBase::SetCurrentInteract(CharacterBase* unit) {
    _currentInteract =
        unit == this ? Engine::Ref<CharacterBase>::Wired(unit) : Engine::Ref<CharacterBase>(unit);
}

CharacterState CharacterBase::CurrentState() const {
    return _characterState;
}

void CharacterBase::Initialize(int, CharacterTeam) {}

void CharacterBase::SetTeam(CharacterTeam) {}

void CharacterBase::SetupHPBarByTeam(CharacterTeam) {}

void CharacterBase::PushAction(CharacterState, std::function<void()>, bool, bool, bool) {}

void CharacterBase::RemoveAction(CharacterState) {}

void CharacterBase::ClearActions() {}

std::vector<Quillmoor::Skill::ISkill*> CharacterBase::ExecuteSkills(Tamsel::Zqv::ActiveType) {
    return {};
}

std::vector<Quillmoor::Skill::ISkill*> CharacterBase::ExecuteSkillsInternal(
    Tamsel::Zqv::ActiveType, const std::vector<Quillmoor::Skill::ISkill*>&) {
    return {};
}

void CharacterBase::DefaultDie() {}

System::SFX CharacterBase::GetRandomHitSFX() const {
    return {};
}

void CharacterBase::Awake() {}

void CharacterBase::OnDestroy() {}

Engine::Animator* CharacterBase::EngineAnimator() const {
    return _animator.Get();
}

InGame::HPBarView* CharacterBase::HPBar() const {
    return _hpBarView.Get();
}

Engine::SpriteRenderer* CharacterBase::TombStone() const {
    return _tombStone.Get();
}

}  // namespace Quillmoor::Character

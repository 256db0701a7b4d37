/*
 * Runs a breakable obstacle from set-up through hits to its return to the pool. It keeps HP in its
 * own field, which set-up fills from the data row and hits lower. While it stands, its modifier
 * takes part in navigation builds; when a hit brings HP to 0, the modifier is taken out, a mesh
 * rebuild is started and the default death follows.
 */
#include "battle/unit/kinds/ObjectBase.h"

#include <algorithm>

#include "battle/field/InGameCharacterManager.h"
#include "battle/pool/BattlePools.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/ui/HPBarView.h"
#include "battle/unit/CharacterAnimator.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "core/data/GetData.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "engine/nav/NavMeshModifier2D.h"

namespace Quillmoor::Character {

ObjectBase::ObjectBase() = default;

CharacterInGameStat* ObjectBase::InGameStat() {
    // The qualified name matters: a plain call would pick this override and recurse without end.
    // The same goes for the three members below.
    return CharacterBase::InGameStat();
}

IHaveSkillBuff* ObjectBase::SkillBuff() {
    return CharacterBase::SkillBuff();
}

CharacterTeam ObjectBase::Team() const {
    return CharacterBase::Team();
}

bool ObjectBase::IsActive() const {
    return CharacterBase::IsActive();
}

void ObjectBase::Initialize(int id, CharacterTeam team) {
    // A pooled obstacle answers to nobody of its last spawn (a field's alert, say).
    _onHitCallback.DisconnectAll();
    CharacterBase::Initialize(id, team);
    if (Engine::NavMeshModifier2D* modifier = _modifier.Get())
        modifier->SetIgnoreFromBuild(false);
    // The row's own value, without percents.
    _hpCur = Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(id).HPMax;
}

bool ObjectBase::IsDead() const {
    return _hpCur <= 0;
}

Engine::Transform* ObjectBase::Transform() {
    return transform();
}

float ObjectBase::HPCur() const {
    return _hpCur;
}

void ObjectBase::SetHPCur(float hp) {
    // A bare write: no limits, no bar refresh and no death follow from it.
    _hpCur = hp;
}

Engine::Signal<>& ObjectBase::OnHitCallback() {
    return _onHitCallback;
}

void ObjectBase::Hit(IAttacker* attacker, float damage) {
    if (_hpCur <= 0)
        return;
    if (CharacterStatus* status = Status(); status != nullptr && status->IsInvincible.Value())
        return;
    // Hit skills run before the damage test, so a hit of 0 sets them off as well but makes no
    // sound, text or flash.
    ExecuteSkills(Tamsel::Zqv::ActiveType::Hit);
    if (damage <= 0)
        return;
    if (auto* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Unit_Hit1);
    const float g = Team() == CharacterTeam::Enemy ? 1.0f : 0.0f;
    InGame::InGameCharacterManager::Instance().CreateDamageText(this, damage, {1.0f, g, g, 1.0f});
    // A hit of 50 on 30 HP leaves 0, while the damage text above is given the full 50.
    _hpCur = std::max(_hpCur - damage, 0.0f);
    if (InGame::HPBarView* bar = HPBar()) {
        const CharacterInGameStat* stat = InGameStat();
        bar->Refresh(stat != nullptr ? stat->HPMax() : Data().HPMax, _hpCur);
    }
    if (Character::SpriteRendererGroup* sprites = SpriteRendererGroup())
        sprites->PlayHitEffect();
    if (CharacterAnimator* animator = Animator())
        animator->ChangeAnimationState(CharacterState::Hit);
    // Listeners are told after the HP has dropped and before the death, so they find the unit
    // still in place with its new HP.
    _onHitCallback.Raise();
    if (_hpCur <= 0)
        Die(attacker);
}

void ObjectBase::Die(IAttacker*) {
    // Taken out before the rebuild starts; otherwise the new mesh would still have the hole.
    if (Engine::NavMeshModifier2D* modifier = _modifier.Get())
        modifier->SetIgnoreFromBuild(true);
    auto& stage = InGame::InGameStageManager::Instance();
    // The rebuild runs in the battle's scope, not one of the obstacle's, so it does not hang on
    // the obstacle that is about to be released.
    stage.BattleScope().Run(stage.BindNavMeshSurfaceAsync());
    DefaultDie();
}

void ObjectBase::Release() {
    if (CharacterAnimator* animator = Animator())
        animator->Clear();
    Pool::ObjectPool::Release(this);
}

}  // namespace Quillmoor::Character

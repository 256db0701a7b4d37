// A destructible obstacle: hittable with HP of its own (the row's HPMax, without percents),
// takes no buffs or skills, and blocks the navigation mesh through its modifier until it
// breaks; then the stage rebuilds the mesh and moving units re-path.
#pragma once
#include "battle/unit/CharacterBase.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Engine {
class Collider2D;
class NavMeshModifier2D;
}  // namespace Engine

namespace Quillmoor::Character {

class ObjectBase final : public CharacterBase, public IHittable, public IPool {
public:
    ObjectBase();

    // The role members shared with CharacterBase.
    CharacterInGameStat* InGameStat() override;
    IHaveSkillBuff* SkillBuff() override;
    CharacterTeam Team() const override;
    bool IsActive() const override;

    /// The unit's set-up; the modifier joins navigation builds; HP = the row's HPMax.
    void Initialize(int id, CharacterTeam team) override;
    /// HP is 0 or less.
    bool IsDead() const override;
    bool IsCanGetSkillBuff() const override { return false; }
    Engine::Transform* Transform() override;
    float HPCur() const override;
    void SetHPCur(float hp) override;
    Engine::Signal<>& OnHitCallback() override;
    /// The fighting unit's hit sequence on its own HP; it never records being attacked.
    void Hit(IAttacker* attacker, float damage) override;
    /// The modifier leaves navigation builds, the stage rebuilds the mesh (not awaited), then
    /// DefaultDie.
    void Die(IAttacker* attacker) override;
    /// Ends the animator wrapper's subscription and goes back to the obstacle pool.
    void Release() override;

private:
    friend struct UnitTemplates;

    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Ref<Engine::NavMeshModifier2D> _modifier;
    float _hpCur = 0;
    Engine::Signal<> _onHitCallback;
};

}  // namespace Quillmoor::Character

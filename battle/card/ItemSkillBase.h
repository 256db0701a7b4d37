// The object through which a card is played: made from the card's template when its drag
// begins, active while it is aimed, executed once when it is released (the cost paid, then
// ceil(SkillScriptValue) casts in the same frame; none for 0 or less), and released when the
// drag ends. The concrete item skills fill three hooks: the per-frame refresh, where the
// indicator goes for an aim point, and one cast.
//
// A cast may go on after the object is released (a blizzard's later ticks, a meteor series):
// it works from a CastContext taken at the cast, never from the object.
#pragma once
#include <vector>

#include "battle/skill/IItemSkill.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/data/rows/SkillData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Quillmoor::InGame {

class IndicatorDetector;
struct CardTemplates;

/// What a cast needs, copied when it starts: the card's rows (table rows live for the whole
/// run) and its damage.
struct CastContext {
    const Tamsel::Zqv::ItemSkillData* itemSkillData = nullptr;
    const Tamsel::Zqv::SkillData* skillData = nullptr;
    float damage = 0;
};

class ItemSkillBase : public Engine::Component, public IItemSkill {
public:
    using IHittable = Quillmoor::Character::IHittable;

    /// Once per object: the indicator bars' offsets from the camera centre (0.875 and -0.625 x
    /// the current wave's camera size); the card row; the skill row (a Skill card's owned level
    /// row's first skill, else ActiveSkillId); the detector and its target type.
    void Initialize(int itemSkillDataId) override;
    /// Cost -= NeedMp, the row's sound, then the casts.
    void Execute(Engine::Vector2 screenPosition) override;
    /// One cast at the aim's screen position.
    virtual void ExecuteInternal(Engine::Vector2 screenPosition) = 0;
    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override = 0;
    void SetActive(bool active) override;
    void Clear() override;

    /// The card's damage: the skill value of the skill row applied to SkillBaseDamage and
    /// SkillValue[0].
    float Damage() const;
    /// The context of a cast starting now.
    CastContext TakeCastContext() const;
    /// Nothing for a unit at 0 HP or less; Hit with no attacker and the damage; then, if it
    /// still lives, the skill row's buffs and skills.
    static void HitSkill(const CastContext& cast, IHittable* unit);
    void HitSkill(IHittable* unit);

protected:
    ItemSkillBase() = default;

    /// The per-frame refresh; most item skills follow the camera.
    void Update() override {}
    void SetupIndicatorData();
    IndicatorDetector* Detector() const;
    /// The detector's object, or null.
    Engine::GameObject* DetectorObject() const;
    /// The object stands at the camera position, so its indicator stays fixed on the screen.
    void FollowCamera();
    /// The detector's list as hittable units, in order of entry (units gone or not hittable
    /// left out).
    std::vector<Engine::Ref<IHittable>> DetectedHittables() const;

    Engine::Vector2 _upIndicatorPos;
    Engine::Vector2 _downIndicatorPos;
    bool _isDoneSetupIndicator = false;
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    const Tamsel::Zqv::SkillData* _skillData = nullptr;

private:
    friend struct CardTemplates;

    Engine::Ref<IndicatorDetector> _indicatorDetector;
};

}  // namespace Quillmoor::InGame

// A unit's seven battle stats for one spawn. Each has a base value from the unit's row, a
// percent multiplier (1 = 100 %) that buffs, growth and wave scaling change, and a final value
// from the stat formulas. Setting a percent recomputes the final value and raises that stat's
// event with the new percent (not the final value), even when the percent did not change.
//
//   stat.SetHPMaxPercent(stat.HPMaxPercent() + wave.HpInc);   // raises OnHPMaxChanged
#pragma once
#include <string>

#include "core/data/rows/CharacterData.h"
#include "engine/Signal.h"

namespace Quillmoor::Character {

class CharacterInGameStat {
public:
    /// Base values from the row, every percent set to 1 through its setter, then the owned
    /// character's growth percents added (nothing for a character the player does not own).
    explicit CharacterInGameStat(const Tamsel::Zqv::CharacterData& data);
    CharacterInGameStat(const CharacterInGameStat&) = delete;
    CharacterInGameStat& operator=(const CharacterInGameStat&) = delete;

    float Atk() const { return _atk; }
    float HPMax() const { return _hpMax; }
    /// Attacks per second.
    float AtkSpeed() const { return _atkSpeed; }
    /// World units.
    float BaseAttackRange() const { return _baseAttackRange; }
    /// World units per second, before the game speed.
    float MoveSpeed() const { return _moveSpeed; }
    float CriRate() const { return _criRate; }
    float CriDamage() const { return _criDamage; }

    float AtkPercent() const { return _atkPercent; }
    float HPMaxPercent() const { return _hpMaxPercent; }
    float AtkSpeedPercent() const { return _atkSpeedPercent; }
    float BaseAttackRangePercent() const { return _baseAttackRangePercent; }
    float MoveSpeedPercent() const { return _moveSpeedPercent; }
    float CriRatePercent() const { return _criRatePercent; }
    float CriDamagePercent() const { return _criDamagePercent; }

    void SetAtkPercent(float percent);
    void SetHPMaxPercent(float percent);
    void SetAtkSpeedPercent(float percent);
    void SetBaseAttackRangePercent(float percent);
    void SetMoveSpeedPercent(float percent);
    void SetCriRatePercent(float percent);
    void SetCriDamagePercent(float percent);

    // Raised with the new percent.
    Engine::Signal<float> OnAtkChanged;
    Engine::Signal<float> OnHPMaxChanged;
    Engine::Signal<float> OnAtkSpeedChanged;
    Engine::Signal<float> OnBaseAttackRangeChanged;
    Engine::Signal<float> OnMoveSpeedChanged;
    Engine::Signal<float> OnCriRateChanged;
    Engine::Signal<float> OnCriDamageChanged;

    /// "Stats\nATK: ..." with the final values; diagnostics only.
    std::string ToString() const;

private:
    float _basicAtk = 0;
    float _basicHpMax = 0;
    float _basicAtkSpeed = 0;
    float _basicBaseAttackRange = 0;
    float _basicMoveSpeed = 0;
    float _basicCriRate = 0;
    float _basicCriDamage = 0;

    float _atkPercent = 0;
    float _hpMaxPercent = 0;
    float _atkSpeedPercent = 0;
    float _baseAttackRangePercent = 0;
    float _moveSpeedPercent = 0;
    float _criRatePercent = 0;
    float _criDamagePercent = 0;

    float _atk = 0;
    float _hpMax = 0;
    float _atkSpeed = 0;
    float _baseAttackRange = 0;
    float _moveSpeed = 0;
    float _criRate = 0;
    float _criDamage = 0;
};

}  // namespace Quillmoor::Character

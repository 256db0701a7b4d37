// The per-battle skill service: the prototype skill of each SkillScript and buff of each
// BuffValueType, cloned per use; the battle's copy of the equipped deck (passive cards swap
// entries); the card objects; cost regeneration and fever time. One instance per process, set
// up by Initialize at each battle.
//
// Clocks: cost regenerates per second of game time (AddCost gets the combat step's dt); fever
// lasts seconds of engine time and belongs to the battle scope, so it never reaches the next
// battle. A fever during a fever extends its one end time (regeneration stays x3).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/skill/IItemSkill.h"
#include "battle/skill/ISkill.h"
#include "core/data/SheetEnums.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "integration/common/Singleton.h"

namespace Quillmoor::Skill {
class BuffBase;
class IBuff;
class SkillBase;
}  // namespace Quillmoor::Skill

namespace Quillmoor::InGame {

class InGameSkillManager final : public Tamsel::Network::Singleton<InGameSkillManager> {
public:
    /// Regeneration multiplier during fever.
    static constexpr float FEVER_MULTIPLY = 3.0f;

    ~InGameSkillManager() override;

    /// Deck copied from the save data, regeneration "Cost_Regeneration_Speed" (cost per second
    /// of game time), no fever.
    void Initialize();
    const std::vector<int>& EquipDeckIds() const { return _equipDeckIds; }
    /// The deck's non-zero ids, in deck order.
    std::vector<int> GetValidItemSkillIds() const;
    /// The first entry equal to `oldId` becomes `newId`; none: nothing.
    void ChangeDeckId(int oldId, int newId);
    /// A clone of the prototype for the row's SkillScript; null for a script without one.
    std::unique_ptr<Quillmoor::Skill::ISkill> GetSkill(int skillId) const;
    /// A clone of the prototype for the row's BuffValueType; null (with a log line) for a type
    /// without one.
    std::unique_ptr<Quillmoor::Skill::IBuff> GetBuff(int buffId) const;
    /// The card's object from the template named by its skill row's SkillFxKey, under
    /// `parent` at (x, y, 0), initialised; null with a log line when the key makes nothing.
    IItemSkill* CreateItemSkill(int itemSkillId, Engine::Transform* parent,
                                Engine::Vector2 position);
    /// CostInc += regeneration x `dt` (seconds of game time), x3 during fever.
    void AddCost(float dt);
    /// Fever for `duration` seconds of engine time from now (or to the later end), shown on
    /// the cost gauge.
    void AddFeverTime(float duration);
    /// Does nothing: the next battle's Initialize sets everything.
    void Clear() {}

    bool IsFeverTime() const;

private:
    friend class Tamsel::Network::Singleton<InGameSkillManager>;
    /// Fills the prototype tables.
    InGameSkillManager();

    static constexpr double NO_FEVER = -1;

    std::vector<int> _equipDeckIds;
    /// Cost per second of game time.
    float _costAddSpeed = 0;
    float _costMultiply = FEVER_MULTIPLY;
    /// Engine time at which the running fever ends (it still counts in that frame, so a fever
    /// of 0 seconds lasts its own frame); negative without one.
    double _feverEndTime = NO_FEVER;
    std::map<Tamsel::Zqv::SkillScript, std::unique_ptr<Quillmoor::Skill::SkillBase>> _skills;
    std::map<Tamsel::Zqv::BuffValueType, std::unique_ptr<Quillmoor::Skill::BuffBase>> _buff;
};

}  // namespace Quillmoor::InGame

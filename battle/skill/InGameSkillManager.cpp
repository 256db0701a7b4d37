/*
 * Holds the battle's deck, card cost regeneration and fever state, and makes skills, buffs and
 * card objects from data rows. Skills and buffs are cloned from prototypes built once in the
 * constructor, while card objects are instantiated from the asset key of the card's active skill.
 * Initialize must run before AddCost, since it loads the regeneration speed and clears the fever.
 * AddFeverTime moves an end time that AddCost checks through IsFeverTime on each call.
 */
#include "battle/skill/InGameSkillManager.h"

#include <algorithm>
#include <string>

#include "battle/buff/BuffBase.h"
#include "battle/buff/buffs/Buff_Atk.h"
#include "battle/buff/buffs/Buff_AtkSpeed.h"
#include "battle/buff/buffs/Buff_HPRecovery.h"
#include "battle/buff/buffs/Buff_MaxHP.h"
#include "battle/buff/buffs/Buff_MoveSpeed.h"
#include "battle/buff/buffs/Buff_None.h"
#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/scripts/Skill_AddBuff.h"
#include "battle/skill/scripts/Skill_AddFeverTime.h"
#include "battle/skill/scripts/Skill_CreateProjectile.h"
#include "battle/skill/scripts/Skill_CreateSelfAura.h"
#include "battle/skill/scripts/Skill_DirectAttack.h"
#include "battle/skill/scripts/Skill_EscapeCharacter.h"
#include "battle/skill/scripts/Skill_SummonCharacter.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "core/data/GetData.h"
#include "core/data/rows/CommonData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/util/AddressableUtil.h"
#include "engine/Time.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::BuffValueType;
using Tamsel::Zqv::SkillScript;

}  // namespace

// One prototype per enum value, used only as a source for Clone. A new script or buff value type
// needs an entry here, or GetSkill or GetBuff returns null for its rows.
InGameSkillManager::InGameSkillManager() {
    using namespace Quillmoor::Skill;
    _skills.emplace(SkillScript::DirectAttack, std::make_unique<Skill_DirectAttack>());
    _skills.emplace(SkillScript::CreateProjectTile, std::make_unique<Skill_CreateProjectile>());
    _skills.emplace(SkillScript::AddBuff, std::make_unique<Skill_AddBuff>());
    _skills.emplace(SkillScript::SummonCharacter, std::make_unique<Skill_SummonCharacter>());
    _skills.emplace(SkillScript::CreateSelfAura, std::make_unique<Skill_CreateSelfAura>());
    _skills.emplace(SkillScript::AddFeverTime, std::make_unique<Skill_AddFeverTime>());
    _skills.emplace(SkillScript::EscapeCharacter, std::make_unique<Skill_EscapeCharacter>());

    _buff.emplace(BuffValueType::None, std::make_unique<Buff_None>());
    _buff.emplace(BuffValueType::Atk, std::make_unique<Buff_Atk>());
    _buff.emplace(BuffValueType::AtkSpeed, std::make_unique<Buff_AtkSpeed>());
    _buff.emplace(BuffValueType::HPRecovery, std::make_unique<Buff_HPRecovery>());
    _buff.emplace(BuffValueType::MaxHP, std::make_unique<Buff_MaxHP>());
    _buff.emplace(BuffValueType::MoveSpeed, std::make_unique<Buff_MoveSpeed>());
}

InGameSkillManager::~InGameSkillManager() = default;

void InGameSkillManager::Initialize() {
    // Cleared first, so without a save or a stored deck the list is empty rather than left over
    // from the previous battle.
    _equipDeckIds.clear();
    if (auto* save = System::ManagerHub::Save()) {
        if (const auto& deck = save->EquipDeckIds().Value())
            _equipDeckIds.assign(deck->begin(), deck->end());
    }
    _costAddSpeed = GetData<Tamsel::Zqv::CommonData>::Find("Cost_Regeneration_Speed").Float;
    _costMultiply = FEVER_MULTIPLY;
    _feverEndTime = NO_FEVER;
}

// An id of 0 is skipped and the order of the rest is kept: {5, 0, 7} gives {5, 7}. The stored list
// keeps its zeros.
std::vector<int> InGameSkillManager::GetValidItemSkillIds() const {
    std::vector<int> ids;
    std::copy_if(_equipDeckIds.begin(), _equipDeckIds.end(), std::back_inserter(ids),
                 [](int id) { return id != 0; });
    return ids;
}

// Replaces the first match in place, so the other positions do not shift; an unknown oldId changes
// nothing. With {5, 0, 0}, changing 0 to 9 gives {5, 9, 0}. Only this copy of the deck changes,
// not the save.
void InGameSkillManager::ChangeDeckId(int oldId, int newId) {
    auto it = std::find(_equipDeckIds.begin(), _equipDeckIds.end(), oldId);
    if (it != _equipDeckIds.end())
        *it = newId;
}

// The caller owns the clone and still has to give it its row and owner through SetData. A script
// without a prototype gives null with no log line, unlike GetBuff.
std::unique_ptr<Quillmoor::Skill::ISkill> InGameSkillManager::GetSkill(int skillId) const {
    const auto& row = GetData<Tamsel::Zqv::SkillData>::Find(skillId);
    auto it = _skills.find(row.SkillScript);
    if (it == _skills.end())
        return nullptr;
    return it->second->Clone();
}

std::unique_ptr<Quillmoor::Skill::IBuff> InGameSkillManager::GetBuff(int buffId) const {
    const auto& row = GetData<Tamsel::Zqv::BuffData>::Find(buffId);
    auto it = _buff.find(row.BuffValueType);
    if (it == _buff.end()) {
        const auto name =
            DescribeEnum(row.BuffValueType).NameOf(static_cast<std::int32_t>(row.BuffValueType));
        Quillmoor::Debug::LogWarning(
            "Buff '" + std::to_string(buffId) + "' has no buff for BuffValueType " +
            (name.empty() ? std::to_string(static_cast<int>(row.BuffValueType))
                          : std::string(name)) +
            "; it is skipped");
        return nullptr;
    }
    return it->second->Clone();
}

// Goes from card row to skill row to that skill's SkillFxKey, which names the template to
// instantiate. Both failures are logged and give null, so callers must check the result.
IItemSkill* InGameSkillManager::CreateItemSkill(int itemSkillId, Engine::Transform* parent,
                                                Engine::Vector2 position) {
    const auto& card = GetData<Tamsel::Zqv::ItemSkillData>::Find(itemSkillId);
    const auto& skill = GetData<Tamsel::Zqv::SkillData>::Find(card.ActiveSkillId);
    auto* object = Common::AddressableUtil::Instantiate<Engine::GameObject>(
        skill.SkillFxKey, parent, Engine::Vector3{position.x, position.y, 0.0f}, 0.0f);
    if (object == nullptr) {
        Quillmoor::Debug::LogError("Card '" + std::to_string(itemSkillId) + "': '" +
                                   skill.SkillFxKey + "' makes no card object");
        return nullptr;
    }
    auto* itemSkill = object->GetComponent<IItemSkill>();
    if (itemSkill == nullptr) {
        Quillmoor::Debug::LogError("Card '" + std::to_string(itemSkillId) + "': '" +
                                   skill.SkillFxKey + "' is no card object; it is released");
        // The object already exists at this point, so it is released before returning; otherwise
        // it would stay in the scene with nobody holding it.
        Common::AddressableUtil::Release(object);
        return nullptr;
    }
    itemSkill->Initialize(itemSkillId);
    return itemSkill;
}

// Adds speed x dt to the stage's cost value, with no upper limit applied here. At speed 0.5 and dt
// 0.1 that is 0.05, or 0.15 during a fever with multiplier 3.
void InGameSkillManager::AddCost(float dt) {
    auto& costInc = InGameStageManager::Instance().CostInc();
    const float speed = IsFeverTime() ? _costAddSpeed * _costMultiply : _costAddSpeed;
    costInc.SetValue(costInc.Value() + speed * dt);
}

void InGameSkillManager::AddFeverTime(float duration) {
    // The display is optional: if any link of this chain is null, the fever below still takes
    // effect.
    if (auto* starter = InGameStarter::Instance()) {
        if (auto* bottom = starter->BottomUI()) {
            if (auto* input = bottom->Skill())
                input->SetupFeverTime(duration);
        }
    }
    // Milliseconds of engine time, truncated; a fever during a fever moves the one end time,
    // so regeneration stays x3 until the later end.
    const int milliseconds = std::max(0, static_cast<int>(duration * 1000.0f));
    // The later end wins and durations do not add up. With a fever ending at 12.0, 5 seconds added
    // at time 10.0 move the end to 15.0, while 1 second leaves it at 12.0. A duration of 1.2345
    // counts as 1.234 seconds.
    _feverEndTime = std::max(_feverEndTime, Engine::Time::ElapsedTime() + milliseconds / 1000.0);
}

// The end moment itself still counts as fever. Nothing resets the end time on expiry; this
// comparison alone ends the fever.
bool InGameSkillManager::IsFeverTime() const {
    return _feverEndTime != NO_FEVER && Engine::Time::ElapsedTime() <= _feverEndTime;
}

}  // namespace Quillmoor::InGame

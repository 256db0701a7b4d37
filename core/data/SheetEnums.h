// The enumerations that sheet table cells use. Tables store a value's number (or its name); the
// numbering is the position in the list, so members are only ever appended.
#pragma once
#include "core/data/EnumInfo.h"

namespace Tamsel::Zqv {

// A value is its position: in GradeType Common is 0, Rare is 2 and Mythic is 5, so inserting or
// reordering would change what numbers already stored in tables mean. The spelling is data too,
// because ReadEnumCell matches name cells against it; renaming a member makes cells with the old
// name fail, though a change of letter case alone does not. Do not assume that None is 0: it is in
// ActiveType, but it is 13 in BuffValueType, 6 in AddAbility and 3 in PassiveTargetType.
// EffectTarget has no members, so only numbers can fill it.
QUILLMOOR_ENUM(CharacterType, Hero, Minions, Summon, Elite, Boss, Object, Invincibility, Skill)
QUILLMOOR_ENUM(GradeType, Common, Uncommon, Rare, Unique, Legendary, Mythic)
QUILLMOOR_ENUM(SkillScript, DirectAttack, CreateProjectTile, SummonCharacter, SummonProjectile,
               CreateSelfAura, PlayerSkill, AddBuff, CreateEnemyAura, AddFeverTime, EscapeCharacter)
QUILLMOOR_ENUM(SkillType, Active, Character, Card, Normal, Buff, Debuff)
QUILLMOOR_ENUM(ActiveType, None, AttackStart, AttackEnd, Passive, Probability, Hit, BattleStart,
               Kill, Death, CoolTime, Summon, BasicAttack)
QUILLMOOR_ENUM(SearchType, None, Nearest, MinCurrentHP, MaxCurrentHP, Random)
QUILLMOOR_ENUM(TargetType, None, Enemy, Hero, Minion, Ally, Self)
QUILLMOOR_ENUM(HitType, None, Single, Rectangle, Circle, Fan, Cross, Range)
QUILLMOOR_ENUM(SkillValueType, None, AtkPerDamage, AtkPerRecovery, HPPerDamage, Resurrection,
               HeroPerDamage, Summon)
QUILLMOOR_ENUM(PassiveCardType, AtkUp, HPMaxUp, AtkSpeedUp, AtkRangeUp, Summon, DropUp,
               SummonCostUp, SkillDamageUp, SkillSizeUp, SkillActiveValueUp, HPRecovery, MaxMpUp,
               AddSkill, AddBuff, ChangeSkill)
QUILLMOOR_ENUM(BuffValueType, Atk, MaxHP, HPRecovery, AtkSpeed, MoveSpeed, CriRate, CriDamage,
               FrieSkillDamage, WindSkillDamage, WaterSkillDamage, EarthSkillDamage, IceSkillDamage,
               LightningSkillDamage, None)
QUILLMOOR_ENUM(ElementalType, Fire, Wind, Water, Earth, Ice, Lightning)
QUILLMOOR_ENUM(UnlockCondition_1, Common)
QUILLMOOR_ENUM(UnlockCondition_2, UnCommon)
QUILLMOOR_ENUM(UnlockCondition_3, Rare)
QUILLMOOR_ENUM(UnlockCondition_4, Unique)
QUILLMOOR_ENUM(UnlockCondition_5, Legendary)
QUILLMOOR_ENUM(UnlockCondition_6, Mythic)
QUILLMOOR_ENUM(ItemType, Gold, Dia, Hero, Skill, Summoner, Character)
QUILLMOOR_ENUM(EffectTarget)
QUILLMOOR_ENUM(BuffType, Buff, Debuff)
QUILLMOOR_ENUM(ProjectileType, None, Curved, Parabolic, Straight, Returning, Drop)
QUILLMOOR_ENUM(LevelTargetType, Character, Skill)
QUILLMOOR_ENUM(AddAbility, Atk, MaxHP, AtkSpeed, MoveSpeed, CriRate, CriDamage, None, SummonStat)
QUILLMOOR_ENUM(ExecutionType, Dialog, Focusing, Execute)
QUILLMOOR_ENUM(CharacterPosition, None, Left, Right)
QUILLMOOR_ENUM(WaveType, None, Elite, Boss)
QUILLMOOR_ENUM(PassiveTargetType, Hero, Skill, Minion, None)
QUILLMOOR_ENUM(ItemSkillType, Skill, Character)

}  // namespace Tamsel::Zqv

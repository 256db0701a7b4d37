/*
 * Copies the minions among the detector's units, draws some at random and moves each to the other
 * team before hitting it with the skill. The whole cast runs in one call, with a single
 * CastContext for its hits.
 */
#include "battle/card/itemskills/ItemSkill_Charm.h"

#include <vector>

#include "battle/card/IndicatorDetector.h"
#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/value/SkillValueHelper.h"
#include "battle/unit/CharacterBase.h"
#include "core/util/RandomUtil.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Charm::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Bars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                 _upIndicatorPos, _downIndicatorPos, worldPosition);
}

void ItemSkill_Charm::ExecuteInternal(Engine::Vector2) {
    IndicatorDetector* detector = Detector();
    if (detector == nullptr || _skillData == nullptr)
        return;
    // The fraction is dropped: 2.9 gives 2.
    const int count = static_cast<int>(Skill::SkillValueHelper::FirstValue(*_skillData));
    std::vector<Engine::Ref<Character::CharacterBase>> minions;
    for (const auto& entry : detector->DetectedUnits()) {
        Character::CharacterBase* unit = entry.Get();
        if (unit != nullptr && unit->Data().CharacterType == Tamsel::Zqv::CharacterType::Minions)
            minions.push_back(entry);
    }
    const CastContext cast = TakeCastContext();
    // The draw comes before the buff test, so a pick that refuses skill buffs isn't replaced: with
    // a count of 3 and one refusal, two units change sides.
    for (const auto& picked : Common::RandomUtil::GetRandomList(minions, count)) {
        Character::CharacterBase* unit = picked.Get();
        auto* hittable = dynamic_cast<IHittable*>(unit);
        if (hittable == nullptr || !hittable->IsCanGetSkillBuff())
            continue;
        // The new team is the opposite of the unit's team at this moment, and it is set before
        // HitSkill, so the hit meets the unit on its new side.
        InGameCharacterManager::Instance().ChangeTeam(
            unit, Character::SearchTargetHelper::GetOppositeTeam(unit->Team()));
        unit->SetIsActive(true);
        HitSkill(cast, hittable);
    }
}

void ItemSkill_Charm::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame

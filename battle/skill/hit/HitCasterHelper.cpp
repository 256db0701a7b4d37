#include "battle/skill/hit/HitCasterHelper.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/skill/hit/HitCasters.h"
#include "core/system/Debug.h"

namespace Quillmoor::Skill {

namespace {

using Tamsel::Zqv::HitType;

// None and Single are listed without a caster: the target itself is hit.
const std::map<HitType, std::unique_ptr<IHitCaster>>& HitCasters() {
    static const auto casters = [] {
        std::map<HitType, std::unique_ptr<IHitCaster>> table;
        table[HitType::None] = nullptr;
        table[HitType::Single] = nullptr;
        table[HitType::Rectangle] = std::make_unique<HitCaster_Rectangle>();
        table[HitType::Circle] = std::make_unique<HitCaster_Circle>();
        return table;
    }();
    return casters;
}

}  // namespace

const IHitCaster* HitCasterHelper::GetHitCaster(HitType hitType) {
    const auto& casters = HitCasters();
    auto it = casters.find(hitType);
    if (it != casters.end())
        return it->second.get();
    // Fan, Cross and Range have no area of their own yet: such a row hits its target.
    static std::set<HitType> logged;
    if (logged.insert(hitType).second) {
        const std::string name(DescribeEnum(hitType).NameOf(static_cast<std::int32_t>(hitType)));
        Debug::LogWarning("HitType " +
                          (name.empty() ? std::to_string(static_cast<int>(hitType)) : name) +
                          " has no hit caster; the target itself is hit");
    }
    return nullptr;
}

HitAreaData HitCasterHelper::CreateHitArea(const Tamsel::Zqv::SkillData& data) {
    return HitAreaData{data.HitAreaX, data.HitAreaY, 0.0f, 0.0f};
}

}  // namespace Quillmoor::Skill

/*
 * Maps a type to one of two shared objects without state and falls back to None's, so callers can
 * chain on the result without a null check.
 */
#include "battle/skill/value/SkillValueHelper.h"

#include <array>
#include <cstdint>
#include <string>

#include "battle/skill/value/SkillValues.h"
#include "core/system/Debug.h"

namespace Quillmoor::Skill {

namespace {

using Tamsel::Zqv::SkillValueType;

const SkillValueBase NONE_VALUE;
const AtkPerDamage ATK_PER_DAMAGE;

// Null marks a type without an entry; GetSkillValue turns it into None's and logs it.
const ISkillValue* Entry(SkillValueType type) {
    switch (type) {
        case SkillValueType::None:
            return &NONE_VALUE;
        case SkillValueType::AtkPerDamage:
            return &ATK_PER_DAMAGE;
        default:
            return nullptr;
    }
}

}  // namespace

const ISkillValue* SkillValueHelper::GetSkillValue(SkillValueType type) {
    if (const ISkillValue* value = Entry(type))
        return value;
    // Rows of such a type still deal None's damage; one line per type is enough to find them.
    static std::array<bool, 64> logged{};
    // As an unsigned number a negative type becomes very large and fails the size check instead of
    // indexing before the array. Types without a slot are not remembered and log on each call.
    const auto index = static_cast<std::uint32_t>(type);
    if (index >= logged.size() || !logged[index]) {
        if (index < logged.size())
            logged[index] = true;
        // A value the enum has no name for is logged as its number.
        const auto name = DescribeEnum(type).NameOf(static_cast<std::int32_t>(type));
        Quillmoor::Debug::LogWarning("SkillValueType " +
                                     (name.empty() ? std::to_string(index) : std::string(name)) +
                                     " has no skill value; it counts as None");
    }
    return &NONE_VALUE;
}

float SkillValueHelper::FirstValue(const Tamsel::Zqv::SkillData& data) {
    return data.SkillValue.empty() ? 0.0f : data.SkillValue.front();
}

}  // namespace Quillmoor::Skill

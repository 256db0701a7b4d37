/*
 * Converts the sound enumerations to text by using the numeric value as an index into a name
 * table. The results serve as asset keys and mixer group names, so the spelling in the tables
 * matters.
 */
#include "core/sound/SoundType.h"

#include <array>
#include <string>
#include <string_view>

namespace Quillmoor::System {

namespace {

constexpr std::array<std::string_view, 2> SOUND_TYPE_NAMES = {"BGM", "SFX"};
constexpr std::array<std::string_view, 2> BGM_NAMES = {"BGM_InGame", "BGM_OutGame"};
// Entries must stand in the order of the SFX enumerators: a name inserted in one place only would
// shift every later effect to another clip.
constexpr std::array<std::string_view, 23> SFX_NAMES = {
    "SFX_Unit_Dead",         "SFX_InGame_hit_1",
    "SFX_InGame_hit_2",      "SFX_InGame_hit_3",
    "SFX_Boss_Start",        "SFX_InGame_Defeat",
    "SFX_InGame_Win",        "SFX_Unit_Hit1",
    "SFX_Skill_Explosion1",  "SFX_Tutorial_Hero",
    "SFX_Tutorial_Minion_1", "SFX_Tutorial_Minion_2",
    "SFX_Tutorial_Minion_3", "SFX_ItmeSkill_Adrenaline",
    "SFX_ItmeSkill_Summon",  "SFX_Button_Big",
    "SFX_Button_Medium",     "SFX_Button_Small",
    "SFX_Gacha_Summon",      "SFX_OutGame_Fail",
    "SFX_OutGame_LevelUp",   "SFX_Popup_Close",
    "SFX_Popup_Open",
};

// For SFX, 22 gives "SFX_Popup_Open", while 23 is past the table and gives "23".
template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

}  // namespace

std::string SoundTypeName(SoundType type) {
    // CNT has no table entry and would otherwise come out as "2".
    if (type == SoundType::CNT)
        return "CNT";
    return NameOf(SOUND_TYPE_NAMES, static_cast<int>(type));
}

std::string BGMName(BGM bgm) {
    return NameOf(BGM_NAMES, static_cast<int>(bgm));
}

std::string SFXName(SFX sfx) {
    return NameOf(SFX_NAMES, static_cast<int>(sfx));
}

}  // namespace Quillmoor::System

// What the sound manager plays: the two playable kinds, and the keys of the music and effect
// clips. A member's name is the asset key of its clip.
#pragma once
#include <string>

namespace Quillmoor::System {

enum class SoundType { BGM = 0, SFX = 1, CNT = 2 };

enum class BGM { BGM_InGame = 0, BGM_OutGame = 1 };

enum class SFX {
    SFX_Unit_Dead,
    SFX_InGame_hit_1,
    SFX_InGame_hit_2,
    SFX_InGame_hit_3,
    SFX_Boss_Start,
    SFX_InGame_Defeat,
    SFX_InGame_Win,
    SFX_Unit_Hit1,
    SFX_Skill_Explosion1,
    SFX_Tutorial_Hero,
    SFX_Tutorial_Minion_1,
    SFX_Tutorial_Minion_2,
    SFX_Tutorial_Minion_3,
    SFX_ItmeSkill_Adrenaline,
    SFX_ItmeSkill_Summon,
    SFX_Button_Big,
    SFX_Button_Medium,
    SFX_Button_Small,
    SFX_Gacha_Summon,
    SFX_OutGame_Fail,
    SFX_OutGame_LevelUp,
    SFX_Popup_Close,
    SFX_Popup_Open,
};

/// The member's name ("BGM", "SFX_Popup_Open"), which is also its clip's asset key; a value
/// outside the enumeration gives its number as text ("23").
std::string SoundTypeName(SoundType type);
std::string BGMName(BGM bgm);
std::string SFXName(SFX sfx);

}  // namespace Quillmoor::System

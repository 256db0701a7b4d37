// The battle HUD's parts, built in code (stand-in shapes and texts until art exists), and the
// pooled damage number's template "UI/InGameDamageBase". The battle screen's template composes
// the HUD from these builders; a unit template adds its HP bar with BuildHPBar.
//
// Sizes are canvas units of the 1080 x 1920 reference screen, world units for the HP bar.
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

class HPBarView;
class HeroInfo;
class InGameCostInfo;
class InGameDefaultSlot;
class InGameStageProgress;
class InGameTopUI;

struct HudTemplates {
    static constexpr const char* DAMAGE_TEXT_KEY = "UI/InGameDamageBase";
    /// The passive-card bar's (and the settings popup's) slot.
    static constexpr const char* DEFAULT_SLOT_KEY = "Slot_Default";

    /// "UI/InGameDamageBase" and "Slot_Default".
    static Engine::Result<void> Register(Engine::Assets& assets);

    /// An HP bar `height` world units above the unit's feet, with its damage point.
    static HPBarView* BuildHPBar(Engine::GameObject& unit, float height);
    /// Gold view and card tooltip across the top of `parent` (the battle screen).
    static InGameTopUI* BuildTopUI(Engine::GameObject& parent);
    /// The hero's HUD: fills, level text, speech bubble. Built switched off: the battle's
    /// delayed start switches it on.
    static HeroInfo* BuildHeroInfo(Engine::GameObject& parent);
    /// The score text, the progress bar and the markers of the stage's elite and boss waves
    /// (5, 10 and 15), at the top of `parent`.
    static InGameStageProgress* BuildStageProgress(Engine::GameObject& parent);
    /// The cost gauge with its animator states, shake and fever mark, 200 x 200 at the centre
    /// of `parent`.
    static InGameCostInfo* BuildCostInfo(Engine::GameObject& parent);
    /// One framed card icon on `root`.
    static InGameDefaultSlot* BuildDefaultSlot(Engine::GameObject& root);
};

}  // namespace Quillmoor::InGame

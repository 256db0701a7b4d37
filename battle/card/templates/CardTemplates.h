// The card hand's parts and the item-skill templates: one "ItemSkill_<Class>" template per
// item-skill class (and "ItemSkill_Create_Character"), each with its indicator's trigger area
// on the Trigger layer (a band, a box, a circle, a column), its bars or dim, and its detector's
// flags; the meteor ("VFX_Meehteor") and water-wave ("VFX_WaterWave") templates.
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

class InGameBottomUI;
class IndicatorDetector;

struct CardTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
    /// The bottom HUD: the hand (slot count from the layout; 3 slots and the preview), its cost
    /// gauge, the stage progress and the passive-card bar.
    static InGameBottomUI* BuildBottomUI(Engine::GameObject& parent);
    /// A round indicator area of `radius` world units under `parent`: a trigger on the Trigger
    /// layer with its detector, listing fallen units only when `detectDead`, and only units of
    /// kind Minions when `onlyMinions`.
    static IndicatorDetector* BuildIndicatorArea(Engine::GameObject& parent, float radius,
                                                 bool detectDead, bool onlyMinions);
};

}  // namespace Quillmoor::InGame

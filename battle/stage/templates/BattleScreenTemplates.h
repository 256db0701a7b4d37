// The battle screen's template "UI/InGameStarter": the HUD (top UI, hero info, bottom UI with
// the card hand, stage progress and passive-card bar) composed from the HUD and card builders,
// and the settings button; and the stage backgrounds "StageBG_*" the stage table names. The
// battle scenes' builders put the screen under their main canvas and give it their two follow
// cameras.
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"
#include "engine/camera/FollowCamera.h"

namespace Quillmoor::InGame {

class InGameStarter;

struct BattleScreenTemplates {
    /// The backgrounds, one per stage of the content, until their art exists.
    static constexpr const char* STAGE_BACKGROUND_KEYS[] = {"StageBG_Moor", "StageBG_Fen",
                                                            "StageBG_Barrow"};
    /// Canvas units of the reference screen.
    static constexpr float BOTTOM_UI_HEIGHT = 560.0f;
    static constexpr float SETTING_BUTTON_SIZE = 120.0f;

    static Engine::Result<void> Register(Engine::Assets& assets);
    /// Instantiates the screen under `mainCanvas` and wires the cameras (the scene builder's
    /// part; the player camera also gets FixXPosition at x 0). Null, logged, when the screen's
    /// template is missing.
    static InGameStarter* BuildBattleScreen(Engine::GameObject& mainCanvas,
                                            Engine::FollowCamera* playerCamera,
                                            Engine::FollowCamera* actionCamera);

private:
    /// The screen's tree, wiring its private parts.
    static void BuildScreen(Engine::GameObject& root);
};

}  // namespace Quillmoor::InGame

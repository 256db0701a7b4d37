// The battle screen's template "UI/InGameStarter": the HUD (top UI, hero info, bottom UI with
// the card hand, stage progress and passive-card bar) composed from the HUD and card builders,
// and the settings button. The battle scenes' builders put it under their main canvas and give
// it their two follow cameras.
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"
#include "engine/camera/FollowCamera.h"

namespace Quillmoor::InGame {

class InGameStarter;

struct BattleScreenTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
    /// Instantiates the screen under `mainCanvas` and wires the cameras (the scene builder's
    /// part; the player camera also gets FixXPosition at x 0).
    static InGameStarter* BuildBattleScreen(Engine::GameObject& mainCanvas,
                                            Engine::FollowCamera* playerCamera,
                                            Engine::FollowCamera* actionCamera);
};

}  // namespace Quillmoor::InGame

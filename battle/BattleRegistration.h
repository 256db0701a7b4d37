// What the composition root calls to give the game the battle: its hub manager, its start-up
// pools, its screens, its templates and the battle screen of the battle scenes.
//
//   if (auto vfx = Quillmoor::InGame::RegisterBattleManagers(); !vfx) return vfx;
//   if (auto pools = Quillmoor::InGame::RegisterBattleStartUpTasks(); !pools) return pools;
//   Quillmoor::InGame::RegisterBattleScreens();
//   if (auto made = Quillmoor::InGame::RegisterBattleTemplates(assets, dataFolder); !made) ...
#pragma once
#include <filesystem>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"
#include "engine/camera/FollowCamera.h"

namespace Quillmoor::InGame {

/// Lists the effects manager in the hub. An error naming it when it was listed already.
Engine::Result<void> RegisterBattleManagers();
/// Lists the six start-up pools. An error naming every pool that was listed already.
Engine::Result<void> RegisterBattleStartUpTasks();
/// Lists the battle's popups in the screen registry.
void RegisterBattleScreens();
/// Registers every battle template: units (from settings/BattleUnitTemplates.json), waves and
/// tile maps (from fields/), projectiles, auras and buff effects, effects, HUD parts, popups,
/// pick-ups, passive cards, cards and the battle screen with the stage backgrounds.
/// `dataFolder` is the game's data folder. The first failure is the error; a data folder
/// without the unit settings file registers no unit, with a warning. Also attaches the
/// navigation phase to the running loop, if any.
Engine::Result<void> RegisterBattleTemplates(Engine::Assets& assets,
                                             const std::filesystem::path& dataFolder);
/// The battle screen under a battle scene's main canvas ("InGameScene", "TutorialScene").
void BuildBattleScreen(Engine::GameObject& mainCanvas, Engine::FollowCamera* playerCamera,
                       Engine::FollowCamera* actionCamera);

}  // namespace Quillmoor::InGame

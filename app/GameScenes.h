// The game's scenes as layouts: the start-up scene with its StartUp object, and the lobby,
// tutorial and battle scenes, each with a main camera and a root canvas holding the main and
// floating canvases; the battle scenes add the two follow cameras, the player's first, and the
// battle screen under the main canvas. The screens inside them come from their own subsystems.
#pragma once
#include <string>

#include "core/system/StartUp.h"

namespace Quillmoor::App {

inline constexpr const char* LOBBY_SCENE = "LobbyScene";
inline constexpr const char* TUTORIAL_SCENE = System::StartUp::TUTORIAL_SCENE_NAME;
inline constexpr const char* IN_GAME_SCENE = "InGameScene";

/// Registers the four scenes; the start-up object goes to `nextSceneName` when the tutorial
/// does not apply.
void RegisterGameScenes(std::string nextSceneName);

}  // namespace Quillmoor::App

// What the composition root gives the game before the first frame: the data folder's tables
// and settings, the managers and start-up tasks, the templates, screens and scenes, and
// stand-ins for the art and sound the game does not ship yet. Then the start-up scene is
// loaded and its StartUp component boots the game.
#pragma once
#include <filesystem>

#include "engine/Result.h"

namespace Quillmoor::App {

/// The game's data folder of this build: "<folder of the executable>/../data". An error
/// names the place looked at.
Engine::Result<std::filesystem::path> FindDataFolder();

/// Registers everything the boot reaches for. Call once, before the loop runs its first
/// frame; a missing or broken part of the data folder, or a manager or start-up task that
/// was refused (listed already), is an error naming it.
Engine::Result<void> SetUpGame(const std::filesystem::path& dataFolder);

/// The scene whose StartUp component boots the game.
inline constexpr const char* START_UP_SCENE = "StartUpScene";

}  // namespace Quillmoor::App

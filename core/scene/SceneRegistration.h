// What the composition root registers for scene changes: the fade transition's and the
// turning-circle view's templates in the asset catalogue, and the loading scene
// "SceneLoading" (an object with the scene loader) in the engine's scene list.
//
//   Quillmoor::System::RegisterSceneAssets(Engine::Assets::Main());   // once, with a loop
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

/// The fade transition covers every canvas the UI manager hands out.
inline constexpr int TRANSITION_SORTING_ORDER = 1000;

/// "UI/SceneTransitionFX_FadeInOut" (an overlay canvas with a full-screen black dim at alpha 0,
/// durations 0.25 s and 0.5 s) and "UI/SceneProgress_RotateCircle". Fails when either key is
/// registered already.
Engine::Result<void> RegisterSceneTemplates(Engine::Assets& assets);
/// The loading scene in the current loop's scene list (replacing an earlier one).
void RegisterLoadingScene();
/// Both of the above.
Engine::Result<void> RegisterSceneAssets(Engine::Assets& assets);

}  // namespace Quillmoor::System

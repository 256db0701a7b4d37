// Plugs the UI, input, tween, animator and camera work into the current loop's phases:
//   Input       canvases sized for the screen, then pointer events from Input's source
//   Tweens      Tweens::Update on engine and unscaled time
//   Animators   Animator::UpdateAll, then Animation::UpdateAll (plain players)
//   LateUpdate  after the components' LateUpdate: follow cameras to the main camera, then
//               canvases placed again for the cameras' new positions
// Made tweens, animators, canvases and cameras call it themselves; a loop's owner may call it
// right after making the loop so that even the first frame has every phase. A new loop gets
// fresh registrations, and state left by the previous loop (tweens, held pointers) is dropped.
#pragma once

namespace Engine {

void EnsureUiSystems();

}  // namespace Engine

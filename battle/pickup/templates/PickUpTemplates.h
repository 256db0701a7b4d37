// The pick-up templates "Prefab/CostCollectView", "Prefab/GoldCollectView" and
// "Prefab/ExpCollectView" (the pick-up pool's keys): the view with a labelled sprite.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

struct PickUpTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::InGame

// The projectile templates ("Projectile_Arrow", "Projectile_MagicBolt", "Projectile_Mortar"):
// a ProjectileBase with a labelled sprite. The keys come from the projectile table's
// BulletFxKey column.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

struct ProjectileTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::InGame

#include "battle/projectile/templates/ProjectileTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> ProjectileTemplates::Register(Engine::Assets&) {
    return {};
}

}  // namespace Quillmoor::InGame

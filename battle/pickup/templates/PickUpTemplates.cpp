#include "battle/pickup/templates/PickUpTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> PickUpTemplates::Register(Engine::Assets&) {
    return {};
}

}  // namespace Quillmoor::InGame

#include "battle/vfx/templates/VFXTemplates.h"

namespace Quillmoor::System {

Engine::Result<void> VFXTemplates::Register(Engine::Assets&) {
    return {};
}

}  // namespace Quillmoor::System

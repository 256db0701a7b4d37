#include "battle/buff/templates/AuraTemplates.h"

namespace Quillmoor::Skill {

Engine::Result<void> AuraTemplates::Register(Engine::Assets&) {
    return {};
}

}  // namespace Quillmoor::Skill

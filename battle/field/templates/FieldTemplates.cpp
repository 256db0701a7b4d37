#include "battle/field/templates/FieldTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> FieldTemplates::Register(Engine::Assets&, const std::filesystem::path&) {
    return {};
}

}  // namespace Quillmoor::InGame

#include "battle/card/templates/CardTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> CardTemplates::Register(Engine::Assets&) {
    return {};
}

InGameBottomUI* CardTemplates::BuildBottomUI(Engine::GameObject&) {
    return nullptr;
}

}  // namespace Quillmoor::InGame

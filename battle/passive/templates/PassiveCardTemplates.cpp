#include "battle/passive/templates/PassiveCardTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> PassiveCardTemplates::Register(Engine::Assets&) {
    return {};
}

InGamePassiveCardInfo* PassiveCardTemplates::BuildPassiveCardInfo(Engine::GameObject&) {
    return nullptr;
}

}  // namespace Quillmoor::InGame

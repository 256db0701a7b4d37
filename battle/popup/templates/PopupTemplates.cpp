#include "battle/popup/templates/PopupTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> PopupTemplates::Register(Engine::Assets&) {
    return {};
}

}  // namespace Quillmoor::InGame

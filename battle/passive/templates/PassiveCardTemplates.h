// The level-up popup's template "UI/InGamePassiveCardPopup", the card slot's "PassiveCardSlot"
// (with its three clips), and the bottom HUD's chosen-cards bar.
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

class InGamePassiveCardInfo;

struct PassiveCardTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
    static InGamePassiveCardInfo* BuildPassiveCardInfo(Engine::GameObject& parent);
};

}  // namespace Quillmoor::InGame

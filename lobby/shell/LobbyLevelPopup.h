// The level page of the lobby (menu page Level): an empty page; its menu button is locked.
#pragma once
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"

namespace Quillmoor::Lobby {

class LobbyLevelPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/LobbyLevelPopup"};
};

}  // namespace Quillmoor::Lobby

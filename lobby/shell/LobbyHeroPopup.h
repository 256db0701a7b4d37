// The hero page of the lobby (menu page Hero): an empty page; its menu button is locked.
#pragma once
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"

namespace Quillmoor::Lobby {

class LobbyHeroPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/LobbyHeroPopup"};
};

}  // namespace Quillmoor::Lobby

// The shop page (menu page Shop): the character package (draw group 1001) and the skill
// package (1002), each set up afresh at every entry.
#pragma once
#include <any>
#include <cstdint>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "lobby/shop/InAppPackageSlot.h"

namespace Quillmoor::Lobby {

class LobbyShopPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/LobbyShopPopup"};
    static constexpr std::int32_t CHARACTER_PACKAGE = 1001;
    static constexpr std::int32_t SKILL_PACKAGE = 1002;

    void Setup(InAppPackageSlot* characterPackage, InAppPackageSlot* skillPackage);

    void OnEnter(const std::any& data) override;

private:
    Engine::Ref<InAppPackageSlot> _characterPackage;
    Engine::Ref<InAppPackageSlot> _skillPackage;
};

}  // namespace Quillmoor::Lobby

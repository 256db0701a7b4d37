// Where a popup class's template comes from. A popup class declares it beside the class, by
// specialising POPUP_ATTRIBUTE; a subclass does not inherit its base's declaration.
//
//   class ShopPopup final : public TamselPopup { ... };
//   template <>
//   inline constexpr std::optional<TamselFramework::UI::PopupAttribute>
//       TamselFramework::UI::POPUP_ATTRIBUTE<ShopPopup> = TamselFramework::UI::PopupAttribute{
//           .path = "Popup/ShopPopup", .type = TamselFramework::UI::EPopupLoadType::RESOURCES};
#pragma once
#include <optional>
#include <string_view>

namespace TamselFramework::UI {

enum class EPopupLoadType {
    NONE = 0,
    RESOURCES = 1,
    ASSET_BUNDLE = 2,
    ADDRESSABLES = 3,
    ASSET_PACK = 4
};

struct PopupAttribute {
    /// The template's key (RESOURCES, ADDRESSABLES) or its asset name in a bundle.
    std::string_view path{};
    EPopupLoadType type = EPopupLoadType::NONE;
};

/// The attribute declared on T itself; none unless specialised for T.
template <typename T>
inline constexpr std::optional<PopupAttribute> POPUP_ATTRIBUTE = std::nullopt;

}  // namespace TamselFramework::UI

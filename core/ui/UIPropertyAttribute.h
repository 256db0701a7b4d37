// A screen class declares its layer kind and asset key as a static member:
//
//   class LobbyShopPopup final : public UIBase {
//   public:
//       static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Popup, "UI/LobbyShopPopup"};
//   };
//
// The UI manager turns each declaration into a UIProperty record at start-up.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include "core/ui/UIType.h"

namespace Quillmoor::UI {

struct UIPropertyAttribute {
    UIType uiType = UIType::None;
    std::string_view addressableKey;

    constexpr UIPropertyAttribute(UIType type, std::string_view key)
        : uiType(type), addressableKey(key) {}
};

/// T declares `static constexpr UIPropertyAttribute UI_PROPERTY`.
template <typename T>
concept HasUIProperty = requires {
    { T::UI_PROPERTY } -> std::convertible_to<UIPropertyAttribute>;
};

/// One registered screen type's kind and asset key.
using UITypeValue = UIType;

class UIProperty {
public:
    UIProperty(UITypeValue uiType, std::string addressableKey)
        : Type(uiType), AddressableKey(std::move(addressableKey)) {}

    UITypeValue Type;
    std::string AddressableKey;
};

}  // namespace Quillmoor::UI

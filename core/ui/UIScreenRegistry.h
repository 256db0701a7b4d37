// The screen classes of the game, listed by the composition root. The UI manager reads it at
// start-up: a class with a UI_PROPERTY declaration becomes a registration, one without is
// logged and skipped.
//
//   UIScreenRegistry::Register<LobbyShopPopup>();
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>
#include "core/system/ManagerTypeName.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"

namespace Quillmoor::UI {

class UIScreenRegistry {
public:
    struct Entry {
        std::type_index type;
        std::string name;                             ///< the class's short name
        std::optional<UIPropertyAttribute> property;  ///< empty: the class declares none
    };

    /// Lists the concrete screen class T; abstract classes are refused at compile time. A
    /// class listed twice is kept once.
    template <typename T>
    static void Register() {
        static_assert(std::is_base_of_v<UIBase, T> && !std::is_abstract_v<T>,
                      "a screen is a concrete UIBase");
        std::optional<UIPropertyAttribute> property;
        if constexpr (HasUIProperty<T>)
            property = UIPropertyAttribute(T::UI_PROPERTY);
        Add(Entry{std::type_index(typeid(T)), System::SimpleTypeName<T>(), property});
    }

    /// In registration order.
    static const std::vector<Entry>& Entries();
    static const Entry* Find(std::type_index type);
    /// By the class's short name ("InGameBossPopup").
    static const Entry* Find(std::string_view name);
    /// For tests only.
    static void ResetForTesting();

private:
    static void Add(Entry entry);
};

}  // namespace Quillmoor::UI

// Makes, reuses, sorts and culls the framework's popups. A popup type is made once from the
// template its PopupAttribute names, as a child of the manager's object, and kept (inactive
// once closed) for the next Show of that type; each Show sorts the popup above the ones open.
// Before a new popup is made, the oldest closed popups are destroyed so that at most two
// closed ones stay around. The game derives its PopupManager from this and sets SORT_ORDER.
//
//   auto* shop = PopupManager::Instance().Show<ShopPopup>(
//       [](ShopPopup* popup) { popup->SetGoods(goods); }, [] { RefreshLobby(); });
//
// Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"
#include "framework/ui/AssetBundle.h"
#include "framework/ui/PopupAttribute.h"
#include "framework/ui/TamselPopup.h"

namespace TamselFramework::UI {

/// What the manager needs to know of a popup class to make one.
struct PopupType {
    const std::type_info* type = nullptr;
    /// The class's name without namespaces, for log lines.
    std::string name;
    std::optional<PopupAttribute> attribute;
    /// The class's component on an instance of its template, or null.
    TamselPopup* (*component)(Engine::GameObject& instance) = nullptr;

    template <typename T>
    static PopupType Of() {
        return {&typeid(T), ShortName(Engine::TypeName<T>()), POPUP_ATTRIBUTE<T>,
                [](Engine::GameObject& instance) -> TamselPopup* {
                    return instance.GetComponent<T>();
                }};
    }
    /// "a::b::C" gives "C".
    static std::string ShortName(const std::string& fullName);
};

class TamselPopupManager : public Engine::Component {
public:
    /// Where ASSET_BUNDLE popups load from, and ASSET_PACK ones outside service builds.
    std::optional<AssetBundle> _popupAssetBundle;
    /// Where ASSET_PACK popups load from in service builds.
    std::optional<AssetBundle> _popupAssetPack;

    /// The sorting order of the lowest popup.
    virtual int SORT_ORDER() const { return 0; }

    /// Opens a popup of type T (or of a subclass of T already made), making one when there is
    /// none: `onClosed` becomes its OnClosed, `onCreated` is called with it (also when it was
    /// reused), it is sorted above the popups open, then shown. Null when it cannot be made.
    template <typename T>
    T* Show(std::function<void(T*)> onCreated = {}, std::function<void()> onClosed = {}) {
        static_assert(std::is_base_of_v<TamselPopup, T>, "a popup is a TamselPopup");
        T* popup = nullptr;
        for (const auto& entry : _popupList) {
            if (auto* match = dynamic_cast<T*>(entry.Get())) {
                popup = match;
                break;
            }
        }
        if (popup == nullptr) {
            DestroyInactivePopup();
            popup = Create<T>();
        }
        if (popup == nullptr)
            return nullptr;
        popup->OnClosed = std::move(onClosed);
        if (onCreated)
            onCreated(popup);
        // An open popup counts itself, so showing it again keeps it on top.
        popup->SetSortingOrder(SORT_ORDER() + GetActivatedPopupCount());
        popup->Show();
        return popup;
    }

    /// The first popup made whose type is exactly T; a subclass of T does not match.
    template <typename T>
    T* GetPopup() const {
        static_assert(std::is_base_of_v<TamselPopup, T>, "a popup is a TamselPopup");
        for (const auto& entry : _popupList) {
            TamselPopup* popup = entry.Get();
            if (popup != nullptr && typeid(*popup) == typeid(T))
                return static_cast<T*>(popup);
        }
        return nullptr;
    }

    /// Makes a popup of type T from its template, inactive and not shown; null when it cannot
    /// be made (logged).
    template <typename T>
    T* Create() {
        static_assert(std::is_base_of_v<TamselPopup, T>, "a popup is a TamselPopup");
        return static_cast<T*>(Create(PopupType::Of<T>()));
    }

    /// The attribute declared on T itself.
    template <typename T>
    static std::optional<PopupAttribute> GetPopupAttribute() {
        return POPUP_ATTRIBUTE<T>;
    }

    /// Forgets the popup and destroys its object.
    void DestroyPopup(TamselPopup* popup);
    /// Destroys the oldest closed popups until two closed ones are left; open ones stay.
    void DestroyInactivePopup();

    /// SORT_ORDER plus the number of popups made.
    int GetLastSortingOrder() const;
    /// Popups made and not destroyed, open or closed.
    int GetPopupListCount() const;
    /// Popups whose object is active itself.
    int GetActivatedPopupCount() const;

protected:
    TamselPopupManager() = default;

    /// Loads the template the attribute names and instantiates it under this object. A
    /// manager may override how popups are made.
    virtual TamselPopup* Create(const PopupType& type);

private:
    /// The catalogue key of the template, or none (logged when a bundle is missing).
    std::optional<std::string> TemplateKey(const PopupAttribute& attribute) const;

    // In creation order. Entries read as null once their popup is destroyed some other way.
    std::vector<Engine::Ref<TamselPopup>> _popupList;
};

}  // namespace TamselFramework::UI

// A price button of the shop: its price with thousands separators, red while the player has
// less of its currency than the price (it follows every change of that currency for the
// button's whole life), and the purchase on a press. Every press then raises the tutorial
// callback, paid or not.
#pragma once
#include <cstdint>
#include <memory>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/SheetEnums.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/shop/LobbyPurchaseBTNController.h"

namespace Quillmoor::Lobby {

class LobbyPurchaseBTN final : public Engine::Component, public System::ITutorialCondition {
public:
    /// The template's parts and values; the currency must be Gold or Dia.
    struct Parts {
        Engine::Button* purchaseBTN = nullptr;
        Engine::Text* priceTXT = nullptr;
        Tamsel::Zqv::ItemType itemType = Tamsel::Zqv::ItemType::Gold;
        std::int32_t price = 0;
    };
    void Setup(const Parts& parts);

    /// A new controller for the price; shows the price and its colour.
    void Initialize(LobbyPurchaseBTNController::PurchaseSuccess onPurchaseSuccess,
                    LobbyPurchaseBTNController::PurchaseFail onPurchaseFail);
    /// The colour rule with the currency's new amount.
    void RefreshPriceText(std::int32_t userPrice);
    /// The controller's purchase, then the tutorial callback.
    void OnPurchase();
    /// A button that is not interactable ignores presses (the x1 buttons before the clear).
    void SetInteractable(bool interactable);

    Tamsel::Zqv::ItemType ItemType() const { return _itemType; }
    std::int32_t Price() const { return _price; }

    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

protected:
    /// Wires the button and subscribes to the currency's changes.
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _purchaseBTN;
    Engine::Ref<Engine::Text> _priceTXT;
    Tamsel::Zqv::ItemType _itemType = Tamsel::Zqv::ItemType::Gold;
    std::int32_t _price = 0;
    std::unique_ptr<LobbyPurchaseBTNController> _btnController;
    Engine::Signal<> _onTutorialCompleteCallback;
    Engine::Connection _click;
    Engine::Connection _currencyChanged;
};

}  // namespace Quillmoor::Lobby

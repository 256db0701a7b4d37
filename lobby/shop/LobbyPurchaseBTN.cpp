/*
 * Ties one price button to the player's currency and to a purchase controller. Setup stores the
 * values, Awake connects the press and the currency's changes, and Initialize supplies the
 * controller and the first price text. Awake reads what Setup stored, so Setup has to come first.
 */
#include "lobby/shop/LobbyPurchaseBTN.h"

#include <utility>

#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/util/StringUtil.h"

namespace Quillmoor::Lobby {

namespace {

using Tamsel::Zqv::ItemType;

bool IsCurrency(ItemType type) {
    return type == ItemType::Gold || type == ItemType::Dia;
}

// The player's amount of the currency, or null without a save manager (logged by the hub).
ObservableProperty<std::int32_t>* Amount(ItemType type) {
    // The references point into the save data, so a subscriber sees later changes as well.
    const System::SaveManager* save = System::ManagerHub::Save();
    if (save == nullptr)
        return nullptr;
    return type == ItemType::Gold ? &save->Gold() : &save->Dia();
}

}  // namespace

void LobbyPurchaseBTN::Setup(const Parts& parts) {
    _purchaseBTN = parts.purchaseBTN;
    _priceTXT = parts.priceTXT;
    _itemType = parts.itemType;
    _price = parts.price;
}

void LobbyPurchaseBTN::Awake() {
    if (Engine::Button* button = _purchaseBTN.Get())
        _click = button->OnClick.Connect([this] { OnPurchase(); });
    if (!IsCurrency(_itemType))
        return;
    // Subscribed only here: without a save manager at this moment the colour changes only through
    // Initialize or a direct call to RefreshPriceText.
    if (ObservableProperty<std::int32_t>* amount = Amount(_itemType))
        _currencyChanged =
            amount->OnValueChanged.Connect([this](std::int32_t value) { RefreshPriceText(value); });
}

void LobbyPurchaseBTN::Initialize(LobbyPurchaseBTNController::PurchaseSuccess onPurchaseSuccess,
                                  LobbyPurchaseBTNController::PurchaseFail onPurchaseFail) {
    // Replaces the previous controller along with its callbacks, so repeated calls never stack
    // purchases on one press.
    _btnController = std::make_unique<LobbyPurchaseBTNController>(
        _itemType, _price, std::move(onPurchaseSuccess), std::move(onPurchaseFail));
    if (Engine::Text* text = _priceTXT.Get())
        text->SetText(Common::StringUtil::ConvertToComma(_price));
    if (!IsCurrency(_itemType))
        return;
    // The signal reports only changes, so the colour for the present amount is set by hand.
    if (ObservableProperty<std::int32_t>* amount = Amount(_itemType))
        RefreshPriceText(amount->Value());
}

void LobbyPurchaseBTN::RefreshPriceText(std::int32_t userPrice) {
    if (!IsCurrency(_itemType))
        return;
    Engine::Text* text = _priceTXT.Get();
    if (text == nullptr)
        return;
    // Red while the player cannot pay, white otherwise.
    const float x = userPrice < _price ? 0.0f : 1.0f;
    // With a price of 300, an amount of 299 gives x = 0 and pure red; exactly 300 gives x = 1 and
    // white.
    text->SetColor({1.0f, x, x, 1.0f});
}

void LobbyPurchaseBTN::OnPurchase() {
    // Awake has already connected the press, so one can arrive before Initialize has made a
    // controller.
    if (_btnController) {
        _btnController->OnClickPurchase();
    } else {
        Debug::LogWarning("[LobbyPurchaseBTN] " + Name() +
                          " was pressed before its package set it up");
    }
    _onTutorialCompleteCallback.Raise();
}

void LobbyPurchaseBTN::SetInteractable(bool interactable) {
    if (Engine::Button* button = _purchaseBTN.Get())
        button->SetInteractable(interactable);
}

}  // namespace Quillmoor::Lobby

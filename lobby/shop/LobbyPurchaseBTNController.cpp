/*
 * Decides on each press whether the price can be paid and runs one of two callbacks. The checker
 * is looked up once, at construction, so an unsupported currency is logged there and each press
 * then fails.
 */
#include "lobby/shop/LobbyPurchaseBTNController.h"

#include <utility>

#include "lobby/shop/LobbyPurchaseHelper.h"

namespace Quillmoor::Lobby {

LobbyPurchaseBTNController::LobbyPurchaseBTNController(Tamsel::Zqv::ItemType itemType,
                                                       std::int32_t price,
                                                       PurchaseSuccess onPurchaseSuccess,
                                                       PurchaseFail onPurchaseFail)
    : _itemType(itemType),
      _price(price),
      _onPurchaseSuccess(std::move(onPurchaseSuccess)),
      _onPurchaseFail(std::move(onPurchaseFail)),
      _purchasable(LobbyPurchaseHelper::GetPurchaseChecker(itemType)) {}

void LobbyPurchaseBTNController::OnClickPurchase() {
    if (_purchasable == nullptr || !_purchasable->CheckCanPurchase(_price)) {
        if (_onPurchaseFail)
            _onPurchaseFail();
        return;
    }
    // Local copies let `pay` work without this controller, which a new Initialize of the button
    // may destroy.
    IPurchasable* purchasable = _purchasable;
    const std::int32_t price = _price;
    const std::function<void()> pay = [purchasable, price] { purchasable->SpendPurchase(price); };
    // Nothing is spent here; without a success callback the press has no effect.
    if (_onPurchaseSuccess)
        _onPurchaseSuccess(pay);
}

}  // namespace Quillmoor::Lobby

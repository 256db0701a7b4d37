// The logic behind one price button: can the player pay the price in its currency? If so the
// success callback runs and receives `pay`, which takes the price; the package draws first
// and calls `pay` only once its draw has rows, so a failed draw spends nothing. Otherwise the
// fail callback runs.
#pragma once
#include <cstdint>
#include <functional>

#include "core/data/SheetEnums.h"
#include "lobby/shop/IPurchasable.h"

namespace Quillmoor::Lobby {

class LobbyPurchaseBTNController {
public:
    using PurchaseSuccess = std::function<void(const std::function<void()>& pay)>;
    using PurchaseFail = std::function<void()>;

    LobbyPurchaseBTNController(Tamsel::Zqv::ItemType itemType, std::int32_t price,
                               PurchaseSuccess onPurchaseSuccess, PurchaseFail onPurchaseFail);

    void OnClickPurchase();

    Tamsel::Zqv::ItemType ItemType() const { return _itemType; }
    std::int32_t Price() const { return _price; }

private:
    const Tamsel::Zqv::ItemType _itemType;
    const std::int32_t _price;
    const PurchaseSuccess _onPurchaseSuccess;
    const PurchaseFail _onPurchaseFail;
    /// Null for a currency without a checker.
    IPurchasable* const _purchasable;
};

}  // namespace Quillmoor::Lobby

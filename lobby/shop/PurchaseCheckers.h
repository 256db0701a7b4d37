// The two currencies of the shop: the player's Gold and Dia of the save data.
#pragma once
#include <cstdint>

#include "lobby/shop/IPurchasable.h"

namespace Quillmoor::Lobby {

class GoldPurchaseChecker final : public IPurchasable {
public:
    /// Gold >= price.
    bool CheckCanPurchase(std::int32_t price) const override;
    void SpendPurchase(std::int32_t price) override;
};

class DiaPurchaseChecker final : public IPurchasable {
public:
    bool CheckCanPurchase(std::int32_t price) const override;
    void SpendPurchase(std::int32_t price) override;
};

}  // namespace Quillmoor::Lobby

// A currency the shop can take a price in. Gold and dia have one each (PurchaseCheckers.h).
#pragma once
#include <cstdint>

namespace Quillmoor::Lobby {

class IPurchasable {
public:
    virtual ~IPurchasable() = default;
    virtual bool CheckCanPurchase(std::int32_t price) const = 0;
    /// Takes the price through the save data's observable value, so every counter follows.
    virtual void SpendPurchase(std::int32_t price) = 0;
};

}  // namespace Quillmoor::Lobby

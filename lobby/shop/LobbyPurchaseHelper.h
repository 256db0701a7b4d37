// The shop's look-ups: the checker of a currency and one draw of a package. A draw picks a
// grade by the data manager's grade weights, then a row of that grade of the package
// uniformly in table order, both on the gameplay random stream (a seed replays the draws).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/data/SheetEnums.h"
#include "core/data/rows/GachaData.h"
#include "lobby/shop/IPurchasable.h"

namespace Quillmoor::Lobby {

class LobbyPurchaseHelper {
public:
    /// The checker of `itemType`; only Gold and Dia have one, any other is logged and null
    /// (its price counts as unaffordable).
    static IPurchasable* GetPurchaseChecker(Tamsel::Zqv::ItemType itemType);
    /// One drawn row of draw group `groupID`; none (logged) when the drawn grade has no row in
    /// the group or there are no weights.
    static std::optional<Tamsel::Zqv::GachaData> GetRandomGachaItem(std::int32_t groupID);

private:
    /// Exactly Gold and Dia.
    static const std::map<Tamsel::Zqv::ItemType, std::unique_ptr<IPurchasable>> _purchaseCheckers;
};

}  // namespace Quillmoor::Lobby

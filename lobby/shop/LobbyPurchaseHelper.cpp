/*
 * Answers two questions for the shop: which checker handles a currency, and which row a draw
 * yields. A draw first rolls a grade by weight, then picks among the group's rows of that grade.
 * Failures come back as null or an empty optional, for the caller to handle.
 */
#include "lobby/shop/LobbyPurchaseHelper.h"

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/system/ManagerHub.h"
#include "core/util/RandomUtil.h"
#include "engine/Log.h"
#include "lobby/shop/PurchaseCheckers.h"

namespace Quillmoor::Lobby {

namespace {

using Tamsel::Zqv::GachaData;
using Tamsel::Zqv::ItemType;

// Filled by emplace because an initializer list would have to copy the unique_ptrs.
std::map<ItemType, std::unique_ptr<IPurchasable>> MakeCheckers() {
    std::map<ItemType, std::unique_ptr<IPurchasable>> checkers;
    checkers.emplace(ItemType::Gold, std::make_unique<GoldPurchaseChecker>());
    checkers.emplace(ItemType::Dia, std::make_unique<DiaPurchaseChecker>());
    return checkers;
}

}  // namespace

// The map owns the checkers and never changes, so the raw pointers handed out stay valid until the
// program's static objects are destroyed.
const std::map<ItemType, std::unique_ptr<IPurchasable>> LobbyPurchaseHelper::_purchaseCheckers =
    MakeCheckers();

IPurchasable* LobbyPurchaseHelper::GetPurchaseChecker(ItemType itemType) {
    auto it = _purchaseCheckers.find(itemType);
    if (it != _purchaseCheckers.end())
        return it->second.get();
    // A price in a currency the shop cannot take: the button can never be paid.
    Engine::Log::Error("[LobbyPurchaseHelper] no purchase checker for item type " +
                       std::to_string(static_cast<int>(itemType)));
    return nullptr;
}

std::optional<GachaData> LobbyPurchaseHelper::GetRandomGachaItem(std::int32_t groupID) {
    System::DataManager* data = System::ManagerHub::Data();
    if (data == nullptr)
        return std::nullopt;
    const std::vector<float>& weights = data->GachaProbabilities();
    if (weights.empty()) {
        Engine::Log::Error("[LobbyPurchaseHelper] there are no draw-grade weights; group " +
                           std::to_string(groupID) + " cannot be drawn");
        return std::nullopt;
    }
    // Weight indexes start at 0 and grades at 1: index 2 means grade 3.
    const std::int32_t grade = Common::RandomUtil::GetRandomFlag(weights) + 1;

    std::vector<GachaData> rows;
    for (const GachaData& row : Tamsel::DataControl::GetData<GachaData>::FindAll()) {
        if (row.GachaGroupId == groupID && row.GachaGrade == grade)
            rows.push_back(row);
    }
    // The grade is not rolled again when the group lacks it; the draw fails instead.
    if (rows.empty()) {
        Engine::Log::Error("[LobbyPurchaseHelper] draw group " + std::to_string(groupID) +
                           " has no row of grade " + std::to_string(grade));
        return std::nullopt;
    }
    return Common::RandomUtil::GetRandomValue(rows);
}

}  // namespace Quillmoor::Lobby

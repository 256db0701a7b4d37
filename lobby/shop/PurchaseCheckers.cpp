/*
 * Checks and takes prices in Gold or Dia through two shared functions that differ per currency
 * only in the SaveManager getter they are handed. Both look the save manager up at each call and
 * keep no state. CheckCanPurchase has to succeed before SpendPurchase, because Pay subtracts
 * without comparing again.
 */
#include "lobby/shop/PurchaseCheckers.h"

#include "core/save/SaveManager.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::Lobby {

namespace {

using System::ManagerHub;
using System::SaveManager;

// Without a save manager (logged by the hub) nothing can be paid.
bool CanPay(ObservableProperty<std::int32_t>& (SaveManager::*currency)() const,
            std::int32_t price) {
    const SaveManager* save = ManagerHub::Save();
    return save != nullptr && ((*save).*currency)().Value() >= price;
}

void Pay(ObservableProperty<std::int32_t>& (SaveManager::*currency)() const, std::int32_t price) {
    const SaveManager* save = ManagerHub::Save();
    if (save == nullptr)
        return;
    // The getter returns a reference to the stored amount: 1700 with a price of 1500 becomes 200.
    ObservableProperty<std::int32_t>& amount = ((*save).*currency)();
    amount.SetValue(amount.Value() - price);
}

}  // namespace

bool GoldPurchaseChecker::CheckCanPurchase(std::int32_t price) const {
    return CanPay(&SaveManager::Gold, price);
}

void GoldPurchaseChecker::SpendPurchase(std::int32_t price) {
    Pay(&SaveManager::Gold, price);
}

bool DiaPurchaseChecker::CheckCanPurchase(std::int32_t price) const {
    return CanPay(&SaveManager::Dia, price);
}

void DiaPurchaseChecker::SpendPurchase(std::int32_t price) {
    Pay(&SaveManager::Dia, price);
}

}  // namespace Quillmoor::Lobby

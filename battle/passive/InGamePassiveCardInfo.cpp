/*
 * Keeps a bar of slots in step with the cards being chosen. Initialize connects to the manager's
 * OnAddPassiveCard, each raise restyles or makes a slot, and Clear undoes both the slots and the
 * connection. The map from card group to slot decides which of the two a new card gets.
 */
#include "battle/passive/InGamePassiveCardInfo.h"

#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/ui/InGameDefaultSlot.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"
#include "core/system/ManagerHub.h"
#include "core/util/AddressableUtil.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* SLOT_KEY = "Slot_Default";
/// The bar's frames are drawn at twice the pixels per unit (thinner borders).
constexpr float FRAME_PPUM = 2.0f;

}  // namespace

void InGamePassiveCardInfo::Initialize() {
    // Clearing first lets Initialize run again without leaving old slots behind.
    Clear();
    _addConnection = InGamePassiveCardManager::Instance().OnAddPassiveCard.Connect(
        [this](int id) { OnAddPassiveCard(id); });
}

void InGamePassiveCardInfo::OnAddPassiveCard(int id) {
    const auto& card = Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::Find(id);
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    auto icon = atlas != nullptr ? atlas->GetSprite(card.Icon) : nullptr;
    // One slot per group, showing the group's latest card.
    auto found = _infoSlots.find(card.PassiveCardGroup);
    // If cards 11 and 12 share a group, 11 makes the slot and 12 only changes its icon and grade.
    if (found != _infoSlots.end()) {
        if (InGameDefaultSlot* slot = found->second.Get()) {
            slot->Setup(icon, card.Grade, FRAME_PPUM);
            return;
        }
        // The slot behind this handle is gone. The entry has to go too, because emplace below
        // would keep it and not store the new slot.
        _infoSlots.erase(found);
    }
    auto* slot =
        Common::AddressableUtil::Instantiate<InGameDefaultSlot>(SLOT_KEY, _slotParent.Get());
    if (slot == nullptr)
        return;  // logged by the asset utility
    slot->Setup(icon, card.Grade, FRAME_PPUM);
    _infoSlots.emplace(card.PassiveCardGroup, slot);
}

void InGamePassiveCardInfo::Clear() {
    for (auto& [group, slot] : _infoSlots) {
        // A slot that no longer exists reads null and needs no release.
        if (InGameDefaultSlot* made = slot.Get())
            Common::AddressableUtil::Release(made->gameObject());
    }
    _infoSlots.clear();
    _addConnection.Disconnect();
}

}  // namespace Quillmoor::InGame

// One draw package of the shop: its single-draw (x1) and ten-draw (x10) price buttons and a
// controller made afresh at each shop entry, which the buttons' callbacks share (an old
// controller lives on until both buttons have the new one). Before the tutorial is cleared the
// x1 button does not respond.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "lobby/shop/LobbyPurchaseBTN.h"
#include "lobby/shop/PackageController.h"

namespace Quillmoor::Lobby {

class InAppPackageSlot final : public Engine::Component {
public:
    void Setup(LobbyPurchaseBTN* x1PurchaseBTN, LobbyPurchaseBTN* x10PurchaseBTN);

    void Initialize(std::int32_t packageGroupId);

    LobbyPurchaseBTN* X1() const { return _x1PurchaseBTN.Get(); }
    LobbyPurchaseBTN* X10() const { return _x10PurchaseBTN.Get(); }
    /// The controller of the last Initialize, or null before it.
    const PackageController* Controller() const { return _controller.get(); }

private:
    Engine::Ref<LobbyPurchaseBTN> _x1PurchaseBTN;
    Engine::Ref<LobbyPurchaseBTN> _x10PurchaseBTN;
    std::shared_ptr<PackageController> _controller;
};

}  // namespace Quillmoor::Lobby

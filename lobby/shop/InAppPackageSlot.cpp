/*
 * Connects a package's two price buttons to the controller that handles their purchases. Each
 * Initialize makes one controller for the group and gives both buttons callbacks that hold it.
 */
#include "lobby/shop/InAppPackageSlot.h"

#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::Lobby {

void InAppPackageSlot::Setup(LobbyPurchaseBTN* x1PurchaseBTN, LobbyPurchaseBTN* x10PurchaseBTN) {
    _x1PurchaseBTN = x1PurchaseBTN;
    _x10PurchaseBTN = x10PurchaseBTN;
}

void InAppPackageSlot::Initialize(std::int32_t packageGroupId) {
    auto controller = std::make_shared<PackageController>(packageGroupId);
    _controller = controller;
    if (LobbyPurchaseBTN* x1 = _x1PurchaseBTN.Get()) {
        // The callbacks capture the shared pointer by value, so the controller lives as long as a
        // button still holds them, whatever happens to _controller.
        x1->Initialize(
            [controller](const std::function<void()>& pay) {
                controller->OnX1PurchaseSuccess(pay);
            },
            [controller] { controller->OnX1PurchaseFail(); });
        // Without a tutorial manager the tutorial counts as cleared and the button responds.
        const System::TutorialManager* tutorial = System::ManagerHub::Tutorial();
        x1->SetInteractable(tutorial == nullptr || tutorial->IsClearTutorial());
    } else {
        Debug::LogWarning("[InAppPackageSlot] " + Name() + " has no x1 button");
    }
    // The x10 button is not tied to the tutorial.
    if (LobbyPurchaseBTN* x10 = _x10PurchaseBTN.Get()) {
        x10->Initialize(
            [controller](const std::function<void()>& pay) {
                controller->OnX10PurchaseSuccess(pay);
            },
            [controller] { controller->OnX10PurchaseFail(); });
    } else {
        Debug::LogWarning("[InAppPackageSlot] " + Name() + " has no x10 button");
    }
}

}  // namespace Quillmoor::Lobby

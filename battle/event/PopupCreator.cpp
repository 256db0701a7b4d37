/*
 * Turns a death event into a popup: two checks on the event's settings, a lookup of the screen by
 * name, then the UI manager's show task. A failed check or lookup logs an error and ends the
 * event.
 */
#include "battle/event/PopupCreator.h"

#include <string_view>

#include "battle/stage/InGameStageManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/util/AddressableUtil.h"

namespace Quillmoor::InGame {

namespace {

// The final dot belongs to the prefix, so cutting its length off "Quillmoor.InGame.SomePopup"
// leaves "SomePopup".
constexpr std::string_view BATTLE_NAMESPACE = "Quillmoor.InGame.";

/// The screen registry lists short class names; a battle popup may be named with its
/// namespace or without.
const UI::UIScreenRegistry::Entry* FindScreen(std::string_view name) {
    if (const auto* entry = UI::UIScreenRegistry::Find(name))
        return entry;
    if (name.starts_with(BATTLE_NAMESPACE))
        return UI::UIScreenRegistry::Find(name.substr(BATTLE_NAMESPACE.size()));
    return nullptr;
}

}  // namespace

void PopupCreator::Execute(const std::any& data) {
    if (!Common::AddressableUtil::IsValidKey(popupAddressKey)) {
        Debug::LogError("[PopupCreator] Addressable Key is invalid. Key: " + popupAddressKey);
        return;
    }
    if (popupTypeName.empty()) {
        Debug::LogError("[PopupCreator] Popup type name is not specified.");
        return;
    }
    const UI::UIScreenRegistry::Entry* screen = FindScreen(popupTypeName);
    if (screen == nullptr) {
        Debug::LogError("[PopupCreator] Cannot find type: " + popupTypeName);
        return;
    }
    // Execute can't wait for the popup, so the task is handed to the battle's scope. Without a UI
    // manager nothing is shown or logged.
    if (System::UIManager* ui = System::ManagerHub::UI())
        InGameStageManager::Instance().BattleScope().Run(
            ui->ShowUIAsync(screen->type, data, true, {}, {}), "PopupCreator");
}

}  // namespace Quillmoor::InGame

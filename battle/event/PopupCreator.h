// A death event that shows a popup by its class name through the UI manager, with the event's
// data. The asset key only gates the call ("[PopupCreator] Addressable Key is invalid. Key:
// <key>"); the popup loads by its own key. The name is found as given, then with the
// "Quillmoor.InGame." prefix ("[PopupCreator] Cannot find type: <name>" when neither is a
// registered screen).
#pragma once
#include <any>
#include <string>
#include <utility>

#include "battle/event/InGameEvent.h"

namespace Quillmoor::InGame {

class PopupCreator final : public InGameEvent {
public:
    PopupCreator(std::string popupAddressKey, std::string popupTypeName)
        : popupAddressKey(std::move(popupAddressKey)), popupTypeName(std::move(popupTypeName)) {}

    void Execute(const std::any& data) override;

    std::string popupAddressKey;
    std::string popupTypeName;
};

}  // namespace Quillmoor::InGame

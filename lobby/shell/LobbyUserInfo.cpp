#include "lobby/shell/LobbyUserInfo.h"

#include <string>

#include "core/save/SaveManager.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Lobby {

void LobbyUserInfo::Setup(Engine::Text* goldText, Engine::Text* diaText) {
    _goldText = goldText;
    _diaText = diaText;
}

void LobbyUserInfo::Initialize() {
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr)
        return;
    RefreshGold(save->Gold().Value());
    RefreshDia(save->Dia().Value());
    // Replacing a connection ends the old one: one subscription per counter, however often
    // the lobby is entered, and none once the counters are gone.
    _goldChanged = save->Gold().OnValueChanged.Connect([this](std::int32_t v) { RefreshGold(v); });
    _diaChanged = save->Dia().OnValueChanged.Connect([this](std::int32_t v) { RefreshDia(v); });
}

void LobbyUserInfo::RefreshGold(std::int32_t amount) {
    if (Engine::Text* text = _goldText.Get())
        text->SetText(std::to_string(amount));
}

void LobbyUserInfo::RefreshDia(std::int32_t amount) {
    if (Engine::Text* text = _diaText.Get())
        text->SetText(std::to_string(amount));
}

}  // namespace Quillmoor::Lobby

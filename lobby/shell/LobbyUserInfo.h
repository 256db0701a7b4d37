// The gold and dia counters at the top of the lobby: plain decimal digits, following every
// change of the save data's values. Initialize subscribes anew each time (the old
// subscriptions end), so a counter is subscribed once however often the lobby is entered, and
// the subscriptions end with the counters.
#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Lobby {

class LobbyUserInfo final : public Engine::Component {
public:
    void Setup(Engine::Text* goldText, Engine::Text* diaText);

    /// Shows the current Gold and Dia and subscribes both labels to their changes.
    void Initialize();
    void RefreshGold(std::int32_t amount);
    void RefreshDia(std::int32_t amount);

private:
    Engine::Ref<Engine::Text> _goldText;
    Engine::Ref<Engine::Text> _diaText;
    Engine::Connection _goldChanged;
    Engine::Connection _diaChanged;
};

}  // namespace Quillmoor::Lobby

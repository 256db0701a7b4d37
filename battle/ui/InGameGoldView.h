// The gold collected in this battle, and the point gold pick-ups fly to.
#pragma once
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class InGameGoldView final : public Engine::Component {
public:
    /// "0", then following the stage's Gold (subscribed once).
    void Initialize();
    /// Plain decimal.
    void RefreshGold(int gold);
    Engine::Transform* GoldIconTr() const;

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Text> _goldText;
    Engine::Ref<Engine::Transform> _goldIconTr;
    Engine::Connection _goldConnection;
};

}  // namespace Quillmoor::InGame

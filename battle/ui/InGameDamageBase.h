// One floating damage number ("UI/InGameDamageBase" in the damage-text pool): the damage
// truncated to an integer, white on enemies hit and red on player units, back to its pool one
// second of engine time after it appeared.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class InGameDamageBase final : public Engine::Component {
public:
    /// Text "12" for 12.9, the colour, and the release in 1 s (a delayed call of this view,
    /// replaced when the view is taken again).
    void Initialize(float damage, Engine::Color color);
    /// Back to the damage-text pool.
    void Release();

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Text> _damageText;
};

}  // namespace Quillmoor::InGame

// The card tooltip of the top HUD: icon, name and description of the card being pressed;
// shown and hidden by the animator bool "IsOn".
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class InGameSkillInfo final : public Engine::Component {
public:
    /// The animator bool that shows the tooltip.
    static constexpr const char* IsOn = "IsOn";

    /// Icon, localised name and description of the card row.
    void SetData(int itemSkillId);
    void Show();
    void Hide();

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descText;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillmoor::InGame

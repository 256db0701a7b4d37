// Announces the elite or boss of a new wave: its idle sprite and localised name, then it hides
// itself after its enter and exit animation times (timed steps invoked by name).
#pragma once
#include <any>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct PopupTemplates;

class InGameBossPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/InGameBossPopup"};

    /// `data`: the boxed character id (int).
    void OnEnter(const std::any& data) override;
    /// After EnterAnimationTime: schedules EndExitAnimation after ExitAnimationTime.
    void EndEnterAnimation();
    /// Hides the popup through the UI manager.
    void EndExitAnimation();

private:
    friend struct PopupTemplates;

    Engine::Ref<Engine::Image> _profile;
    Engine::Ref<Engine::Text> _nameText;
};

}  // namespace Quillmoor::InGame

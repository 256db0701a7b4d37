// Briefly shows a unit that escapes (the escape skill): its idle sprite at its pivot and native
// size, hidden again after the animation times.
#pragma once
#include <any>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Quillmoor::InGame {

struct PopupTemplates;

class InGameEscapePopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/InGameEscapePopup"};

    /// `data`: the boxed character id (int).
    void OnEnter(const std::any& data) override;
    void EndEnterAnimation();
    void EndExitAnimation();

private:
    friend struct PopupTemplates;

    Engine::Ref<Engine::Image> _profile;
};

}  // namespace Quillmoor::InGame

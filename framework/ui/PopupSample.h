// The framework's example popup: opening it flags the Example red dot; its first button plays
// the framework sound "SampleSound" and clears the flag, its second asks for a rewarded ad.
#pragma once
#include <optional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupAttribute.h"
#include "framework/ui/TamselPopup.h"

namespace Tamsel::Duskmarrow::UI {

class PopupSample final : public TamselFramework::UI::TamselPopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Popup/PopupSample";
    static constexpr const char* SAMPLE_SOUND = "SampleSound";
    static constexpr const char* AD_WATCHED = "광고 시청 성공";

    PopupSample() = default;

    // Wired by the template.
    Engine::Ref<Engine::Image> IMG_Test1;
    Engine::Ref<Engine::Text> TXT_Test1;
    Engine::Ref<Engine::Button> BTN_Test1;
    Engine::Ref<Engine::Image> IMG_Test2;
    Engine::Ref<Engine::Text> TXT_Test2;
    Engine::Ref<Engine::Button> BTN_Test2;
    Engine::Ref<Engine::GameObject> OBJ_Test1;

    void OnButtonEvent(Engine::Button* button) override;

protected:
    void PrevOpen() override;
};

}  // namespace Tamsel::Duskmarrow::UI

template <>
inline constexpr std::optional<TamselFramework::UI::PopupAttribute>
    TamselFramework::UI::POPUP_ATTRIBUTE<Tamsel::Duskmarrow::UI::PopupSample> =
        TamselFramework::UI::PopupAttribute{
            .path = Tamsel::Duskmarrow::UI::PopupSample::TEMPLATE_PATH,
            .type = TamselFramework::UI::EPopupLoadType::RESOURCES};

// The pause screen of a battle: while it is open the engine's time scale is 0 (engine-timed
// delays, animators, tweens and game time all stand still); it lists the passive cards chosen
// so far and offers continue, sound (nothing more) and home, which gives up the battle.
#pragma once
#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace Quillmoor::InGame {

struct PopupTemplates;

class InGameSettingPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/InGameSettingPopup"};

    /// Time scale 0; one slot per chosen passive card, in order.
    void OnEnter(const std::any& data) override;
    /// Time scale 1; the slots destroyed.
    void OnExit() override;
    void OnClickContinueButton();
    void OnClickSoundButton();
    /// Hidden, then the defeat state pushed (nothing once a result is shown).
    void OnClickHomeButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PopupTemplates;

    void DestroySlots();

    Engine::Ref<Engine::Button> _continueBtn;
    Engine::Ref<Engine::Button> _soundBtn;
    Engine::Ref<Engine::Button> _homeBtn;
    /// Template key of one card slot (an InGameDefaultSlot).
    std::string _slotPrefab;
    Engine::Ref<Engine::Transform> _gridTr;
    std::vector<Engine::Ref<Engine::GameObject>> _slots;
    std::array<Engine::Connection, 3> _clickConnections;
};

}  // namespace Quillmoor::InGame

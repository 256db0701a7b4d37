// The level-up choice: up to three passive cards open one by one, the player picks one, it is
// applied and the popup closes. Every wait is engine time, so it works while the game speed
// is 0. An argument that is not a list of ids, or a list that makes no slot, closes it at once
// (IsDone), so the battle never waits for a choice that cannot be made.
#pragma once
#include <any>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"

namespace Quillmoor::InGame {

class PassiveCardSlot;
struct PassiveCardTemplates;

class InGamePassiveCardPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/InGamePassiveCardPopup"};

    /// Seconds of engine time.
    float OPEN_DELAY_TIME = 0.25f;
    float OPEN_GAP_TIME = 0.15f;
    float CLICK_DELAY_TIME = 0.5f;

    /// `data`: std::vector<int> of offered card ids.
    void OnEnter(const std::any& data) override;
    /// Slots released, title hidden.
    void OnExit() override;
    /// IsDone, then hidden through the UI manager (run by name "Close").
    void Close();
    /// True once a card was chosen and the popup closed.
    bool IsDone() const { return _isDone; }

private:
    friend struct PassiveCardTemplates;

    Engine::Task<void> SetupSlots(std::vector<int> ids);
    /// A click counts only while choosing is open: sound, the card applied, OnSelected.
    void OnClickSlot(PassiveCardSlot* slot);
    /// Choosing closed; select and dim clips; Close after CLICK_DELAY_TIME.
    void OnSelected(PassiveCardSlot* slot);

    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::Transform> _slotLayout;
    std::vector<Engine::Ref<PassiveCardSlot>> _passiveCardSlots;
    bool _isDone = false;
    bool _isCanClick = false;
};

}  // namespace Quillmoor::InGame

// The result of a battle: the height reached and the best, the win or defeat panel, the gold
// collected (credited in both outcomes), the progress recorded (a cleared stage advances
// ClearStageId by one and starts its best score from 0; otherwise the best score is kept up), a
// save, and the exit button that leads to the lobby and then tears the battle down. It credits
// and saves once per battle, and its exit answers the first press only. ClearStageId is
// recorded as it comes, also past the last stage when that one is cleared: the lobby copes
// with a stage it has no row for.
#pragma once
#include <any>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct PopupTemplates;

class InGameEndPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/InGameEndPopup"};
    /// Seconds of the exit button's fade-in.
    static constexpr float FADE_TIME = 0.5f;
    /// The gold item's id (the reward slot).
    static constexpr int GOLD_ITEM_ID = 41001;
    /// The enter animation's event that makes the gold slot.
    static constexpr const char* CREATE_SLOTS_EVENT = "CreateSlots";

    /// `data`: the boxed bool, true for a cleared stage.
    void OnEnter(const std::any& data) override;
    /// The enter animation's event: the gold slot ("UI/Slot_Fade"), ShowExitButton when done.
    void CreateSlots();
    void ShowExitButton();
    void OnClickedExitButton();
    /// Hidden; the change to "LobbyScene" behind a fade awaited; then the teardown.
    Engine::Task<void> ExitAsync();
    /// What the popup was entered with.
    bool IsCleared() const { return _isCleared; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PopupTemplates;

    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Image> _exitButtonImg;
    Engine::Ref<Engine::Text> _clearCnt;
    Engine::Ref<Engine::Text> _clearDesc;
    Engine::Ref<Engine::GameObject> _light;
    Engine::Ref<Engine::GameObject> _winPanel;
    Engine::Ref<Engine::GameObject> _defeatPanel;
    Engine::Ref<Engine::Transform> _gridLayout;
    /// The gold slot made by CreateSlots; wired, so it is still released after a hide.
    std::vector<Engine::Ref<Engine::GameObject>> _rewardSlots;
    bool _isCleared = false;
    bool _isExiting = false;
    Engine::Connection _exitConnection;
    Engine::Connection _createSlotsEvent;
};

}  // namespace Quillmoor::InGame

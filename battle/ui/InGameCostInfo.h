// The cost gauge beside the card hand: the whole cost as a number, the point being regenerated
// as a fill (CostInc), animations for gains, spends and refused presses, and the fever mark.
// During fever no gain or spend animation plays and the last animated value stays, so the first
// change after fever compares with the value from before it. A later fever extends the one end
// time of the mark (engine time).
#pragma once
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI {
class UIShakeEffect;
}  // namespace Quillmoor::UI

namespace Quillmoor::InGame {

struct HudTemplates;

class InGameCostInfo final : public Engine::Component {
public:
    // Animator states.
    static constexpr const char* NO_COST_STATE = "UI_No_Cost";
    static constexpr const char* FEVER_TIME_STATE = "UI_FeverTime_Cost";
    static constexpr const char* IDLE_STATE = "UI_Idle_Cost";
    static constexpr const char* DROP_STATE = "UI_Drop_Cost";
    static constexpr const char* SPEND_STATE = "UI_Spend_Cost";

    /// Where cost pick-ups fly to: the fill image.
    Engine::Transform* CostTr() const;
    /// Fill 0, the current Cost, no fever mark; following Cost and CostInc (once each).
    void Initialize();
    void RefreshCostInc(float costInc);
    void RefreshCost(int cost);
    /// Shake and "UI_No_Cost"; the number stays.
    void PlayNoCostAnimation();
    /// Fever mark and "UI_FeverTime_Cost" until `duration` seconds of engine time from now (a
    /// later call extends the end).
    void SetupFeverTime(float duration);
    /// Mark hidden, "UI_Idle_Cost".
    void SetDisableFeverTime();

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<UI::UIShakeEffect> _shake;
    Engine::Ref<Engine::GameObject> _feverTimeEffect;
    int _currentCost = 0;
    /// Engine time at which the fever mark ends.
    double _feverEndTime = 0;
    Engine::Connection _costConnection;
    Engine::Connection _costIncConnection;
};

}  // namespace Quillmoor::InGame

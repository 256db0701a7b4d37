// A card of the deck page's lists ("UI/Slot_SkillGrowth"): frame, icon, cost, level, pieces
// bar, the upgrade arrow (pieces enough for the next level) and the in-deck mark. A tap runs
// the page's handler (which opens the card's growth popup) and then the tutorial callback.
// While the tutorial runs only the slot of card TutorialFocusKeys::TUTORIAL_CARD_ID keeps its
// focus item; every other slot drops it at Initialize.
#pragma once
#include <climits>
#include <cstdint>
#include <functional>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/rows/ItemSkillData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

class SkillGrowthSlot final : public Engine::Component, public System::ITutorialCondition {
public:
    static constexpr const char* TEMPLATE_KEY = "UI/Slot_SkillGrowth";
    static constexpr const char* GRAY_SCALE_ON = "SkillGrowth_Slot_GrayScale_On";
    static constexpr const char* GRAY_SCALE_OFF = "SkillGrowth_Slot_GrayScale_Off";
    /// GetNeedPiece when the next level has no row: the card counts as at its maximum.
    static constexpr std::int32_t NO_NEXT_LEVEL = INT_MAX;

    struct Parts {
        Engine::Button* slotBtn = nullptr;
        Engine::Animation* animation = nullptr;
        Engine::GameObject* jumpingArrow = nullptr;
        Engine::GameObject* check = nullptr;
        Engine::Image* maskImg = nullptr;
        Engine::Image* dimImg = nullptr;
        Engine::Image* frameImg = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::Text* costText = nullptr;
        Engine::Text* levelText = nullptr;
        Engine::Text* amountText = nullptr;
        Engine::Slider* amountSlider = nullptr;
    };
    void Setup(const Parts& parts);

    /// Shows card `id`; taps go to `onClickCallback`. Replaces the button's listeners, drops
    /// the focus item unless this is the tutorial's card before the clear, and refreshes.
    void Initialize(std::int32_t id, std::function<void()> onClickCallback);
    /// Level, pieces, bar, arrow and grey scale from the save data.
    void Refresh();
    void SetEquip(bool isEquip);
    /// Pieces from `curLevel` to the next level: 0 for a card not owned (curLevel <= 0), the
    /// `piece` of the row of level curLevel + 1, NO_NEXT_LEVEL (logged) without that row.
    static std::int32_t GetNeedPiece(std::int32_t itemId, std::int32_t curLevel);
    /// The tap handler, then the tutorial callback.
    void OnClick();

    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

    /// The item id.
    std::int32_t ID = 0;
    /// The owned level at the last Refresh (0: not owned).
    std::int32_t Level = 0;
    bool IsEquip = false;

private:
    Engine::Ref<Engine::Button> _slotBtn;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::GameObject> _jumpingArrow;
    Engine::Ref<Engine::GameObject> _check;
    Engine::Ref<Engine::Image> _maskImg;
    Engine::Ref<Engine::Image> _dimImg;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Slider> _amountSlider;
    /// Null for an id without a row (logged; shown as absent).
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    std::function<void()> _onClickCallback;
    Engine::Signal<> _onTutorialCompleteCallback;
    Engine::Connection _click;
};

}  // namespace Quillmoor::Common

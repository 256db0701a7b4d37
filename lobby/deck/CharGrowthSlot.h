// A character of the character page's lists ("UI/Slot_CharGrowth"): as SkillGrowthSlot, with
// the grade's character frame and the profile sprite, no cost (the cost box hides) and no
// tutorial callback.
#pragma once
#include <climits>
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

// A list card that keeps its character's id, level and equip mark for the page to read. The page
// creates it, calls Initialize with the id and a click callback, and later calls Refresh and
// SetEquip on it.
class CharGrowthSlot final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "UI/Slot_CharGrowth";
    static constexpr const char* GRAY_SCALE_ON = "CharGrowth_Slot_GrayScale_On";
    static constexpr const char* GRAY_SCALE_OFF = "CharGrowth_Slot_GrayScale_Off";
    // Equals the INT_MAX that GetNeedPiece returns without a next row, which CardGrowthView::Of
    // takes as the maximum level.
    static constexpr std::int32_t NO_NEXT_LEVEL = INT_MAX;

    // The widgets for Setup. A member left null is skipped when the slot is drawn.
    struct Parts {
        Engine::Button* slotBtn = nullptr;
        Engine::Animator* animatior = nullptr;
        Engine::GameObject* costBox = nullptr;
        Engine::GameObject* jumpingArrow = nullptr;
        Engine::GameObject* check = nullptr;
        Engine::Image* frameImg = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::Text* costText = nullptr;
        Engine::Text* levelText = nullptr;
        Engine::Text* amountText = nullptr;
        Engine::Slider* amountSlider = nullptr;
    };
    void Setup(const Parts& parts);

    void Initialize(std::int32_t id, std::function<void()> onClickCallback);
    /// As SkillGrowthSlot::Refresh, from the save's characters; hides the cost box.
    void Refresh();
    void SetEquip(bool isEquip);
    /// As SkillGrowthSlot::GetNeedPiece.
    static std::int32_t GetNeedPiece(std::int32_t charId, std::int32_t curLevel);
    static std::int32_t GetCost(std::int32_t charId) {
        (void)charId;
        return 0;
    }
    // Runs the callback given to Initialize; does nothing when that callback is empty.
    void OnClick();

    std::int32_t ID = 0;
    // Level as of the last Refresh, 0 when not owned. The page picks the owned or unowned list by
    // it, so call Refresh before reading it.
    std::int32_t Level = 0;
    // Changed only by SetEquip; Refresh leaves it alone.
    bool IsEquip = false;

private:
    Engine::Ref<Engine::Button> _slotBtn;
    Engine::Ref<Engine::Animator> _animatior;
    Engine::Ref<Engine::GameObject> _costBox;
    Engine::Ref<Engine::GameObject> _jumpingArrow;
    Engine::Ref<Engine::GameObject> _check;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Slider> _amountSlider;
    std::function<void()> _onClickCallback;
    // The connection made in Initialize; its handler captures this slot.
    Engine::Connection _click;
};

}  // namespace Quillmoor::Common

// A deck slot: shows deck entry SlotIndex (mask, grade frame, icon, cost, level). While the
// deck page's selector is open it shakes and is tappable; a tap hands the slot to the page
// (which equips the selected card there) and then raises the tutorial callback. Index -1 is
// the selector's display of the card to equip. An entry of 0 or an unknown id shows an empty
// slot (logged), never a missing row.
#pragma once
#include <cstdint>
#include <functional>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/rows/ItemSkillData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

class SkillSelectSlot final : public Engine::Component, public System::ITutorialCondition {
public:
    using ClickCallback = std::function<void(SkillSelectSlot*)>;

    static constexpr const char* SHAKE_START = "UI_Slot_Shake_Start";
    static constexpr const char* SHAKE_IDLE = "UI_Slot_Shake_Idle";

    struct Parts {
        Engine::Button* selectBtn = nullptr;
        Engine::Image* maskImg = nullptr;
        Engine::Image* frameImg = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::Text* costText = nullptr;
        Engine::Text* levelText = nullptr;
        Engine::Animation* animation = nullptr;
    };
    void Setup(const Parts& parts);

    /// Shows item `deckId` as slot `slotIndex`; `onClickCallback` (may be empty) gets taps.
    void SetData(int slotIndex, std::int32_t deckId, ClickCallback onClickCallback);
    void PlayAnimation();
    void StopAnimation();
    void SetEnableBtn(bool isActive);
    /// The callback with this slot, then the tutorial callback.
    void OnClickSlot();

    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

    /// The slot's index in the deck; -1 for the selector's display.
    int SlotIndex = -1;
    /// The item id shown; 0 for an empty slot.
    std::int32_t SlotDeckId = 0;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _selectBtn;
    Engine::Ref<Engine::Image> _maskImg;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Signal<> _onTutorialCompleteCallback;
    /// The item's row; null for an empty slot.
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    ClickCallback _onClickCallback;
    Engine::Connection _click;
};

}  // namespace Quillmoor::Common

// One card of the hand. Pressing shows the card's tooltip (and, without enough cost, shakes
// and plays the gauge's no-cost animation); dragging an active, affordable card makes its
// item-skill object and aims it (the battle runs at game speed 0.2 unless a tutorial lesson
// says otherwise); pulling back below the cancel line cancels the aim while the finger stays
// down; releasing above it, during the combat state and with enough cost, plays the card and
// queues the slot's refill. The aim runs ahead of the finger by |bottom centre - p| / 9000 + 1.
//
// At most one slot is selected at a time: a second finger cannot drag another card while one
// is aimed. A tutorial step waits on it (ITutorialCondition): its signal is raised when the card
// is played, before the card's effect. An empty slot (id 0) shows its lock and takes no card.
#pragma once
#include <functional>
#include <memory>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/rows/ItemSkillData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI {
class UIShakeEffect;
}  // namespace Quillmoor::UI

namespace Quillmoor::InGame {

class IItemSkill;
class InGameSkillInput;
struct CardTemplates;

class InGameSkillSlot final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler,
                              public System::ITutorialCondition {
public:
    /// Pixels: how strongly the aim runs ahead of the finger.
    static constexpr float SCREEN_MODIFIED_POWER = 9000.0f;

    /// The slot being dragged, or null.
    static InGameSkillSlot* SelectedSlot() { return _selectedSlot.Get(); }

    /// Sprites, cost text, inactive, usable, the current cost shown and followed (once).
    /// `itemSkillId` 0 makes an empty, locked slot.
    void Initialize(int itemSkillId, int slotIndex, std::function<void()> noCostCallback);
    /// White text and usable when `cost` covers the card; red and not usable otherwise.
    void RefreshCost(int cost);
    void SetUsable(bool isUsable);
    /// Whether the hand accepts this card now.
    void SetActive(bool isActive);
    /// Aiming: the item-skill object on, the card drawn on the field, game speed 0.2.
    void BeginDrawUI();
    /// Cancelled or done: the object off, the card back in its slot, default game speed.
    void EndDrawUI();
    /// EndDrawUI, the item-skill object cleared, no slot selected.
    void Reset();
    void OnChangeActiveUI();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    /// Only an active, usable slot begins; the aim starts where the finger is.
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    /// Raised when the card is played, before the card's effect.
    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialComplete; }
    /// Raised when the card is pressed without enough cost (Initialize connects the hand's
    /// feedback to it).
    Engine::Signal<>& NoCostCallback() { return _noCostCallback; }

    int SlotIndex() const { return _slotIndex; }
    /// The card's id; 0 for an empty slot.
    int ItemSkillId() const;
    bool IsActive() const { return _isActive; }
    bool IsUsable() const { return _isUsable; }
    /// The aimed card's object while a drag is in progress, else null.
    IItemSkill* ItemSkill() const { return _itemSkill.Get(); }
    /// The aim's screen position (pixels), set at the drag's begin and at each drag event.
    Engine::Vector2 ModifiedScreenPos() const { return _modifiedScreenPos; }

protected:
    void OnDestroy() override;

private:
    friend struct CardTemplates;

    /// Where the aim is for a pointer at `screenPosition`: ahead of the finger by the distance
    /// from the bottom centre of the screen.
    Engine::Vector2 ModifiedScreenPosition(Engine::Vector2 screenPosition);
    /// The card drawn at a world point (the canvas is an overlay: its world is screen pixels).
    void PlaceAt(Engine::Vector2 worldPosition);
    void SetSpeedForAim(bool aiming) const;

    static inline Engine::Ref<InGameSkillSlot> _selectedSlot;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Transform> _initParent;
    /// The bottom HUD's object: an aimed card is drawn under it.
    Engine::Ref<Engine::Transform> _dragParent;
    /// The hand that refills the slot once its card is played.
    Engine::Ref<InGameSkillInput> _input;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _maskImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Image> _lockImg;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::GameObject> _dim;
    Engine::Ref<UI::UIShakeEffect> _shakeEffect;
    Engine::Signal<> _noCostCallback;
    Engine::Connection _noCostConnection;
    Engine::Signal<> _onTutorialComplete;
    std::shared_ptr<const Engine::Sprite> _initFrameSprite;
    std::shared_ptr<const Engine::Sprite> _disableFrameSprite;
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    int _slotIndex = 0;
    /// The played card's object while a drag is in progress.
    Engine::Ref<IItemSkill> _itemSkill;
    Engine::Vector2 _modifiedScreenPos;
    /// Screen pixels: the cancel line.
    float _activePosY = 0;
    float _distanceRatio = 1;
    bool _isActive = false;
    bool _isUsable = false;
    Engine::Connection _costConnection;
};

}  // namespace Quillmoor::InGame

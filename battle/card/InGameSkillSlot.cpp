/*
 * Turns pointer events on one card of the hand into an aimed cast. OnBeginDrag creates the item
 * skill and claims _selectedSlot, OnDrag moves the aim and switches between aiming and cancelled
 * at the cancel line, and OnEndDrag casts or drops the card and ends in Reset. A drag starts only
 * with _isActive, set by the hand, and _isUsable, which follows the battle's cost through
 * RefreshCost. Initialize comes first and runs again for each refill. BeginDrawUI and EndDrawUI
 * also set the hand's shared cancel flag and the game speed.
 */
#include "battle/card/InGameSkillSlot.h"

#include <cmath>
#include <string>

#include "battle/card/InGameSkillInput.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/skill/IItemSkill.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/tutorial/InGameTutorial.h"
#include "battle/ui/InGameSkillInfo.h"
#include "battle/ui/InGameTopUI.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIShakeEffect.h"
#include "core/util/CameraUtil.h"
#include "engine/Platform.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::ItemSkillData;

/// Game speed while a card is aimed.
constexpr float AIM_GAME_SPEED = 0.2f;
/// Screen pixels above the press that the aim must reach to count.
constexpr float CANCEL_LINE_HEIGHT = 100.0f;

constexpr Engine::Color COST_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color NO_COST_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

void SetShown(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.Get())
        i->gameObject()->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* t = text.Get())
        t->gameObject()->SetActive(shown);
}

// Null when the starter, the top UI or the info panel is absent; the pointer handlers then go on
// without a tooltip.
InGameSkillInfo* Tooltip() {
    InGameStarter* starter = InGameStarter::Instance();
    InGameTopUI* top = starter != nullptr ? starter->TopUI() : nullptr;
    return top != nullptr ? top->SkillInfo() : nullptr;
}

int CurrentCost() {
    return InGameStageManager::Instance().Cost().Value();
}

}  // namespace

void InGameSkillSlot::Initialize(int itemSkillId, int slotIndex,
                                 std::function<void()> noCostCallback) {
    _slotIndex = slotIndex;
    _itemSkillData = itemSkillId != 0 ? &GetData<ItemSkillData>::Find(itemSkillId) : nullptr;
    if (_itemSkillData != nullptr && _itemSkillData->ID == 0)
        _itemSkillData = nullptr;  // a card the tables do not know is no card

    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    const int id = ItemSkillId();
    const bool hasCard = id != 0;
    if (Engine::Image* mask = _maskImg.Get())
        mask->SetSprite(hasCard && atlas != nullptr ? atlas->GetMaskSprite(id) : nullptr);
    if (Engine::Image* frame = _frameImg.Get()) {
        frame->SetSprite(hasCard && atlas != nullptr ? atlas->GetItemFrameSpriteByID(id)
                                                     : _disableFrameSprite);
        // Kept so that OnChangeActiveUI can bring this frame back after showing the disabled one.
        _initFrameSprite = frame->GetSprite();
    }
    if (Engine::Image* icon = _iconImg.Get()) {
        icon->SetSprite(hasCard && atlas != nullptr ? atlas->GetItemSkillIconSprite(id) : nullptr);
        icon->gameObject()->SetActive(hasCard);
    }
    if (Engine::Text* cost = _costText.Get())
        cost->SetText(hasCard ? std::to_string(_itemSkillData->NeedMp) : std::string());

    // An empty callback is replaced by one that does nothing, because calling an empty
    // std::function throws.
    _noCostConnection = _noCostCallback.Connect(noCostCallback ? std::move(noCostCallback)
                                                               : std::function<void()>([] {}));
    _isActive = false;
    SetUsable(true);
    // The connection below reports only later changes, so the current cost is applied here by
    // hand. For an empty slot this call also turns the usable state just set back to locked.
    RefreshCost(CurrentCost());
    // A slot set up again follows the cost once (the stage's Cost is made anew per battle).
    _costConnection = InGameStageManager::Instance().Cost().OnValueChanged.Connect(
        [this](int cost) { RefreshCost(cost); });
}

// Reaching the price exactly is enough: with NeedMp 3, a cost of 3 unlocks the card and 2 locks it
// and turns the number red. An empty slot stays locked at any cost.
void InGameSkillSlot::RefreshCost(int cost) {
    if (_itemSkillData == nullptr) {
        SetUsable(false);
        return;
    }
    const bool covered = cost >= _itemSkillData->NeedMp;
    if (Engine::Text* text = _costText.Get())
        text->SetColor(covered ? COST_COLOR : NO_COST_COLOR);
    SetUsable(covered);
}

void InGameSkillSlot::SetUsable(bool isUsable) {
    _isUsable = isUsable;
    if (Engine::GameObject* dim = _dim.Get())
        dim->SetActive(!isUsable);
    SetShown(_lockImg, !isUsable);
}

// Changes only the flag that the drag handlers test; the matching look is drawn by
// OnChangeActiveUI.
void InGameSkillSlot::SetActive(bool isActive) {
    _isActive = isActive;
}

// Runs at the start of a drag and again on each drag event at or above the cancel line, so its
// steps must bear repeating. The card's own pictures are hidden while the skill's indicator is
// shown.
void InGameSkillSlot::BeginDrawUI() {
    InGameSkillInput::SetIsCanceled(false);
    if (IItemSkill* skill = _itemSkill.Get())
        skill->SetActive(true);
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetRaycastTarget(false);
    SetShown(_maskImg, false);
    SetShown(_costText, false);
    SetShown(_frameImg, false);
    if (Engine::Transform* drag = _dragParent.Get()) {
        transform()->SetParent(drag, true);
        transform()->SetAsFirstSibling();
    }
    SetSpeedForAim(true);
}

// Undoes BeginDrawUI but keeps _itemSkill and _selectedSlot, so a finger that dips below the
// cancel line can rise again and resume the same aim.
void InGameSkillSlot::EndDrawUI() {
    InGameSkillInput::SetIsCanceled(true);
    if (IItemSkill* skill = _itemSkill.Get())
        skill->SetActive(false);
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetRaycastTarget(true);
    SetShown(_maskImg, true);
    SetShown(_costText, true);
    SetShown(_frameImg, true);
    if (Engine::Transform* home = _initParent.Get()) {
        transform()->SetParent(home, false);
        transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    SetSpeedForAim(false);
}

void InGameSkillSlot::Reset() {
    // Comes before the skill reference is dropped, as it still needs the skill to switch it off.
    EndDrawUI();
    if (IItemSkill* skill = _itemSkill.Get())
        skill->Clear();
    _itemSkill.Reset();
    if (_selectedSlot.Get() == this)
        _selectedSlot.Reset();
}

// An inactive slot shows the disabled frame without cost, icon, dim or lock; the dim and the lock
// appear only on an active slot whose card is not usable.
void InGameSkillSlot::OnChangeActiveUI() {
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetSprite(_isActive ? _initFrameSprite : _disableFrameSprite);
    SetShown(_costText, _isActive);
    SetShown(_iconImg, _isActive && _itemSkillData != nullptr);
    const bool locked = _isActive && !_isUsable;
    if (Engine::GameObject* dim = _dim.Get())
        dim->SetActive(locked);
    SetShown(_lockImg, locked);
}

void InGameSkillSlot::OnPointerDown(Engine::PointerEventData&) {
    if (_itemSkillData == nullptr)
        return;
    if (InGameSkillInfo* tooltip = Tooltip()) {
        tooltip->SetData(_itemSkillData->ID);
        tooltip->Show();
    }
    // The tooltip has already been shown, so a card too dear to play can still be read. The press
    // then shakes the card and raises the callback that the hand ties to its cost gauge.
    if (CurrentCost() < _itemSkillData->NeedMp) {
        if (UI::UIShakeEffect* shake = _shakeEffect.Get())
            shake->StartShake();
        _noCostCallback.Raise();
    }
}

void InGameSkillSlot::OnPointerUp(Engine::PointerEventData&) {
    if (InGameSkillInfo* tooltip = Tooltip())
        tooltip->Hide();
}

void InGameSkillSlot::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Only a card the hand accepts now and the cost covers; one card at a time.
    if (!_isActive || !_isUsable || _itemSkillData == nullptr)
        return;
    // Another slot's drag still holds the claim, so a second finger cannot start a second aim.
    if (InGameSkillSlot* selected = _selectedSlot.Get(); selected != nullptr && selected != this)
        return;
    IItemSkill* skill =
        InGameSkillManager::Instance().CreateItemSkill(_itemSkillData->ID, nullptr, {0.0f, 0.0f});
    if (skill == nullptr) {
        Debug::LogError("InGameSkillSlot: card " + std::to_string(_itemSkillData->ID) +
                        " has no item skill to aim");
        return;
    }
    _selectedSlot = this;
    _itemSkill = skill;
    // Kept off until it has been placed; BeginDrawUI switches it on at the end.
    skill->SetActive(false);
    // A press at y 200 puts the line at 300. OnDrag compares it with the pushed position, not the
    // finger: at a ratio of 1.5 a finger at y 200 already reaches it.
    _activePosY = eventData.position.y + CANCEL_LINE_HEIGHT;
    // The aim starts where the finger is, so a release without a drag event plays there.
    _modifiedScreenPos = ModifiedScreenPosition(eventData.position);
    const Engine::Vector3 world =
        Common::CameraUtil::ScreenToWorldPointInCamera(eventData.position);
    PlaceAt(skill->UpdateIndicatorPosition({world.x, world.y}));
    BeginDrawUI();
}

void InGameSkillSlot::OnDrag(Engine::PointerEventData& eventData) {
    if (_selectedSlot.Get() != this || !_isActive || !_isUsable)
        return;
    _modifiedScreenPos = ModifiedScreenPosition(eventData.position);
    // Landing exactly on the line still counts as aiming. Below it only the display and the cancel
    // flag change, and the drag goes on.
    if (_modifiedScreenPos.y < _activePosY) {
        EndDrawUI();
        return;
    }
    BeginDrawUI();
    if (IItemSkill* skill = _itemSkill.Get()) {
        const Engine::Vector3 world =
            Common::CameraUtil::ScreenToWorldPointInCamera(_modifiedScreenPos);
        PlaceAt(skill->UpdateIndicatorPosition({world.x, world.y}));
    }
}

void InGameSkillSlot::OnEndDrag(Engine::PointerEventData&) {
    if (_selectedSlot.Get() != this)
        return;
    System::GameFlowManager* flow = System::GameFlowManager::Instance();
    const bool inCombat = flow != nullptr && flow->CheckState<InGameCombatState>();
    if (_isActive && _isUsable && inCombat && _itemSkillData != nullptr) {
        // The cancel flag has to be read before Reset, whose EndDrawUI sets it to true. The cost
        // is compared once more at the moment of release.
        if (!InGameSkillInput::IsCanceled() && CurrentCost() >= _itemSkillData->NeedMp) {
            _onTutorialComplete.Raise();
            if (IItemSkill* skill = _itemSkill.Get())
                skill->Execute(_modifiedScreenPos);
            // The home parent is passed along because the slot may still sit under the drag
            // parent.
            if (InGameSkillInput* input = _input.Get())
                input->LoadNewSkillSlot(this, _initParent.Get());
        }
    }
    // Reached by a cast, a cancelled aim and a refused one alike, so the skill is cleared and the
    // claim freed each time. It follows Execute because it drops the skill.
    Reset();
}

int InGameSkillSlot::ItemSkillId() const {
    return _itemSkillData != nullptr ? _itemSkillData->ID : 0;
}

void InGameSkillSlot::OnDestroy() {
    // A screen torn down mid-aim leaves no card object and no slowed battle behind.
    if (_selectedSlot.Get() == this)
        Reset();
}

// Pushes the aim away from the bottom centre, further the farther the finger is from it, so a
// short drag reaches far up the screen. At the bottom centre the ratio is 1 and nothing moves. At
// a distance equal to SCREEN_MODIFIED_POWER it is 2: on a screen 1080 wide, x 740 becomes (740 -
// 540) * 2 + 540 = 940 and y 300 becomes 600.
Engine::Vector2 InGameSkillSlot::ModifiedScreenPosition(Engine::Vector2 screenPosition) {
    const float width = static_cast<float>(Engine::Platform::Screen().Width());
    // The bottom centre in the pointer's space (screen pixels), so the push is the same on
    // both sides of the screen.
    Engine::Vector2 bottomCentre{width * 0.5f, 0.0f};
    if (System::UIManager* ui = System::ManagerHub::UI()) {
        if (Engine::RectTransform* root = ui->RootRtr()) {
            const Engine::Vector2 local = ui->BottomCenter();
            const Engine::Vector3 screen = root->TransformPoint({local.x, local.y, 0.0f});
            bottomCentre = {screen.x, screen.y};
        }
    }
    const float ratio =
        Engine::Vector2::Distance(bottomCentre, screenPosition) / SCREEN_MODIFIED_POWER + 1.0f;
    _distanceRatio = ratio;
    return {(screenPosition.x - width * 0.5f) * ratio + width * 0.5f, screenPosition.y * ratio};
}

// Takes the world position the skill returned, which may differ from the one it was given, and
// converts it to screen pixels, the space this slot's transform is placed in.
void InGameSkillSlot::PlaceAt(Engine::Vector2 worldPosition) {
    const Engine::Vector2 screen =
        Common::CameraUtil::WorldToScreenPosition({worldPosition.x, worldPosition.y, 0.0f});
    transform()->SetPosition({screen.x, screen.y, 0.0f});
}

void InGameSkillSlot::SetSpeedForAim(bool aiming) const {
    // The summoning and skill lessons keep the battle at its speed while a card is aimed.
    if (InGameTutorial::IsSummonTutorial() || InGameTutorial::IsUseSkillTutorial())
        return;
    System::GameFlowManager* flow = System::GameFlowManager::Instance();
    if (flow == nullptr)
        return;
    // At 0.2 a second of battle takes five seconds while aiming. Ending the aim asks for the
    // default speed rather than a remembered one, so repeated calls do no harm.
    if (aiming)
        flow->SetUpdateSpeed(AIM_GAME_SPEED);
    else
        flow->SetupDefaultUpdateSpeed();
}

}  // namespace Quillmoor::InGame

/*
 * Lets the player pick one card and then closes itself. OnEnter starts SetupSlots, which makes the
 * slots, plays their opening clips in turn and only then sets _isCanClick. A click goes through
 * OnClickSlot to the card manager, and OnSelected plays the closing clips and schedules Close.
 * Close asks the UI manager to hide the popup, and OnExit stops whatever is pending and releases
 * the slots.
 */
#include "battle/passive/InGamePassiveCardPopup.h"

#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/PassiveCardSlot.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"

namespace Quillmoor::InGame {

namespace {

// The name ties Invoke to CancelInvoke, so a scheduled close can be called off.
constexpr const char* CLOSE_CALL = "Close";
constexpr const char* SETUP_TASK = "SetupSlots";

void Play(System::SFX sfx) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(sfx);
}

}  // namespace

void InGamePassiveCardPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // Reset on each entry, or a popup shown again would report the previous choice as done.
    _isDone = false;
    _isCanClick = false;
    if (Engine::GameObject* title = _title.Get())
        title->SetActive(true);
    std::vector<int> ids;
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. ids then
    // stays empty and SetupSlots closes the popup after its opening wait.
    if (const auto* offered = std::any_cast<std::vector<int>>(&data)) {
        ids = *offered;
    } else {
        Debug::LogError("[InGamePassiveCardPopup] shown without a list of card ids; it closes");
    }
    // A set-up left from an earlier entry could open clicking before the new slots have played
    // their clips.
    StopCoroutine(SETUP_TASK);
    StartCoroutine(SetupSlots(std::move(ids)), SETUP_TASK);
    Play(System::SFX::SFX_OutGame_LevelUp);
}

void InGamePassiveCardPopup::OnExit() {
    UIBase::OnExit();
    // Both pending steps are stopped before the slots go: the coroutine walks the same list, and a
    // late Close could hide a later showing.
    StopCoroutine(SETUP_TASK);
    CancelInvoke(CLOSE_CALL);
    _isCanClick = false;
    for (const Engine::Ref<PassiveCardSlot>& slot : _passiveCardSlots) {
        if (PassiveCardSlot* made = slot.Get())
            Common::AddressableUtil::Release(made->gameObject());
    }
    _passiveCardSlots.clear();
    if (Engine::GameObject* title = _title.Get())
        title->SetActive(false);
}

void InGamePassiveCardPopup::Close() {
    // Set before hiding, so whoever sees the popup go already finds it done; OnExit leaves the
    // flag as it is.
    _isDone = true;
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

// ids is taken by value because the coroutine goes on after OnEnter has returned and its list is
// gone.
Engine::Task<void> InGamePassiveCardPopup::SetupSlots(std::vector<int> ids) {
    for (int id : ids) {
        auto* slot = Common::AddressableUtil::Instantiate<PassiveCardSlot>(
            PassiveCardSlot::TEMPLATE_KEY, _slotLayout.Get());
        if (slot == nullptr)
            continue;  // logged by the asset utility
        slot->Initialize(id, [this](PassiveCardSlot* clicked) { OnClickSlot(clicked); });
        // Wired: the popup's hide renews the handles to its tree, and OnExit still releases it.
        _passiveCardSlots.push_back(Engine::Ref<PassiveCardSlot>::Wired(slot));
    }
    co_await Engine::WaitForSeconds(OPEN_DELAY_TIME);
    // Nothing to choose from: the battle must not wait at game speed 0 for a choice.
    if (_passiveCardSlots.empty()) {
        Close();
        co_return;
    }
    // The gap comes before each slot but the first. With three slots and the default times, the
    // clips start at about 0.25, 0.40 and 0.55 seconds, and clicking opens with the last one.
    for (std::size_t i = 0; i < _passiveCardSlots.size(); ++i) {
        if (i > 0)
            co_await Engine::WaitForSeconds(OPEN_GAP_TIME);
        if (PassiveCardSlot* slot = _passiveCardSlots[i].Get())
            slot->PlayClip(PassiveCardSlot::OPEN_CLIP);
    }
    _isCanClick = true;
}

void InGamePassiveCardPopup::OnClickSlot(PassiveCardSlot* slot) {
    if (!_isCanClick || slot == nullptr)
        return;
    // Closed before anything else runs: one card per level-up, however fast the taps come.
    _isCanClick = false;
    Play(System::SFX::SFX_Gacha_Summon);
    // Applied at the click and not at the close, so the choice stands even if the popup is hidden
    // during the closing delay.
    InGamePassiveCardManager::Instance().AddPassiveCard(slot->Data().ID);
    OnSelected(slot);
}

void InGamePassiveCardPopup::OnSelected(PassiveCardSlot* slot) {
    _isCanClick = false;
    for (const Engine::Ref<PassiveCardSlot>& each : _passiveCardSlots) {
        if (PassiveCardSlot* other = each.Get())
            other->PlayClip(other == slot ? PassiveCardSlot::SELECT_CLIP
                                          : PassiveCardSlot::DIM_CLIP);
    }
    // Keeps at most one close pending; the delay gives the select and dim clips time to be seen.
    CancelInvoke(CLOSE_CALL);
    Invoke(CLOSE_CALL, CLICK_DELAY_TIME, [this] { Close(); });
}

}  // namespace Quillmoor::InGame

/*
 * Holds the battle still between OnEnter and OnExit and gives the player three ways to press on.
 * OnEnter stops time and builds the card slots; OnExit starts time again and releases them.
 * Continue and home both close the popup through the UI manager, and home may then push the defeat
 * state. The clicks are connected once in Awake and cut in OnDestroy, so they last over repeated
 * showings.
 */
#include "battle/popup/InGameSettingPopup.h"

#include "battle/flow/InGameDefeatState.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/ui/InGameDefaultSlot.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "engine/Time.h"

namespace Quillmoor::InGame {

namespace {

/// The slots show their frames at the sprite's own pixels per unit.
constexpr float FRAME_PPUM = 1.0f;

void PlayButtonSound() {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Button_Big);
}

}  // namespace

void InGameSettingPopup::Awake() {
    UIBase::Awake();
    // A button that is not set gets an empty connection, so the array keeps its three entries and
    // OnDestroy can run over all of them.
    auto bind = [this](Engine::Button* button, void (InGameSettingPopup::*handler)()) {
        return button != nullptr ? button->OnClick.Connect([this, handler] { (this->*handler)(); })
                                 : Engine::Connection();
    };
    _clickConnections = {
        bind(_continueBtn.Get(), &InGameSettingPopup::OnClickContinueButton),
        bind(_soundBtn.Get(), &InGameSettingPopup::OnClickSoundButton),
        bind(_homeBtn.Get(), &InGameSettingPopup::OnClickHomeButton),
    };
}

void InGameSettingPopup::OnDestroy() {
    for (Engine::Connection& connection : _clickConnections)
        connection.Disconnect();
}

void InGameSettingPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // Engine time stops: delays, animators, tweens and with them game time.
    Engine::Time::SetTimeScale(0.0f);
    // Slots left from an entry without an exit go first, or the grid would list the cards twice.
    DestroySlots();
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    for (int id : InGamePassiveCardManager::Instance().SelectedPassiveCards()) {
        // A slot that cannot be made is skipped and the loop goes on, so the grid may show fewer
        // cards than were chosen.
        auto* slot =
            Common::AddressableUtil::Instantiate<InGameDefaultSlot>(_slotPrefab, _gridTr.Get());
        if (slot == nullptr)
            continue;  // logged by the asset utility
        const auto& card = Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::Find(id);
        slot->Setup(atlas != nullptr ? atlas->GetSprite(card.Icon) : nullptr, card.Grade,
                    FRAME_PPUM);
        // Wired: the hide renews the handles to the popup's tree, and OnExit still finds them.
        _slots.push_back(Engine::Ref<Engine::GameObject>::Wired(slot->gameObject()));
    }
}

void InGameSettingPopup::OnExit() {
    UIBase::OnExit();
    Engine::Time::SetTimeScale(1.0f);
    DestroySlots();
}

void InGameSettingPopup::OnClickContinueButton() {
    PlayButtonSound();
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

void InGameSettingPopup::OnClickSoundButton() {
    PlayButtonSound();
}

void InGameSettingPopup::OnClickHomeButton() {
    PlayButtonSound();
    // The hide comes before the check, so home still closes the popup after the battle has ended;
    // just the defeat state is left out then.
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
    // Once a result is shown, giving up would credit the battle a second time.
    if (InGameStarter::IsBattleEnded()) {
        Debug::Log("[InGameSettingPopup] the battle has ended; giving up does nothing more");
        return;
    }
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->PushState<InGameDefeatState>();
}

// A slot that is already gone reads as null and is passed over. The clear at the end makes a
// second call do nothing, so OnEnter and OnExit can both call this.
void InGameSettingPopup::DestroySlots() {
    for (const Engine::Ref<Engine::GameObject>& slot : _slots) {
        if (Engine::GameObject* made = slot.Get())
            Common::AddressableUtil::Release(made);
    }
    _slots.clear();
}

}  // namespace Quillmoor::InGame

/*
 * Runs one dialog step at a time: Initialize clears the last step, picks a side and starts
 * PrintDialog, which ends in PrintDone, and that schedules SetCanComplete. A touch enters the same
 * chain early by cancelling the typing and calling PrintDone itself. _allPrinted and _canComplete
 * mark how far the step has come and decide what OnTouch does. The typing lives in _cts and the
 * delay is a named Invoke, so each has to be cancelled separately.
 */
#include "lobby/tutorial/DialogTutorialHandler.h"

#include <string>

#include "core/data/LocalizeManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"

namespace Quillmoor::System {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get())
        go->SetActive(active);
}

}  // namespace

void DialogTutorialHandler::Setup(const Parts& parts) {
    _dimBtn = parts.dimBtn;
    _rightDialog = parts.rightDialog;
    _rightProfile = parts.rightProfile;
    _rightText = parts.rightText;
    _rightArrow = parts.rightArrow;
    _leftDialog = parts.leftDialog;
    _leftProfile = parts.leftProfile;
    _leftText = parts.leftText;
    _leftArrow = parts.leftArrow;
    _printGapTime = parts.printGapTime;
    _setNextDelay = parts.setNextDelay;
}

// Setup has to come first: the button is connected only here, and a later Setup would not move the
// connection.
void DialogTutorialHandler::Awake() {
    if (Engine::Button* dim = _dimBtn.Get())
        _dimClick = dim->OnClick.Connect([this] { OnTouch(); });
}

void DialogTutorialHandler::OnDestroy() {
    _cts.Cancel();
    Common::AddressableUtil::Release(_currentProfile);
    _currentProfile.reset();
}

void DialogTutorialHandler::Initialize(const TutorialData* data) {
    TutorialHandlerBase::Initialize(data);
    if (data == nullptr) {
        Debug::Log("DialogTutorialHandler.Initialize: tutorialData is null");
        return;
    }
    Common::AddressableUtil::Release(_currentProfile);
    _currentProfile.reset();
    // A callback attached before this call is dropped here.
    onCompleted = nullptr;
    _isCompleted = false;
    _canComplete = false;
    _allPrinted = false;
    // What the previous dialog left running belongs to it.
    _cts.Cancel();
    // A delay still pending from the previous dialog would set _canComplete while this one is
    // typing; the touch that ends the typing could then be followed at once by one that completes
    // the step.
    CancelInvoke(SET_CAN_COMPLETE);

    _currentProfile = Common::AddressableUtil::LoadAsset<Engine::Sprite>(data->Key);
    LocalizeManager* local = ManagerHub::Local();
    // Without a text the typing loop has nothing to do and PrintDone follows at once, so the step
    // can still be completed.
    _printStr = local != nullptr ? local->GetLocalizedString(data->ExecutionValue) : std::string();

    const bool left = data->CharacterPosition == Tamsel::Zqv::CharacterPosition::Left;
    const bool right = data->CharacterPosition == Tamsel::Zqv::CharacterPosition::Right;
    if (!left && !right) {
        // No box to show and so no way to complete: the lesson would stop here, at game speed
        // 0 in a battle. The step is skipped.
        Debug::LogWarning(data->CharacterPosition == Tamsel::Zqv::CharacterPosition::None
                              ? std::string("DialogTutorialHandler.Initialize: position is None")
                              : "DialogTutorialHandler.Initialize: position is " +
                                    std::to_string(static_cast<int>(data->CharacterPosition)));
        Debug::LogWarning("[ Tutorial ] row " + std::to_string(data->ID) +
                          ": a dialog without a side is skipped");
        Show(_leftDialog, false);
        Show(_rightDialog, false);
        Complete();
        return;
    }
    Engine::Image* profile = left ? _leftProfile.Get() : _rightProfile.Get();
    if (profile != nullptr)
        profile->SetSprite(_currentProfile);
    // The later methods use only these two references and never ask for the side, so both are set
    // before the typing starts.
    _printText = left ? _leftText : _rightText;
    _arrow = left ? _leftArrow : _rightArrow;
    // Both boxes are set each time, which hides the other side's box from an earlier step.
    Show(_leftDialog, left);
    Show(_rightDialog, right);
    if (SoundManager* sound = ManagerHub::Sound())
        sound->PlaySFX(left ? SFX::SFX_Tutorial_Hero : SFX::SFX_Tutorial_Minion_1);
    _cts.Run(PrintDialog(), "PrintDialog");
}

Engine::Task<void> DialogTutorialHandler::PrintDialog() {
    _allPrinted = false;
    Show(_arrow, false);
    const std::size_t length = Engine::Utf8::Length(_printStr);
    // 0.05 s gives 50 ms. The wait also follows the last character, so 20 characters take about 1
    // s before PrintDone.
    const int gapMilliseconds = static_cast<int>(_printGapTime * 1000.0f);
    std::size_t printed = 0;
    if (Engine::Text* text = _printText.Get())
        text->SetText(std::string());
    while (printed < length) {
        // A whole character at a time, never half of a multi-byte one.
        ++printed;
        // Fetched anew for each character, since the text object may be gone after a wait.
        if (Engine::Text* text = _printText.Get())
            text->SetText(std::string(Engine::Utf8::Prefix(_printStr, printed)));
        co_await Engine::Delay(gapMilliseconds);
    }
    PrintDone();
}

void DialogTutorialHandler::OnTouch() {
    if (!_allPrinted) {
        // Cancelled before PrintDone, so the loop can neither overwrite the whole text with a
        // shorter prefix nor schedule the delay a second time.
        _cts.Cancel();
        PrintDone();
    } else if (_canComplete) {
        Complete();
    }
}

void DialogTutorialHandler::PrintDone() {
    if (Engine::Text* text = _printText.Get())
        text->SetText(_printStr);
    _allPrinted = true;
    // Until this fires, a touch finds _allPrinted set and _canComplete unset and does nothing, so
    // a quick double touch does not skip the text.
    Invoke(SET_CAN_COMPLETE, _setNextDelay, [this] { SetCanComplete(); });
}

void DialogTutorialHandler::SetCanComplete() {
    Show(_arrow, true);
    _canComplete = true;
}

}  // namespace Quillmoor::System

/*
 * Shows the cost from two stage signals: Cost drives the number and the gain and spend animations,
 * CostInc the fill. Fever lies on top as a second state: while its mark is active RefreshCost
 * updates the number only, until the delayed call or a direct SetDisableFeverTime hides the mark.
 */
#include "battle/ui/InGameCostInfo.h"

#include <algorithm>
#include <string>

#include "battle/stage/InGameStageManager.h"
#include "core/ui/UIShakeEffect.h"
#include "engine/Time.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* FEVER_END_CALL = "SetDisableFeverTime";

}  // namespace

Engine::Transform* InGameCostInfo::CostTr() const {
    Engine::Image* fill = _fillImage.Get();
    return fill != nullptr ? fill->transform() : nullptr;
}

void InGameCostInfo::Initialize() {
    InGameStageManager& stage = InGameStageManager::Instance();
    if (Engine::Image* fill = _fillImage.Get())
        fill->SetFillAmount(0.0f);
    _currentCost = stage.Cost().Value();
    if (Engine::Text* text = _costText.Get())
        text->SetText(std::to_string(_currentCost));
    if (Engine::GameObject* fever = _feverTimeEffect.Get())
        fever->SetActive(false);
    CancelInvoke(FEVER_END_CALL);
    // An end time left from the last battle could win the max in SetupFeverTime and stretch the
    // first fever.
    _feverEndTime = 0;
    // The stage makes its values anew at each battle: drop the last battle's subscriptions.
    _costConnection.Disconnect();
    _costIncConnection.Disconnect();
    _costIncConnection =
        stage.CostInc().OnValueChanged.Connect([this](float inc) { RefreshCostInc(inc); });
    _costConnection = stage.Cost().OnValueChanged.Connect([this](int cost) { RefreshCost(cost); });
}

void InGameCostInfo::RefreshCostInc(float costInc) {
    if (Engine::Image* fill = _fillImage.Get())
        fill->SetFillAmount(costInc);
}

void InGameCostInfo::RefreshCost(int cost) {
    if (Engine::Text* text = _costText.Get())
        text->SetText(std::to_string(cost));
    const Engine::GameObject* fever = _feverTimeEffect.Get();
    // The number is already set when this returns. With 3 before a fever and 6 during it, a first
    // change to 5 afterwards is compared with 3 and plays as a gain.
    if (cost == _currentCost || (fever != nullptr && fever->ActiveSelf()))
        return;
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(cost > _currentCost ? DROP_STATE : SPEND_STATE, 0, 0.0f);
    _currentCost = cost;
}

void InGameCostInfo::PlayNoCostAnimation() {
    if (UI::UIShakeEffect* shake = _shake.Get())
        shake->StartShake();
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(NO_COST_STATE, 0, 0.0f);
}

void InGameCostInfo::SetupFeverTime(float duration) {
    if (Engine::GameObject* fever = _feverTimeEffect.Get())
        fever->SetActive(true);
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(FEVER_TIME_STATE, 0, 0.0f);
    // One end for the mark: a fever during a fever moves it later, never earlier.
    const double now = Engine::Time::ElapsedTime();
    // Started at 10 s for 5 s, the end is 15. A call at 12 s for 2 s gives 14 and leaves it at 15;
    // one at 13 s for 4 s gives 17 and replaces the pending call. A negative duration counts as 0.
    const double end = std::max(now + std::max(duration, 0.0f), _feverEndTime);
    if (end == _feverEndTime && IsInvoking(FEVER_END_CALL))
        return;
    _feverEndTime = end;
    CancelInvoke(FEVER_END_CALL);
    Invoke(FEVER_END_CALL, static_cast<float>(end - now), [this] { SetDisableFeverTime(); });
}

void InGameCostInfo::SetDisableFeverTime() {
    // A direct call can come before the timer, whose pending call would otherwise play the idle
    // state a second time.
    CancelInvoke(FEVER_END_CALL);
    if (Engine::GameObject* fever = _feverTimeEffect.Get())
        fever->SetActive(false);
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(IDLE_STATE, 0, 0.0f);
}

}  // namespace Quillmoor::InGame

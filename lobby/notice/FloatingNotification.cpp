/*
 * Runs one toast from its entry to its return to the UI pool. Awake binds the per-frame step to
 * the game loop until OnDestroy, so the step also reaches a pooled toast and relies on _isShowing
 * being false there. OnEnter restarts the sum and raises that flag; the step that reaches the
 * duration lowers it and calls Hide.
 */
#include "lobby/notice/FloatingNotification.h"

#include "core/data/LocalizeManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"

namespace Quillmoor::Common {

namespace {

System::UpdateCallback Handler(FloatingNotification* notice) {
    return System::UpdateCallback::Of<&FloatingNotification::ManagedUpdate>(notice);
}

}  // namespace

void FloatingNotification::Setup(Engine::Text* text) {
    _text = text;
}

void FloatingNotification::Awake() {
    UIBase::Awake();
    if (auto* flow = System::GameFlowManager::Instance())
        flow->AddUpdateHandler(Handler(this), System::UpdatePriority::Normal);
}

void FloatingNotification::OnDestroy() {
    if (auto* flow = System::GameFlowManager::Instance())
        flow->RemoveUpdateHandler(Handler(this));
}

void FloatingNotification::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    std::int32_t textId = 0;
    float duration = DEFAULT_DURATION;
    // The pointer form of any_cast gives null for another type instead of throwing; a pair of
    // int32 and double is another type too.
    if (const auto* notice = std::any_cast<NoticeData>(&data)) {
        textId = notice->first;
        duration = notice->second;
    }
    _timer = 0.0f;
    _delay = duration;
    _isShowing = true;
    if (Engine::Text* text = _text.Get()) {
        System::LocalizeManager* local = System::ManagerHub::Local();
        text->SetText(local != nullptr ? local->GetLocalizedString(textId) : std::string());
    }
}

void FloatingNotification::ManagedUpdate(float dt) {
    if (!_isShowing)
        return;
    _timer += dt;
    // With a duration of 1.0 and steps of 0.4 the sum runs 0.4, 0.8, 1.2, so the third step hides
    // the toast.
    if (_timer >= _delay) {
        _isShowing = false;
        Hide();
    }
}

void FloatingNotification::Hide() {
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

}  // namespace Quillmoor::Common

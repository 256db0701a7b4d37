/*
 * Runs a focus step from Initialize to Complete. The item is looked up at once or, failing that,
 * frame by frame in a scoped task, and FocusOn then creates the hint, connects the condition and
 * cuts the hole. SetFocusOn stores the hole's centre and size, which the mask, the panel placement
 * and the touch filter all read. The control's signal, a timed-out search and destruction all end
 * in ReleaseStep.
 */
#include "lobby/tutorial/FocusTutorialHandler.h"

#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/Time.h"
#include "engine/ui/Rect.h"
#include "lobby/tutorial/FocusSteps.h"

namespace Quillmoor::System {

void FocusTutorialHandler::Setup(Engine::Image* dim, Engine::Text* infoText) {
    _dim = dim;
    _infoText = infoText;
}

void FocusTutorialHandler::OnDestroy() {
    // The search stops before the step is released, so it cannot find an item afterwards and build
    // a new hint and connection.
    _targetSearch.Cancel();
    ReleaseStep();
}

void FocusTutorialHandler::Initialize(const TutorialData* data) {
    TutorialHandlerBase::Initialize(data);
    // A step left unfinished (its popup hidden early) lets go of its control first.
    _targetSearch.Cancel();
    ReleaseStep();
    if (data == nullptr) {
        Debug::Log("FocusTutorialHandler.Initialize: tutorialData is null");
        return;
    }
    _key = data->Key;
    _executionValue = data->ExecutionValue;
    Engine::Image* dim = _dim.Get();
    // The mask is looked up on the dim at each step; without one ApplyMask does nothing, while the
    // touch filter still works from the stored hole.
    _maskMaterial = dim != nullptr ? dim->GetComponent<TutorialMaskMaterial>() : nullptr;
    // Until the control is found the whole screen is dimmed and takes every touch.
    _hasHole = false;
    _center = {};
    _size = {};
    _localSize = {1.0f, 1.0f, 1.0f};
    _texture.reset();
    _alphaThreshold = 0.0f;
    ApplyMask();
    // The step's text shows at once, also while its control is still being looked for.
    if (Engine::Text* info = _infoText.Get()) {
        Engine::GameObject* panel = info->gameObject()->Parent();
        const bool hasText = _executionValue != 0;
        if (panel != nullptr)
            panel->SetActive(hasText);
        if (hasText)
            info->SetText(FocusSteps::Localized(_executionValue));
    }
    // An item that is already usable gets its hole within this call; the search starts only when
    // this first look fails.
    if (TutorialFocusItem* target = FocusSteps::FindTarget(_key)) {
        FocusOn(target);
    } else {
        _targetSearch.Run(SearchTarget(), "SearchTarget");
    }
}

Engine::Task<void> FocusTutorialHandler::SearchTarget() {
    // A control that the previous press opens shows a frame or more later.
    const double until = Engine::Time::ElapsedTime() + TARGET_WAIT_SECONDS;
    while (Engine::Time::ElapsedTime() < until) {
        // Waiting comes before looking because Initialize has already looked in this frame. The
        // deadline is tested before the wait, so one look can fall after it: with a deadline of
        // 12.0, a test at 11.99 still allows the look at 12.01.
        co_await Engine::NextFrame();
        if (TutorialFocusItem* target = FocusSteps::FindTarget(_key)) {
            FocusOn(target);
            co_return;
        }
    }
    Debug::Log("FocusTutorialHandler.Initialize: targetUI is null, key: " + _key);
    Debug::LogWarning("[ Tutorial ] " + FocusSteps::WhyNoTarget(_key) +
                      " within 2 s: the step is skipped");
    // Complete cancels the scope that runs this task, so it stays the last statement.
    Complete();
}

void FocusTutorialHandler::FocusOn(TutorialFocusItem* target) {
    _target = target;
    // The row's key doubles as the hint's catalogue key; a key that is not valid there just gives
    // a step without a hint.
    if (Common::AddressableUtil::IsValidKey(_key))
        _hint = Common::AddressableUtil::Instantiate<Engine::GameObject>(_key, transform());
    // The condition is used without a null check because both callers pass an item from
    // FindTarget, which rejects one lacking a condition or rectangle. The callback captures this,
    // so ReleaseStep must drop the connection when the step ends.
    _condition = target->Condition()->OnTutorialCompleteCallback().Connect([this] { Complete(); });
    SetFocusOn(target->UIElement(), target->Texture(), target->AlphaThreshold());
}

void FocusTutorialHandler::Complete() {
    TutorialHandlerBase::Complete();
    _targetSearch.Cancel();
    ReleaseStep();
}

// Can run repeatedly, since the references are null after the first pass. The hole's values stay
// as they are until the next Initialize resets them.
void FocusTutorialHandler::ReleaseStep() {
    if (Engine::GameObject* hint = _hint.Get()) {
        // Off first: a hint that lifted part of the screen puts it back before it goes.
        hint->SetActive(false);
        Common::AddressableUtil::Release(hint);
    }
    _hint = nullptr;
    _condition.Disconnect();
    _target = nullptr;
}

void FocusTutorialHandler::SetFocusOn(Engine::RectTransform* uiElement,
                                      std::shared_ptr<const Engine::Sprite> texture,
                                      float alphaThreshold) {
    if (uiElement == nullptr) {
        Debug::Log("FocusTutorialHandler.SetFocusOn: uiElement is null");
        return;
    }
    _texture = std::move(texture);
    _alphaThreshold = alphaThreshold;
    // The hole is a snapshot: if the control moves or changes size later, SetFocusOn has to be
    // called again.
    _center = FocusSteps::CentreOnRootCanvas(*uiElement);
    const Engine::Rect rect = uiElement->GetRect();
    _size = {rect.width, rect.height, 0.0f};
    _localSize = uiElement->LocalScale();
    _hasHole = true;
    ApplyMask();
    // Comes last because the placement reads the centre and size stored above.
    PlaceInfoPanel();
}

void FocusTutorialHandler::PlaceInfoPanel() {
    const Engine::Text* info = _infoText.Get();
    Engine::GameObject* panel = info != nullptr ? info->gameObject()->Parent() : nullptr;
    if (auto* rect =
            panel != nullptr ? dynamic_cast<Engine::RectTransform*>(panel->transform()) : nullptr)
        FocusSteps::PlaceInfoPanel(*rect, _center, _size);
}

// Copies the whole set of values each time, which lets Initialize erase the previous step's hole
// by resetting the fields and calling this.
void FocusTutorialHandler::ApplyMask() {
    TutorialMaskMaterial* mask = _maskMaterial.Get();
    if (mask == nullptr)
        return;
    mask->UseMaskTexture = _texture ? 1.0f : 0.0f;
    mask->MaskTex = _texture;
    mask->AlphaThreshold = _alphaThreshold;
    mask->Center = _center;
    mask->Size = _size;
    mask->LocalSize = _localSize;
    mask->Apply();
}

bool FocusTutorialHandler::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                                  Engine::Camera* eventCamera) const {
    const Engine::Image* dim = _dim.Get();
    // The flag is needed besides the size: a zero-sized hole at the origin would still let a touch
    // at the exact middle through, as the edges count as inside.
    if (dim == nullptr || !dim->gameObject()->ActiveSelf() || !_hasHole)
        return true;
    const Engine::Vector3 touch =
        FocusSteps::ToRootCanvas(FocusSteps::TouchWorldPoint(screenPoint, eventCamera));
    return !FocusSteps::IsInHole(_center, _size, touch);
}

}  // namespace Quillmoor::System

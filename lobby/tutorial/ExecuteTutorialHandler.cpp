#include "lobby/tutorial/ExecuteTutorialHandler.h"

#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/Time.h"
#include "engine/ui/Rect.h"
#include "lobby/tutorial/FocusSteps.h"

namespace Quillmoor::System {

void ExecuteTutorialHandler::Setup(Engine::Image* dim, Engine::Text* infoText) {
    _dim = dim;
    _infoText = infoText;
}

void ExecuteTutorialHandler::OnDestroy() {
    _targetSearch.Cancel();
    ReleaseStep();
}

void ExecuteTutorialHandler::Initialize(const TutorialData* data) {
    TutorialHandlerBase::Initialize(data);
    // A step left unfinished (its popup hidden early) lets go of its control first.
    _targetSearch.Cancel();
    ReleaseStep();
    if (data == nullptr) {
        Debug::Log("ExecuteTutorialHandler.Initialize: tutorialData is null");
        return;
    }
    _key = data->Key;
    _executionValue = data->ExecutionValue;
    Engine::Image* dim = _dim.Get();
    _maskMaterial = dim != nullptr ? dim->GetComponent<TutorialMaskMaterial>() : nullptr;
    // Until the control is found the whole screen is dimmed and takes every touch.
    _hasHole = false;
    _center = {};
    _size = {};
    _texture.reset();
    _alphaThreshold = 0.0f;
    ApplyMask();
    // The panel keeps the template's state; only its text is the step's, shown at once, also
    // while its control is still being looked for.
    if (Engine::Text* info = _infoText.Get())
        info->SetText(FocusSteps::Localized(_executionValue));
    if (TutorialFocusItem* target = FocusSteps::FindTarget(_key)) {
        FocusOn(target);
    } else {
        _targetSearch.Run(SearchTarget(), "SearchTarget");
    }
}

Engine::Task<void> ExecuteTutorialHandler::SearchTarget() {
    const double until = Engine::Time::ElapsedTime() + TARGET_WAIT_SECONDS;
    while (Engine::Time::ElapsedTime() < until) {
        co_await Engine::NextFrame();
        if (TutorialFocusItem* target = FocusSteps::FindTarget(_key)) {
            FocusOn(target);
            co_return;
        }
    }
    Debug::LogWarning("ExecuteTutorialHandler.Initialize: targetUI is null, key: " + _key);
    Debug::LogWarning("[ Tutorial ] " + FocusSteps::WhyNoTarget(_key) +
                      " within 2 s: the step is skipped");
    Complete();
}

void ExecuteTutorialHandler::FocusOn(TutorialFocusItem* target) {
    _target = target;
    // An execute row always has a hint; a missing template is logged by the asset look-up.
    _hint = Common::AddressableUtil::Instantiate<Engine::GameObject>(_key, transform());
    _condition = target->Condition()->OnTutorialCompleteCallback().Connect([this] { Complete(); });
    SetFocusOn(target->UIElement(), target->Texture(), target->AlphaThreshold());
}

void ExecuteTutorialHandler::Complete() {
    TutorialHandlerBase::Complete();
    _targetSearch.Cancel();
    ReleaseStep();
}

void ExecuteTutorialHandler::ReleaseStep() {
    if (Engine::GameObject* hint = _hint.Get()) {
        // Off first: a hint that lifted part of the screen puts it back before it goes.
        hint->SetActive(false);
        Common::AddressableUtil::Release(hint);
    }
    _hint = nullptr;
    _condition.Disconnect();
    _target = nullptr;
}

void ExecuteTutorialHandler::SetFocusOn(Engine::RectTransform* uiElement,
                                        std::shared_ptr<const Engine::Sprite> texture,
                                        float alphaThreshold) {
    if (uiElement == nullptr) {
        Debug::LogWarning("ExecuteTutorialHandler.SetFocusOn: uiElement is null");
        return;
    }
    _texture = std::move(texture);
    _alphaThreshold = alphaThreshold;
    _center = FocusSteps::CentreOnRootCanvas(*uiElement);
    const Engine::Rect rect = uiElement->GetRect();
    _size = {rect.width, rect.height, 0.0f};
    _hasHole = true;
    ApplyMask();
    PlaceInfoPanel();
}

void ExecuteTutorialHandler::PlaceInfoPanel() {
    const Engine::Text* info = _infoText.Get();
    Engine::GameObject* panel = info != nullptr ? info->gameObject()->Parent() : nullptr;
    if (auto* rect =
            panel != nullptr ? dynamic_cast<Engine::RectTransform*>(panel->transform()) : nullptr)
        FocusSteps::PlaceInfoPanel(*rect, _center, _size);
}

void ExecuteTutorialHandler::ApplyMask() {
    TutorialMaskMaterial* mask = _maskMaterial.Get();
    if (mask == nullptr)
        return;
    mask->UseMaskTexture = _texture ? 1.0f : 0.0f;
    mask->MaskTex = _texture;
    mask->AlphaThreshold = _alphaThreshold;
    mask->Center = _center;
    mask->Size = _size;
    // No local scale: the hole is the plain rectangle.
    mask->LocalSize = {1.0f, 1.0f, 1.0f};
    mask->Apply();
}

bool ExecuteTutorialHandler::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                                    Engine::Camera* eventCamera) const {
    const Engine::Image* dim = _dim.Get();
    if (dim == nullptr || !dim->gameObject()->ActiveSelf() || !_hasHole)
        return true;
    const Engine::Vector3 touch =
        FocusSteps::ToRootCanvas(FocusSteps::TouchWorldPoint(screenPoint, eventCamera));
    return !FocusSteps::IsInHole(_center, _size, touch);
}

}  // namespace Quillmoor::System

// The small UI effect components.
#include <algorithm>
#include <cmath>
#include "core/system/UpdateCallback.h"
#include "core/ui/UIFadeEffect.h"
#include "core/ui/UIMoveEffect.h"
#include "core/ui/UIRotateEffect.h"
#include "core/ui/UIScrollRect.h"
#include "core/ui/UIShakeEffect.h"
#include "core/ui/UISizeEffect.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::UI {

using System::GameFlowManager;
using System::UpdateCallback;
using System::UpdatePriority;

float PingPong01(float elapsed, float duration) {
    if (duration <= 0.0f)
        return 1.0f;  // no period: hold the far end
    const float k = elapsed / duration;
    // Floor keeps the remainder positive for negative input too: k -0.5 becomes 1.5. The clamps
    // take off rounding errors at the ends.
    const float wrapped = std::clamp(k - 2.0f * std::floor(k / 2.0f), 0.0f, 2.0f);
    return std::clamp(1.0f - std::fabs(wrapped - 1.0f), 0.0f, 1.0f);
}

// ---- fade ----

void UIFadeEffect::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

// Time 0 maps to _minAlpha in Update, so the pulse goes on from this value without a jump.
void UIFadeEffect::Restart() {
    _elapsedDt = 0.0f;
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(_minAlpha);
}

void UIFadeEffect::OnEnable() {
    Restart();
}

void UIFadeEffect::SetEnabled(bool isEnabled) {
    // The qualified name is needed: an unqualified call would come back to this method and
    // recurse.
    Engine::Component::SetEnabled(isEnabled);
    Restart();
}

void UIFadeEffect::Update() {
    // Stopping freezes the clock as well, so the pulse later resumes from the same phase.
    if (_isStop)
        return;
    _elapsedDt += Engine::Time::DeltaTime();
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(_minAlpha + (_maxAlpha - _minAlpha) * PingPong01(_elapsedDt, _duration));
}

// ---- rotate ----

void UIRotateEffect::Update() {
    if (_isStop)
        return;
    auto* t = transform();
    // _rotateSpeed is in turns per second: 0.5 with a frame of 0.02 s adds 3.6 degrees.
    t->SetLocalRotationZ(t->LocalRotationZ() + _rotateSpeed * 360.0f * Engine::Time::DeltaTime());
}

// ---- scroll ----

void UIScrollRect::Update() {
    Engine::RawImage* img = _img.Get();
    if (img == nullptr)
        return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Rect uv = img->UvRect();
    // Speeds are in UV units per second, so 0.1 shifts the image by a full texture width in 10
    // seconds. Width and height keep their values.
    uv.x += _xSpeed * dt;
    uv.y += ySpeed * dt;
    img->SetUvRect(uv);
}

// ---- shake ----

void UIShakeEffect::Awake() {
    // Subscribed for the component's whole life, not per shake; ManagedUpdate returns early while
    // idle. The manager is remembered so that OnDestroy unsubscribes from the same one, if it
    // still lives.
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        _flow = flow;
        flow->AddUpdateHandler(UpdateCallback::Of<&UIShakeEffect::ManagedUpdate>(this),
                               UpdatePriority::Normal);
    }
}

void UIShakeEffect::OnDestroy() {
    if (GameFlowManager* flow = _flow.Get())
        flow->RemoveUpdateHandler(UpdateCallback::Of<&UIShakeEffect::ManagedUpdate>(this));
}

void UIShakeEffect::StartShake() {
    // A second start during a shake would take the displaced position as the original and leave
    // the object there at the end.
    if (_isShaking)
        return;
    _originalPosition = transform()->LocalPosition();
    _isShaking = true;
    _currentShakeTime = 0.0f;
}

void UIShakeEffect::ManagedUpdate(float dt) {
    // Game speed 0 holds the shake where it is.
    if (!_isShaking || dt <= 0.0f)
        return;
    _currentShakeTime += dt;
    // Tested before the offset is applied, so the last step puts the object back exactly where it
    // started.
    if (_currentShakeTime >= shakeDuration) {
        _isShaking = false;
        transform()->SetLocalPosition(_originalPosition);
        return;
    }
    // Presentation draws from the cosmetic stream, so a shake never shifts a gameplay draw.
    const float a = Engine::Random::Cosmetic().Range(0.0f, 6.2831855f);
    const float k =
        shakeDuration > 0.0f ? std::clamp(_currentShakeTime / shakeDuration, 0.0f, 1.0f) : 1.0f;
    // The strength falls linearly: with shakeAmount 10, a quarter of the way through m is 7.5. The
    // sine picks a value between -m and m along shakeDir, added to the original position so that
    // offsets never pile up.
    const float m = shakeAmount * (1.0f - k);
    const float s = std::sin(a) * m;
    transform()->SetLocalPosition({_originalPosition.x + shakeDir.x * s,
                                   _originalPosition.y + shakeDir.y * s, _originalPosition.z});
}

// ---- size ----

void UISizeEffect::Awake() {
    _initialScale = transform()->LocalScale();
    _elapsedDt = 0.0f;
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        _flow = flow;
        flow->AddUpdateHandler(UpdateCallback::Of<&UISizeEffect::ManagedUpdate>(this),
                               UpdatePriority::Normal);
    }
}

void UISizeEffect::OnDestroy() {
    if (GameFlowManager* flow = _flow.Get())
        flow->RemoveUpdateHandler(UpdateCallback::Of<&UISizeEffect::ManagedUpdate>(this));
}

void UISizeEffect::ManagedUpdate(float dt) {
    if (_isStop)
        return;
    _elapsedDt += dt;
    // From scale 1 to target 1.2 with duration 0.5, the scale is 1.1 after 0.25 s, 1.2 after 0.5 s
    // and 1 again after 1 s.
    const float p = PingPong01(_elapsedDt, _duration);
    transform()->SetLocalScale(_initialScale + (_targetScale - _initialScale) * p);
}

}  // namespace Quillmoor::UI

// ---- move ----

namespace Quillmoor::UI {

void UIMoveEffect::Awake() {
    // Every enable starts from this position, so it must be read before OnEnable first moves the
    // object.
    _initialPosition = transform()->LocalPosition();
}

void UIMoveEffect::OnEnable() {
    // Ends the tween of an earlier enable, found by the id given below, before the position is
    // reset. Otherwise two tweens would write to the same transform.
    Engine::Tweens::Kill(this);
    transform()->SetLocalPosition(_initialPosition);
    const Engine::Vector3 end = _initialPosition + _moveVector;
    if (_duration <= 0.0f) {
        transform()->SetLocalPosition(end);  // no period: hold the far end
        return;
    }
    _tween = Engine::Tweens::LocalMove(transform(), end, _duration);
    _tween.SetEase(_ease).SetLoops(-1, Engine::LoopType::Yoyo).SetId(this);
}

}  // namespace Quillmoor::UI

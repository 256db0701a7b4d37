// The Tweens shortcuts on transforms, rectangles, graphics, sprites and canvas groups.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"

namespace Engine {

namespace {

// k is not clamped, so an ease that overshoots carries the value past its end: from 2 to 6 with k
// 1.1 gives 6.4.
float LerpFloat(const float& a, const float& b, float k) {
    return a + (b - a) * k;
}
float AddFloat(const float& a, const float& b) {
    return a + b;
}
Vector2 LerpV2(const Vector2& a, const Vector2& b, float k) {
    return a + (b - a) * k;
}
Vector2 AddV2(const Vector2& a, const Vector2& b) {
    return a + b;
}
Vector3 LerpV3(const Vector3& a, const Vector3& b, float k) {
    return a + (b - a) * k;
}
Vector3 AddV3(const Vector3& a, const Vector3& b) {
    return a + b;
}
Color LerpColor(const Color& a, const Color& b, float k) {
    return Color::LerpUnclamped(a, b, k);
}

// A tween of one value of a component: the getter and setter see the component only while
// it lives, and the tween dies with it.
template <typename T, typename C, typename Get, typename Set, typename Lerp, typename Add>
Tween Make(C* target, T to, float duration, Get get, Set set, Lerp lerp, Add add) {
    // The three lambdas below each copy this Ref rather than the raw pointer, because they are
    // called frames later, when the component may have been destroyed.
    Ref<C> ref = target;
    Tween tween = Tweens::MakeValue<T>(
        [ref, get]() -> T {
            // With the component gone there is nothing to read, so the getter answers a
            // value-initialised T, such as 0 for a float.
            C* c = ref.Get();
            return c != nullptr ? get(*c) : T{};
        },
        [ref, set](const T& v) {
            if (C* c = ref.Get())
                set(*c, v);
        },
        to, duration, lerp, add, target, [ref] { return ref.IsAlive(); });
    // MakeValue records only the component as target, so the object holding it is added here as a
    // second id, for kills by game object. A null target has no object to ask, and its tween keeps
    // the owner id it was made with.
    if (target != nullptr && tween.Core())
        tween.Core()->ownerId = target->gameObject();
    return tween;
}

}  // namespace

Tween Tweens::Move(Transform* target, Vector3 to, float duration) {
    return Make<Vector3>(
        target, to, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, LerpV3, AddV3);
}

Tween Tweens::MoveX(Transform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](Transform& t) { return t.Position().x; },
        [](Transform& t, const float& v) {
            // Reads the whole position anew at each step and replaces x alone, so y and z stay
            // free for other code or a MoveY running at the same time. With the transform at (1,
            // 2, 3) and v 5 it writes (5, 2, 3).
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        },
        LerpFloat, AddFloat);
}

Tween Tweens::MoveY(Transform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](Transform& t) { return t.Position().y; },
        [](Transform& t, const float& v) {
            // Only y changes; x and z go back as they were just read, so a MoveX on the same
            // transform is not undone.
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        },
        LerpFloat, AddFloat);
}

// Animates the position relative to the parent, so the object keeps following a parent that moves
// meanwhile.
Tween Tweens::LocalMove(Transform* target, Vector3 to, float duration) {
    return Make<Vector3>(
        target, to, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, LerpV3, AddV3);
}

Tween Tweens::LocalMoveX(Transform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, const float& v) {
            // A copy taken once at the start would pull the other two axes back to old values.
            Vector3 p = t.LocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        },
        LerpFloat, AddFloat);
}

Tween Tweens::LocalMoveY(Transform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, const float& v) {
            Vector3 p = t.LocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        },
        LerpFloat, AddFloat);
}

Tween Tweens::Scale(Transform* target, Vector3 to, float duration) {
    return Make<Vector3>(
        target, to, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, LerpV3, AddV3);
}

// Uniform scale: 2 becomes the target (2, 2, 2). The axes start from their own current values, so
// an uneven scale evens out over the tween.
Tween Tweens::Scale(Transform* target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tweens::AnchorPos(RectTransform* target, Vector2 to, float duration) {
    return Make<Vector2>(
        target, to, duration, [](RectTransform& t) { return t.AnchoredPosition(); },
        [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); }, LerpV2, AddV2);
}

Tween Tweens::AnchorPosX(RectTransform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](RectTransform& t) { return t.AnchoredPosition().x; },
        [](RectTransform& t, const float& v) {
            // y is read back at each step, which lets AnchorPosX and AnchorPosY run together with
            // different durations.
            Vector2 p = t.AnchoredPosition();
            p.x = v;
            t.SetAnchoredPosition(p);
        },
        LerpFloat, AddFloat);
}

Tween Tweens::AnchorPosY(RectTransform* target, float to, float duration) {
    return Make<float>(
        target, to, duration, [](RectTransform& t) { return t.AnchoredPosition().y; },
        [](RectTransform& t, const float& v) {
            Vector2 p = t.AnchoredPosition();
            p.y = v;
            t.SetAnchoredPosition(p);
        },
        LerpFloat, AddFloat);
}

Tween Tweens::SizeDelta(RectTransform* target, Vector2 to, float duration) {
    return Make<Vector2>(
        target, to, duration, [](RectTransform& t) { return t.SizeDelta(); },
        [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); }, LerpV2, AddV2);
}

// A whole colour is written at each step, alpha included, so a Fade on the same graphic at the
// same time competes for alpha, and whichever is advanced later in the frame wins. No add function
// is given for colours.
Tween Tweens::ColorTo(Graphic* target, Color to, float duration) {
    return Make<Color>(
        target, to, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, LerpColor, nullptr);
}

Tween Tweens::Fade(Graphic* target, float alpha, float duration) {
    return Make<float>(
        target, alpha, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, const float& a) { g.SetAlpha(a); }, LerpFloat, AddFloat);
}

Tween Tweens::ColorTo(SpriteRenderer* target, Color to, float duration) {
    return Make<Color>(
        target, to, duration, [](SpriteRenderer& s) { return s.GetColor(); },
        [](SpriteRenderer& s, const Color& c) { s.SetColor(c); }, LerpColor, nullptr);
}

Tween Tweens::Fade(SpriteRenderer* target, float alpha, float duration) {
    return Make<float>(
        target, alpha, duration, [](SpriteRenderer& s) { return s.GetColor().a; },
        [](SpriteRenderer& s, const float& a) { s.SetAlpha(a); }, LerpFloat, AddFloat);
}

// SetAlpha clamps to [0, 1], so an overshooting ease is cut at the ends: a step of 1.1 is stored
// as 1. The group's alpha multiplies into everything below it, so one tween fades a whole subtree.
Tween Tweens::Fade(CanvasGroup* target, float alpha, float duration) {
    return Make<float>(
        target, alpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); }, LerpFloat, AddFloat);
}

}  // namespace Engine

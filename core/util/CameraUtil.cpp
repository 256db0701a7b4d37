/*
 * Keeps cached handles to two cameras and runs zooms and pans as coroutines that advance one step
 * per frame. ChangeCameraSize and the animated ChangeCameraPosition raise the counter of their
 * kind and pass the new number down to Zoom or Pan, which give up once that number is out of date.
 * The two counters are separate, so a zoom and a pan can run side by side. The counters and
 * handles are file-wide state shared by every caller.
 */
#include "core/util/CameraUtil.h"

#include <algorithm>
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace Quillmoor::Common {

namespace {

// Both handles start empty. MainVc() and Main() test them on each call and look the camera up
// again when needed, so go through those two instead of reading the handles directly.
Engine::Ref<Engine::FollowCamera> g_mainVc;
Engine::Ref<Engine::Camera> g_main;
// Number of the latest zoom; a Zoom body holding a smaller one stops at its next check.
// g_posGeneration does the same for pans.
int g_sizeGeneration = 0;
int g_posGeneration = 0;

// Needed because the last step usually overshoots: 0.05 s steps over 0.12 s end at 0.15 / 0.12 =
// 1.25, which becomes 1.
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Linear(float k) {
    return k;
}
// Starts fast and slows towards the end: k = 0.5 gives 1 - 0.25 = 0.75, k = 1 gives 1.
float EaseOut(float k) {
    return 1.0f - (1.0f - k) * (1.0f - k);
}

// Height over width, so a 1080 x 1920 screen gives about 1.78. A zero width gives 0 instead of a
// division by zero.
float ScreenRatio() {
    Engine::Vector2 screen = Engine::Camera::ScreenSize();
    return screen.x == 0.0f ? 0.0f : screen.y / screen.x;
}

using Curve = float (*)(float);

// Works on the live follow camera at every step, so a camera replaced meanwhile is followed.
Engine::Task<void> Zoom(float targetSize, float duration, int generation, Curve f) {
    Engine::FollowCamera* vc = CameraUtil::MainVc();
    if (vc == nullptr)
        co_return;
    // The start size is read once and each step interpolates from it, so rounding does not build
    // up. From 10 to 6 at k = 0.5, Linear gives 8 and EaseOut gives 7.
    const float start = vc->LensOrthographicSize();
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, which also keeps the division by duration from
    // seeing zero; the target is then set at once.
    while (elapsed < duration) {
        elapsed += Engine::Time::DeltaTime();
        const float k = elapsed / duration;
        if ((vc = CameraUtil::MainVc()) == nullptr)
            co_return;
        vc->SetLensOrthographicSize(start + (targetSize - start) * Clamp01(f(k)));
        co_await Engine::NextFrame();
        // Checked straight after resuming, before anything is written, so a cancelled zoom cannot
        // overwrite a size set by a newer one.
        if (generation != g_sizeGeneration)
            co_return;
    }
    // Lands exactly on the target whatever the last frame's timing was.
    if ((vc = CameraUtil::MainVc()) != nullptr)
        vc->SetLensOrthographicSize(targetSize);
}

Engine::Task<void> Pan(Engine::FollowCamera* camera, Engine::Vector2 target, float duration,
                       int generation, Curve f) {
    // Unlike Zoom, a pan stays with the camera it was given. The handle is what shows, after a
    // wait, that this camera is gone; the raw pointer is used only before the first wait.
    Engine::Ref<Engine::FollowCamera> handle = camera;
    if (!handle)
        co_return;
    const Engine::Vector3 start = camera->transform()->Position();
    // Keeps the camera's own z, so a pan never changes its depth.
    const Engine::Vector3 goal(target.x, target.y, start.z);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Engine::Time::DeltaTime();
        const float t = Clamp01(f(elapsed / duration));
        if (!handle)
            co_return;
        handle->transform()->SetPosition(start + (goal - start) * t);
        co_await Engine::NextFrame();
        // The handle is tested here as well because the write after the loop has no check of its
        // own.
        if (generation != g_posGeneration || !handle)
            co_return;
    }
    handle->transform()->SetPosition(goal);
}

}  // namespace

Engine::FollowCamera* CameraUtil::MainVc() {
    if (!g_mainVc)
        g_mainVc = Engine::FindObjectOfType<Engine::FollowCamera>();
    return g_mainVc.Get();
}

Engine::Camera* CameraUtil::Main() {
    if (!g_main)
        g_main = Engine::Camera::Main();
    return g_main.Get();
}

// Without a main camera this gives (0, 0), which a caller cannot tell from a camera standing at
// the origin.
Engine::Vector2 CameraUtil::CameraPosition() {
    Engine::Camera* main = Main();
    if (main == nullptr)
        return {0.0f, 0.0f};
    Engine::Vector3 p = main->transform()->Position();
    return {p.x, p.y};
}

float CameraUtil::CameraWidth() {
    if (Engine::FollowCamera* vc = MainVc())
        return vc->LensOrthographicSize();
    if (Engine::Camera* main = Main())
        return main->OrthographicSize();
    return 0.0f;
}

float CameraUtil::CameraHeight() {
    return CameraWidth() * ScreenRatio();
}

// Acts on the main camera only and leaves the follow camera's lens alone. Size 10 on a 1080 x 1920
// screen sets 10 x 0.5 x 1.78, about 8.9.
void CameraUtil::SetCameraOrthographicSize(float size) {
    if (Engine::Camera* main = Main())
        main->SetOrthographicSize(size * 0.5f * ScreenRatio());
}

Engine::Task<void> CameraUtil::ChangeCameraSize(float size, float duration, bool smoothly) {
    // Raised before the camera check, so even a call that finds no follow camera cancels the
    // running zoom. The animated pan below does the same with its own counter.
    const int generation = ++g_sizeGeneration;
    if (MainVc() == nullptr) {
        Quillmoor::Debug::LogWarning("[CameraUtil] no follow camera to zoom");
        co_return;
    }
    auto body = smoothly ? ChangeCameraSizeAsyncWithAcceleration(size, duration, generation)
                         : ChangeCameraSizeAsync(size, duration, generation);
    co_await body;
}

// Moves the main camera, not the follow camera, and does not touch g_posGeneration, so a running
// pan carries on.
void CameraUtil::ChangeCameraPosition(Engine::Vector2 position) {
    if (Engine::Camera* main = Main())
        main->transform()->SetPosition({position.x, position.y, 0.0f});
}

Engine::Task<void> CameraUtil::ChangeCameraPosition(Engine::Vector2 position, float duration,
                                                    bool smoothly) {
    const int generation = ++g_posGeneration;
    Engine::FollowCamera* vc = MainVc();
    if (vc == nullptr) {
        Quillmoor::Debug::LogWarning("[CameraUtil] no follow camera to move");
        co_return;
    }
    auto body = smoothly ? ChangePositionAsyncWithAcceleration(vc, position, duration, generation)
                         : ChangePositionAsync(vc, position, duration, generation);
    co_await body;
}

Engine::Task<void> CameraUtil::ChangeCameraSizeAsync(float targetSize, float duration,
                                                     int generation) {
    return Zoom(targetSize, duration, generation, Linear);
}

Engine::Task<void> CameraUtil::ChangeCameraSizeAsyncWithAcceleration(float targetSize,
                                                                     float duration,
                                                                     int generation) {
    return Zoom(targetSize, duration, generation, EaseOut);
}

// Uses EaseOut: half of the duration covers three quarters of the distance.
Engine::Task<void> CameraUtil::ChangePositionAsync(Engine::FollowCamera* camera,
                                                   Engine::Vector2 targetPosition, float duration,
                                                   int generation) {
    return Pan(camera, targetPosition, duration, generation, EaseOut);
}

// Uses Linear: equal times cover equal distances.
Engine::Task<void> CameraUtil::ChangePositionAsyncWithAcceleration(Engine::FollowCamera* camera,
                                                                   Engine::Vector2 targetPosition,
                                                                   float duration, int generation) {
    return Pan(camera, targetPosition, duration, generation, Linear);
}

Engine::Vector3 CameraUtil::WorldToAnchoredPosition(const Engine::RectTransform* canvasRtr,
                                                    Engine::Vector3 targetPosition) {
    Engine::Camera* main = Main();
    if (main == nullptr || canvasRtr == nullptr)
        return {};
    Engine::Vector3 v = main->WorldToViewportPoint(targetPosition);
    Engine::Vector2 size = canvasRtr->SizeDelta();
    // Viewport coordinates run from 0 to 1, so subtracting half the size moves the origin to the
    // centre. On a 1000 x 2000 canvas, viewport (0.75, 0.5) becomes (250, 0).
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f, 0.0f};
}

Engine::Vector3 CameraUtil::AnchoredPositionToWorld(const Engine::RectTransform* canvasRtr,
                                                    Engine::Vector3 anchoredPosition) {
    if (canvasRtr == nullptr)
        return anchoredPosition;
    Engine::Rect rect = canvasRtr->GetRect();
    // The input counts as an offset from the rectangle's minimum corner. With xMin -500 and yMin
    // -1000, (500, 1000) becomes the local point (0, 0) before the transform is applied.
    return canvasRtr->TransformPoint(anchoredPosition +
                                     Engine::Vector3(rect.xMin(), rect.yMin(), 0.0f));
}

Engine::Vector2 CameraUtil::WorldToScreenPosition(Engine::Vector3 worldPosition) {
    Engine::Camera* main = Main();
    if (main == nullptr)
        return {};
    Engine::Vector3 s = main->WorldToScreenPoint(worldPosition);
    return {s.x, s.y};
}

Engine::Vector2 CameraUtil::WorldPointInCamera(Engine::Vector2 worldPosition) {
    return ScreenPointInCamera(WorldToScreenPosition({worldPosition.x, worldPosition.y, 0.0f}));
}

Engine::Vector2 CameraUtil::ScreenPointInCamera(Engine::Vector2 screenPosition) {
    auto* ui = System::ManagerHub::UI();
    Engine::RectTransform* root = ui != nullptr ? ui->RootRtr() : nullptr;
    if (root == nullptr)
        return screenPosition;
    Engine::Rect rect = root->GetRect();
    // std::clamp requires that the upper bound is not below the lower one; the inner max
    // guarantees that even for a negative width or height.
    return {std::clamp(screenPosition.x, 0.0f, std::max(0.0f, rect.width)),
            std::clamp(screenPosition.y, 0.0f, std::max(0.0f, rect.height))};
}

Engine::Vector3 CameraUtil::ScreenToWorldPoint(Engine::Vector2 screenPosition) {
    Engine::Camera* main = Main();
    if (main == nullptr)
        return {};
    Engine::Vector3 p = main->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    return {p.x, p.y, -main->transform()->Position().z};
}

Engine::Vector3 CameraUtil::ScreenToWorldPointInCamera(Engine::Vector2 screenPosition) {
    Engine::Vector3 p = ScreenToWorldPoint(screenPosition);
    // A CameraWidth() of 10 limits x to -5..5 around world x = 0, wherever the camera stands; y is
    // passed through unclamped.
    const float half = 0.5f * CameraWidth();
    return {std::clamp(p.x, -half, half), p.y, 0.0f};
}

// Nothing stops inside this call: each body notices the new number when it next resumes and leaves
// the camera where its last step put it.
void CameraUtil::Clear() {
    ++g_sizeGeneration;
    ++g_posGeneration;
}

}  // namespace Quillmoor::Common

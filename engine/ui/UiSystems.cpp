/*
 * Registers the per-frame UI, tween, animation and camera work with the current loop, once per
 * scheduler epoch. The connections live in one static registration, and a changed epoch makes the
 * next call release them, clear leftover state and register again.
 */
#include "engine/ui/UiSystems.h"

#include <cstdint>
#include <vector>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

struct Registration {
    std::uint64_t epoch = 0;
    std::vector<Connection> connections;
};

Registration& Current() {
    static Registration registration;
    return registration;
}

// The late phase's camera work runs after every component's LateUpdate.
constexpr int LATE_CAMERA_ORDER = 1000;

}  // namespace

void EnsureUiSystems() {
    Loop* loop = Loop::Current();
    if (loop == nullptr)
        return;
    std::uint64_t epoch = loop->Scheduler().Epoch();
    Registration& reg = Current();
    // Makes repeated calls cheap and prevents a second registration, which would run each system
    // twice per frame.
    if (reg.epoch == epoch)
        return;
    // Stored before the cleanup, so a nested call during it returns at the check above.
    reg.epoch = epoch;
    for (Connection& c : reg.connections)
        c.Release();
    reg.connections.clear();
    Tweens::Clear();
    EventSystem::Current().Reset();

    reg.connections.push_back(loop->AddSystem(
        Phase::Input, [] { EventSystem::RunInputPhase(); }, 0, "ui.input"));
    reg.connections.push_back(loop->AddSystem(
        Phase::Tweens, [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, 0,
        "tweens"));
    reg.connections.push_back(loop->AddSystem(
        Phase::Animators,
        [] {
            Animator::UpdateAll();
            Animation::UpdateAll();
        },
        0, "animators"));
    reg.connections.push_back(loop->AddSystem(
        Phase::LateUpdate,
        [] {
            // Cameras move first, because the canvases are then placed for the new positions.
            FollowCamera::UpdateAll(Camera::Main(), Time::DeltaTime());
            Canvas::UpdateAllCanvases();
        },
        LATE_CAMERA_ORDER, "cameras"));
}

}  // namespace Engine

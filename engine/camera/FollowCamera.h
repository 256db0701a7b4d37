// A virtual camera that follows a target: each late phase the camera system works out where
// every enabled follow camera would stand (the target's position plus a tracked offset,
// `CameraDistance` in front along -z), lets the extensions on its object correct that, and
// copies the live one (highest priority; the latest enabled among equals) to the main camera
// together with its lens size. A follow camera without a target stays where its object is.
//
//   auto* follow = go->AddComponent<Engine::FollowCamera>();
//   follow->SetFollow(hero->transform());
//   follow->SetTrackedObjectOffset({0, 2.5f, 0});
#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Engine {

class Camera;
class FollowCamera;

/// The steps of a follow camera's update, after each of which extensions are called.
enum class CameraStage { Body, Aim, Noise, Finalize };

struct CameraState {
    /// Where the camera stands before corrections.
    Vector3 rawPosition;
    /// Added to the raw position; extensions write it.
    Vector3 positionCorrection;
    float orthographicSize = 5.0f;
    Vector3 FinalPosition() const { return rawPosition + positionCorrection; }
};

/// A component beside a follow camera that adjusts its state after each stage.
class FollowCameraExtension : public Component {
public:
    virtual void PostPipelineStageCallback(FollowCamera& camera, CameraStage stage,
                                           CameraState& state, float deltaTime) = 0;
};

class FollowCamera : public Component {
public:
    FollowCamera();
    ~FollowCamera() override;

    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }

    /// Added to the target's position (world units).
    Vector3 TrackedObjectOffset() const { return _trackedObjectOffset; }
    void SetTrackedObjectOffset(Vector3 offset) { _trackedObjectOffset = offset; }
    /// How far in front of the target (towards -z) the camera stands; 10 by default.
    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance) { _cameraDistance = distance; }

    /// The lens: the orthographic size given to the main camera while this one is live.
    float LensOrthographicSize() const { return _lensOrthographicSize; }
    void SetLensOrthographicSize(float size) { _lensOrthographicSize = size; }

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// The state worked out in the last late phase.
    const CameraState& State() const { return _state; }
    /// Whether this camera drives the main camera now.
    bool IsLive() const;

    /// Works out the state for this frame and moves the object there (the camera system calls
    /// it; tests may too).
    void UpdateCameraState(float deltaTime);

    /// The live follow camera: enabled, highest priority, latest enabled among equals.
    static FollowCamera* Live();
    /// Runs every follow camera and copies the live one to `main` (the late phase does this
    /// with Camera::Main()).
    static void UpdateAll(Camera* main, float deltaTime);

protected:
    void OnEnable() override;

private:
    Ref<Transform> _follow;
    Vector3 _trackedObjectOffset;
    float _cameraDistance = 10.0f;
    float _lensOrthographicSize = 5.0f;
    int _priority = 10;
    std::uint64_t _enabledStamp = 0;
    CameraState _state;
};

}  // namespace Engine

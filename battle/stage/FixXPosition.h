// A follow-camera extension that pins the camera's final x: at the Finalize stage the position
// correction becomes (fixedX - raw x, 0, 0), dropping any earlier y and z correction.
#pragma once
#include "engine/camera/FollowCamera.h"

namespace Quillmoor::InGame {

class FixXPosition final : public Engine::FollowCameraExtension {
public:
    explicit FixXPosition(float fixedX = 0.0f) : fixedX(fixedX) {}

    void PostPipelineStageCallback(Engine::FollowCamera& camera, Engine::CameraStage stage,
                                   Engine::CameraState& state, float deltaTime) override;

    /// World x.
    float fixedX;
};

}  // namespace Quillmoor::InGame

/*
 * Overwrites the correction at the Finalize stage only; with fixedX 0 and a raw x of 2.5 it
 * becomes (-2.5, 0, 0).
 */
#include "battle/stage/FixXPosition.h"

namespace Quillmoor::InGame {

void FixXPosition::PostPipelineStageCallback(Engine::FollowCamera&, Engine::CameraStage stage,
                                             Engine::CameraState& state, float) {
    if (stage != Engine::CameraStage::Finalize)
        return;
    state.positionCorrection = {fixedX - state.rawPosition.x, 0.0f, 0.0f};
}

}  // namespace Quillmoor::InGame

#include "battle/stage/FixXPosition.h"

namespace Quillmoor::InGame {

void FixXPosition::PostPipelineStageCallback(Engine::FollowCamera&, Engine::CameraStage,
                                             Engine::CameraState&, float) {}

}  // namespace Quillmoor::InGame

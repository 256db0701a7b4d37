// The progress view used when a caller passes none: it only shows itself.
#pragma once
#include "core/scene/SceneProgress_Base.h"

namespace Quillmoor::System {

class SceneProgress_Default final : public SceneProgress_Base {
public:
    void OnComplete() override {}
};

}  // namespace Quillmoor::System

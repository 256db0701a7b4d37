// Makes the image on its object ignore touches where the image is nearly transparent (alpha
// below the threshold). Without art an image counts as opaque everywhere.
#pragma once
#include "engine/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Quillmoor::InGame {

class AlphaCaster final : public Engine::Component, public Engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                Engine::Camera* eventCamera) const override;

private:
    float _alphaThreshold = 0.1f;
};

}  // namespace Quillmoor::InGame

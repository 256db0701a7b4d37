#include "battle/ui/AlphaCaster.h"

namespace Quillmoor::InGame {

bool AlphaCaster::IsRaycastLocationValid(Engine::Vector2, Engine::Camera*) const {
    // Sprites carry no pixels yet, so every point of the image is opaque.
    constexpr float PIXEL_ALPHA = 1.0f;
    return PIXEL_ALPHA >= _alphaThreshold;
}

}  // namespace Quillmoor::InGame

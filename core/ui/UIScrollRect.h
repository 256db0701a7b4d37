// Scrolls the texture of a raw image (an endless background) by moving its texture rectangle
// each frame, on engine time (not slowed by the game speed). Width and height stay.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Quillmoor::UI {

class UIScrollRect final : public Engine::Component {
public:
    /// The image whose texture rectangle moves; speeds in texture units per second.
    void Setup(Engine::RawImage* img, float xSpeed, float ySpeedValue) {
        _img = img;
        _xSpeed = xSpeed;
        ySpeed = ySpeedValue;
    }

    float ySpeed = 0.0f;  ///< texture units per second of engine time

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RawImage> _img;
    float _xSpeed = 0.0f;
};

}  // namespace Quillmoor::UI

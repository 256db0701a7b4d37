// One card icon in a frame coloured by grade (the settings popup and the passive-card bar).
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class InGameDefaultSlot final : public Engine::Component {
public:
    /// The grade's slot frame with pixels-per-unit multiplier `framePPUM`, and the icon.
    void Setup(std::shared_ptr<const Engine::Sprite> sprite, int grade, float framePPUM);

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
};

}  // namespace Quillmoor::InGame

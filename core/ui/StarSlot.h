// A star that flickers through its fade effect (the passive cards' stars).
#pragma once
#include "core/ui/UIFadeEffect.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillmoor::UI {

class StarSlot final : public Engine::Component {
public:
    void SetFadeEffect(UIFadeEffect* effect) { _uiFadeEffect = effect; }
    void SetFlickering(bool isFlickering) {
        if (UIFadeEffect* fade = _uiFadeEffect.Get())
            fade->SetEnabled(isFlickering);
    }

private:
    Engine::Ref<UIFadeEffect> _uiFadeEffect;
};

}  // namespace Quillmoor::UI

/*
 * Fills one framed card icon: the frame sprite is looked up by grade, the icon is passed in by the
 * caller, and either image may be unset.
 */
#include "battle/ui/InGameDefaultSlot.h"

#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::InGame {

void InGameDefaultSlot::Setup(std::shared_ptr<const Engine::Sprite> sprite, int grade,
                              float framePPUM) {
    if (Engine::Image* frame = _frameImg.Get()) {
        System::AtlasManager* atlas = System::ManagerHub::Atlas();
        // Without an atlas manager the sprite is cleared.
        frame->SetSprite(atlas != nullptr ? atlas->GetSlotFrameSprite(grade) : nullptr);
        frame->SetPixelsPerUnitMultiplier(framePPUM);
    }
    if (Engine::Image* icon = _iconImg.Get())
        icon->SetSprite(std::move(sprite));
}

}  // namespace Quillmoor::InGame

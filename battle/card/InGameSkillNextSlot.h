// The preview of the next card beside the hand; it fades up out when its card moves into a
// played slot and fades up in with the next one (tweens of 0.15 s, 50 pixels).
#pragma once
#include "core/data/rows/ItemSkillData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct CardTemplates;

class InGameSkillNextSlot final : public Engine::Component {
public:
    /// Seconds of tween time; pixels.
    float FADE_UP_TIME = 0.15f;
    float FADE_DOWN_TIME = 0.15f;
    float FADE_HEIGHT = 50.0f;

    /// The rest position kept; SetData; FadeInUp (not awaited).
    void Initialize(int itemSkillId);
    void SetData(int itemSkillId);
    Engine::Task<void> FadeInUp();
    Engine::Task<void> FadeOutUp();
    void RefreshMp(float cost);
    int ItemSkillId() const;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _maskImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _costText;
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    Engine::Vector3 _initPos;
};

}  // namespace Quillmoor::InGame

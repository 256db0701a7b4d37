// One rung of a growth popup's level ladder ("UI/Slot_Level"): level row OpenLevel with its
// description, light when it is the card's level, dark otherwise, dimmed while not reached.
#pragma once
#include <cstdint>

#include "core/data/rows/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

class LevelSlot final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "UI/Slot_Level";
    static constexpr const char* FADE_IN = "UI_LevelFadeIn";
    static constexpr const char* LEVEL_UP = "UI_LevelUp";
    /// "{0}" is the row's OpenLevel.
    static constexpr const char* LEVEL_TEXT = "Lv.{0}";

    struct Parts {
        Engine::Animation* animation = nullptr;
        Engine::GameObject* dim = nullptr;
        Engine::GameObject* lightBG = nullptr;
        Engine::GameObject* darkBG = nullptr;
        Engine::Text* levelText = nullptr;
        Engine::Text* descText = nullptr;
    };
    void Setup(const Parts& parts);

    void Initialize(const Tamsel::Zqv::LevelData& levelData, std::int32_t targetId);
    /// The card's owned level by the row's target type; -1 (logged) for another type.
    std::int32_t GetLevel() const;
    void Refresh();
    void ConvertToHistory();
    void Unlock();

    /// The rung's height in canvas units.
    float Height() const;
    std::int32_t TargetLevel() const { return _levelData.OpenLevel; }

private:
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::GameObject> _dim;
    Engine::Ref<Engine::GameObject> _lightBG;
    Engine::Ref<Engine::GameObject> _darkBG;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _descText;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Tamsel::Zqv::LevelData _levelData;
    std::int32_t _targetId = 0;
};

}  // namespace Quillmoor::Common

// Marks a control that a focus or execute step can point at. The step takes the first active
// item whose Key equals the row's Key, cuts the dim's hole over UIElement and waits on
// Condition. Templates put one on each control a lesson names (keys in TutorialFocusKeys.h);
// the battle's card slots get theirs when the battle lessons are armed (InGameTutorialFocus).
//
//   auto* item = button->gameObject()->AddComponent<TutorialFocusItem>();
//   item->Setup(std::string(TutorialFocusKeys::LOBBY_MENU_SHOP), buttonRect, menuButton);
//
// Plain data: it adds no hooks of its own, so any template may carry one without linking the
// tutorial's code.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/tutorial/ITutorialCondition.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::System {

class TutorialFocusItem final : public Engine::Component {
public:
    static constexpr float DEFAULT_ALPHA_THRESHOLD = 0.1f;

    /// The template's values: the key, the rectangle the hole is cut over, the object that
    /// reports the action (an ITutorialCondition), and an optional mask shape.
    void Setup(std::string key, Engine::RectTransform* uiElement, Engine::Object* target,
               std::shared_ptr<const Engine::Sprite> texture = {},
               float alphaThreshold = DEFAULT_ALPHA_THRESHOLD) {
        _key = std::move(key);
        _uiElement = uiElement;
        conditionTarget = target;
        _texture = std::move(texture);
        _alphaThreshold = alphaThreshold;
    }

    const std::string& Key() const { return _key; }
    Engine::RectTransform* UIElement() const { return _uiElement.Get(); }
    const std::shared_ptr<const Engine::Sprite>& Texture() const { return _texture; }
    float AlphaThreshold() const { return _alphaThreshold; }
    /// The reporting object seen as a condition; null when it is gone or is not one.
    ITutorialCondition* Condition() const {
        return dynamic_cast<ITutorialCondition*>(conditionTarget.Get());
    }

    /// The first active item with `key` (exact, case-sensitive) in the loaded scenes, objects
    /// in creation order (the floating canvas included); null when there is none.
    static TutorialFocusItem* Find(std::string_view key);

    /// The object that reports the action.
    Engine::Ref<Engine::Object> conditionTarget;

private:
    std::string _key;
    Engine::Ref<Engine::RectTransform> _uiElement;
    std::shared_ptr<const Engine::Sprite> _texture;
    float _alphaThreshold = DEFAULT_ALPHA_THRESHOLD;
};

}  // namespace Quillmoor::System

// The skill that a character's next level brings, in the character growth popup: an icon,
// a lock mark while locked, and a bubble with the skill's name and description that a tap
// opens (a locked slot toasts text 20008 instead). A press anywhere closes an open bubble.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

class DescriptionSlot final : public Engine::Component {
public:
    static constexpr const char* GRAY_SCALE_ON = "Default_Slot_GrayScale_On";
    static constexpr const char* GRAY_SCALE_OFF = "Default_Slot_GrayScale_Off";
    static constexpr std::int32_t LOCKED_TEXT_ID = 20008;

    struct Parts {
        Engine::Button* btn = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::GameObject* lockGo = nullptr;
        Engine::GameObject* dialogBox = nullptr;
        Engine::Text* nameText = nullptr;
        Engine::Text* descText = nullptr;
        Engine::Animator* animator = nullptr;
    };
    void Setup(const Parts& parts);

    /// An `iconKey` that is empty or "0" hides the lock mark and keeps the current icon.
    void Initialize(bool isLock, const std::string& iconKey, std::int32_t nameId,
                    std::int32_t descriptionId);
    void OnClickBtn();
    /// The per-frame step (game loop): a new press anywhere closes an open bubble.
    void ManagedUpdate(float dt);

    bool IsLock() const { return _isLock; }
    bool IsOpen() const { return _isOpen; }

protected:
    // TODO(r18): the update handler is registered with its owner and ends with the slot.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _btn;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::GameObject> _lockGo;
    Engine::Ref<Engine::GameObject> _dialogBox;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descText;
    Engine::Ref<Engine::Animator> _animator;
    bool _isLock = false;
    bool _isOpen = false;
    Engine::Connection _click;
};

}  // namespace Quillmoor::Common

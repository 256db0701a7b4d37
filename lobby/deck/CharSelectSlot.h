// A deck preview slot of the character page: the character's idle sprite at its own pivot
// and native size, and a jumping arrow while the slot can be chosen.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmoor::Common {

class CharSelectSlot final : public Engine::Component {
public:
    using ClickCallback = std::function<void(CharSelectSlot*)>;

    struct Parts {
        Engine::Button* selectBtn = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::GameObject* jumpingArrow = nullptr;
    };
    void Setup(const Parts& parts);

    void SetData(int slotIndex, std::int32_t slotCharId, ClickCallback onClickCallback);
    /// The button's interactivity, and the arrow with it.
    void SetEnableBtn(bool isActive);
    void OnClickSlot();

    int SlotIndex = -1;
    std::int32_t SlotCharId = 0;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _selectBtn;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::GameObject> _jumpingArrow;
    ClickCallback _onClickCallback;
    Engine::Connection _click;
};

}  // namespace Quillmoor::Common

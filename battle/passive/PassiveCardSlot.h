// One offered passive card (template "PassiveCardSlot"): frame by grade, icon, localised name
// and description, flickering stars up to StarCount, and the open, select and dim clips.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "core/data/rows/PassiveCardData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI {
class StarSlot;
}  // namespace Quillmoor::UI

namespace Quillmoor::InGame {

struct PassiveCardTemplates;

class PassiveCardSlot final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "PassiveCardSlot";
    static constexpr const char* OPEN_CLIP = "UI_PassiveCardSlot_Open";
    static constexpr const char* SELECT_CLIP = "UI_PassiveCardSlot_Select";
    static constexpr const char* DIM_CLIP = "UI_PassiveCardSlot_Dim";

    /// Shows the row of `id`; `callback` runs with this slot on a click.
    void Initialize(int id, std::function<void(PassiveCardSlot*)> callback);
    /// Plays one of the clips above from its start.
    void PlayClip(std::string_view clipName);
    const Tamsel::Zqv::PassiveCardData& Data() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PassiveCardTemplates;

    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::GameObject> _starContainer;
    Engine::Ref<Engine::Animation> _animation;
    std::vector<Engine::Ref<UI::StarSlot>> _stars;
    const Tamsel::Zqv::PassiveCardData* _data = nullptr;
    std::function<void(PassiveCardSlot*)> _onClickCallback;
    Engine::Connection _clickConnection;
};

}  // namespace Quillmoor::InGame

// The top of the battle HUD: the gold view and the card tooltip.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillmoor::InGame {

class InGameGoldView;
class InGameSkillInfo;
struct HudTemplates;

class InGameTopUI final : public Engine::Component {
public:
    InGameGoldView* GoldView() const;
    InGameSkillInfo* SkillInfo() const;
    /// The gold view's Initialize.
    void Initialize();

private:
    friend struct HudTemplates;

    Engine::Ref<InGameGoldView> _inGameGoldView;
    Engine::Ref<InGameSkillInfo> _inGameSkillInfo;
};

}  // namespace Quillmoor::InGame

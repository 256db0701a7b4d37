// The bottom of the battle HUD: the card hand with its cost gauge, the stage progress and the
// bar of chosen passive cards.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Quillmoor::InGame {

class InGamePassiveCardInfo;
class InGameSkillInput;
class InGameStageProgress;
struct CardTemplates;

class InGameBottomUI final : public Engine::Component {
public:
    InGameSkillInput* Skill() const;
    InGameStageProgress* Progress() const;
    InGamePassiveCardInfo* PassiveCardInfo() const;
    /// Where cost pick-ups fly to: the cost gauge's fill.
    Engine::Transform* CostInfoIconTr() const;

    /// The hand, then the stage progress, then the passive-card bar.
    void Initialize();
    /// The passive-card bar's Clear.
    void Clear();

private:
    friend struct CardTemplates;

    Engine::Ref<InGameSkillInput> _inGameSkillInput;
    Engine::Ref<InGameStageProgress> _inGameStageProgress;
    Engine::Ref<InGamePassiveCardInfo> _inGamePassiveCardInfo;
};

}  // namespace Quillmoor::InGame

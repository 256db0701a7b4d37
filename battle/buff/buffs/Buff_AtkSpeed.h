// The attack-speed buff (BuffValueType AtkSpeed): as Buff_Atk on the attack-speed percent.
#pragma once
#include <memory>

#include "battle/buff/BuffBase.h"

namespace Quillmoor::Skill {

class Buff_AtkSpeed final : public BuffBase {
public:
    void OnApply() override;
    /// LifeTime -= dt; expired at 0 or less.
    bool AddLifeTime(float dt) override;
    void OnRemove() override;
    std::unique_ptr<IBuff> Clone() const override;
};

}  // namespace Quillmoor::Skill

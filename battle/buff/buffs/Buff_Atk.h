// The attack buff (BuffValueType Atk): each application adds BuffValue to the attack percent (a
// debuff subtracts it); removal takes BuffValue x StackCount back at once.
#pragma once
#include <memory>

#include "battle/buff/BuffBase.h"

namespace Quillmoor::Skill {

class Buff_Atk final : public BuffBase {
public:
    void OnApply() override;
    /// LifeTime -= dt; expired at 0 or less.
    bool AddLifeTime(float dt) override;
    void OnRemove() override;
    std::unique_ptr<IBuff> Clone() const override;
};

}  // namespace Quillmoor::Skill

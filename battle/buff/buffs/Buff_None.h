// A buff with no value of its own (BuffValueType None): it only lives, forbids what its row
// forbids and shows its effect.
#pragma once
#include <memory>

#include "battle/buff/BuffBase.h"

namespace Quillmoor::Skill {

class Buff_None final : public BuffBase {
public:
    void OnApply() override;
    /// LifeTime -= dt; expired at 0 or less.
    bool AddLifeTime(float dt) override;
    void OnRemove() override;
    std::unique_ptr<IBuff> Clone() const override;
};

}  // namespace Quillmoor::Skill

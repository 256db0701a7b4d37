// The max-HP buff (BuffValueType MaxHP): as Buff_Atk on the max-HP percent (the owner's HP
// handler then lifts its HP).
#pragma once
#include <memory>

#include "battle/buff/BuffBase.h"

namespace Quillmoor::Skill {

class Buff_MaxHP final : public BuffBase {
public:
    void OnApply() override;
    /// LifeTime -= dt; expired at 0 or less.
    bool AddLifeTime(float dt) override;
    void OnRemove() override;
    std::unique_ptr<IBuff> Clone() const override;
};

}  // namespace Quillmoor::Skill

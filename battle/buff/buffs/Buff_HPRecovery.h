// Heal over time (BuffValueType HPRecovery): heals max HP x BuffValue at application and each
// time the remaining lifetime crosses a whole second (LifeTime 3: four heals); nothing while
// the owner is at full HP.
#pragma once
#include <memory>

#include "battle/buff/BuffBase.h"

namespace Quillmoor::Skill {

class Buff_HPRecovery final : public BuffBase {
public:
    void SetData(int buffID, Quillmoor::Character::CharacterBase* owner) override;
    void OnApply() override;
    bool AddLifeTime(float dt) override;
    void OnRemove() override {}
    std::unique_ptr<IBuff> Clone() const override;

private:
    /// Whole seconds of lifetime last seen.
    int _lifeTimeInt = 0;
};

}  // namespace Quillmoor::Skill

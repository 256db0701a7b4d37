// The minion state machine and its states. Only MinionState_SetupCombat does something: it
// runs the unit's SetupCombat and moves to MinionState_Stop. MinionState_Skill exists but is
// not registered.
#pragma once
#include "battle/unit/fsm/CharacterFSMBase.h"
#include "battle/unit/fsm/CharacterStateBase.h"

namespace Quillmoor::Character {

class MinionFSM final : public CharacterFSMBase {
public:
    /// The shared machine, made on first use with its five states registered.
    static MinionFSM& Instance();

private:
    MinionFSM();
};

class MinionState_SetupCombat final : public CharacterStateBase {
public:
    void Enter(CharacterBase* character) override;
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

class MinionState_Stop final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override {}
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

class MinionState_Move final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override {}
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

class MinionState_Attack final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override {}
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

class MinionState_Skill final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override {}
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

class MinionState_Die final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override {}
    void Update(CharacterBase*, float) override {}
    void Exit(CharacterBase*) override {}
};

}  // namespace Quillmoor::Character

// The unit state machine: one machine for many units, each unit keeping its own state.
#include "battle/unit/fsm/MinionFSM.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterFSMBase;
using Quillmoor::Character::CharacterStateBase;
using Quillmoor::Character::MinionFSM;
using Quillmoor::Character::MinionState_Move;
using Quillmoor::Character::MinionState_SetupCombat;
using Quillmoor::Character::MinionState_Skill;
using Quillmoor::Character::MinionState_Stop;
using UnitTest::CharacterTeam;

// Shared by both recording states, so calls land in one list in the order they happen. It outlives
// a single test, which is why the fixture empties it before each one.
std::vector<std::string> g_calls;

// The machine finds states by type name, so two states need two types; the character parameter
// makes them from one body and also labels their entries.
template <char NAME>
class Recording final : public CharacterStateBase {
public:
    void Enter(CharacterBase*) override { g_calls.push_back(std::string("enter ") + NAME); }
    void Update(CharacterBase*, float) override {
        g_calls.push_back(std::string("update ") + NAME);
    }
    void Exit(CharacterBase*) override { g_calls.push_back(std::string("exit ") + NAME); }
};
using StateA = Recording<'A'>;
using StateB = Recording<'B'>;

class RecordingFSM final : public CharacterFSMBase {
public:
    // Fills the state table that the base class searches, keyed by the same type names the tests
    // pass to ChangeState. Each state is then initialised with the machine that owns it.
    RecordingFSM() {
        _states.emplace(Quillmoor::System::SimpleTypeName<StateA>(), std::make_unique<StateA>());
        _states.emplace(Quillmoor::System::SimpleTypeName<StateB>(), std::make_unique<StateB>());
        for (auto& [name, state] : _states)
            state->Initialize(this);
    }
};

class MinionFSMTest : public UnitTest::UnitFixture {
protected:
    void SetUp() override {
        UnitTest::UnitFixture::SetUp();
        g_calls.clear();
    }
};

TEST_F(MinionFSMTest, AChangeExitsTheUnitsStateAndEntersTheNewOne) {
    RecordingFSM fsm;
    UnitTest::TestUnit* one = Spawn(UnitTest::FIGHTER, CharacterTeam::Player);
    UnitTest::TestUnit* two = Spawn(UnitTest::FIGHTER, CharacterTeam::Player);
    // The unit has no state yet, so this change only enters A; the next one exits A before it
    // enters B.
    fsm.ChangeState(Quillmoor::System::SimpleTypeName<StateA>(), one);
    fsm.ChangeState(Quillmoor::System::SimpleTypeName<StateB>(), one);
    fsm.Update(one, 0.1f);
    fsm.Update(two, 0.1f);  // no state yet: nothing
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter A", "exit A", "enter B", "update B"}));
    EXPECT_TRUE(fsm.IsCurrentState<StateB>(one));
    EXPECT_FALSE(fsm.IsCurrentState<StateB>(two)) << "each unit keeps its own state";

    g_calls.clear();
    // The list was emptied just before, so finding it still empty shows that B was not even exited
    // for the unknown name.
    fsm.ChangeState("NoSuchState", one);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(fsm.IsCurrentState<StateB>(one)) << "an unknown name changes nothing";
}

TEST_F(MinionFSMTest, TheMinionMachineSetsTheUnitUpForCombatAndStops) {
    // One instance serves all units, so whatever differs between units must be kept per unit and
    // not in the machine or its states.
    MinionFSM& fsm = MinionFSM::Instance();
    EXPECT_EQ(&fsm, &MinionFSM::Instance());
    UnitTest::TestUnit* unit = Spawn(UnitTest::FIGHTER, CharacterTeam::Player);
    // Entering this state sets the unit up once and moves straight on to Stop within the same
    // call; no Update runs in between.
    fsm.ChangeState<MinionState_SetupCombat>(unit);
    EXPECT_EQ(unit->setups, 1);
    EXPECT_TRUE(fsm.IsCurrentState<MinionState_Stop>(unit));

    fsm.ChangeState<MinionState_Move>(unit);
    EXPECT_TRUE(fsm.IsCurrentState<MinionState_Move>(unit));
    // The unit is put in Move first, so that a refused change can be told apart from a fall back
    // to Stop.
    fsm.ChangeState<MinionState_Skill>(unit);
    EXPECT_TRUE(fsm.IsCurrentState<MinionState_Move>(unit)) << "the skill state is not registered";
}

}  // namespace

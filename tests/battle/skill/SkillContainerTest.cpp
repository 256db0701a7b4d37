// A unit's skills: which triggers arm them, the delay in game time, the probability roll on the
// gameplay stream, cooldowns that wait for targets, one pending execution per skill, and
// skills that leave (removed, cleared, or failed) without anything of theirs running on.
#include "battle/skill/SkillContainer.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/buff/BuffBase.h"
#include "battle/skill/SkillBase.h"
#include "core/system/Debug.h"
#include "engine/Log.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::Skill::ISkill;

// Every run of the tests' skills stacks this buff once on the owner, so its stack count is the
// number of runs.
constexpr int RUN_MARK = 801;
// Life time and stack limit are set high so that marks neither run out nor hit the cap while they
// are counted; the most runs a test expects of one unit is 12.
const BuffRow RUN_MARK_ROW{.id = RUN_MARK, .lifeTime = 100, .stackable = true, .maxStack = 99};

// A test adds marking skills to a unit, fires events through Trigger, lets frames pass and reads
// Runs. Skills start during those frames, so a count taken right after a trigger says nothing yet.
class SkillContainerTest : public SkillFixture {
protected:
    // A unit whose skills have not run carries no mark. The cast then passes the null on and the
    // answer is 0.
    static int Runs(TestUnit* unit) {
        auto* buff = dynamic_cast<Quillmoor::Skill::BuffBase*>(unit->Buff()->FindBuff(RUN_MARK));
        return buff != nullptr ? buff->StackCount : 0;
    }
    // What the unit does on a trigger event: count it on the skills of the type, and start them
    // when one is armed.
    static void Trigger(TestUnit* unit, ActiveType type) {
        auto& skills = *unit->Skill();
        // Kill and BasicAttack go straight to their execute calls, which do the arming themselves.
        // Counting a kill here as well would arm a skill of 2 after one kill.
        if (type == ActiveType::Kill) {
            skills.ExecuteSkills(ActiveType::Kill);
        } else if (type == ActiveType::BasicAttack) {
            // AddActiveValue returns the skills that this event armed. An empty result means that
            // the count has not been reached, and nothing is started.
            skills.ExecuteBasicSkill();
        } else if (!skills.AddActiveValue(skills.GetSkills(type)).empty()) {
            skills.ExecuteSkills(type);
        }
    }
    // With the default active value of 1 the first trigger arms the skill. The buff list is
    // written as the tables write it, here {801}.
    static SkillRow Marking(int id, ActiveType type, float activeValue = 1) {
        return SkillRow{.id = id,
                        .type = type,
                        .activeValue = activeValue,
                        .buffs = "{" + std::to_string(RUN_MARK) + "}"};
    }
};

TEST_F(SkillContainerTest, TriggersArmTheirSkillsAndArmedSkillsRun) {
    struct Case {
        const char* what;
        ActiveType type;
        float activeValue;
        int triggers;
        bool armed;
        int runs;
    };
    // Passive and Probability have 0 triggers for opposite reasons: the first is armed just by
    // being added, the second must stay idle when nothing happens to it.
    const Case cases[] = {
        {"a Hit skill of 3 after 2 hits", ActiveType::Hit, 3, 2, false, 0},
        {"a Hit skill of 3 after 3 hits", ActiveType::Hit, 3, 3, true, 1},
        {"an AttackEnd skill of 2 after 2 attack ends", ActiveType::AttackEnd, 2, 2, true, 1},
        {"an AttackStart skill", ActiveType::AttackStart, 1, 1, true, 1},
        {"a BattleStart skill", ActiveType::BattleStart, 1, 1, true, 1},
        {"a Death skill", ActiveType::Death, 1, 1, true, 1},
        {"a basic attack", ActiveType::BasicAttack, 1, 1, true, 1},
        {"a Passive skill, armed and run when added", ActiveType::Passive, 1, 0, true, 1},
        {"a Kill skill, armed by the kill", ActiveType::Kill, 1, 1, true, 1},
        {"a Kill skill of 2 after one kill", ActiveType::Kill, 2, 1, false, 0},
        {"a Kill skill of 2 after two kills", ActiveType::Kill, 2, 2, true, 1},
        {"a Probability skill: no trigger arms it", ActiveType::Probability, 1, 0, false, 0},
    };
    std::vector<SkillRow> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        rows.push_back(Marking(100 + i, cases[i].type, cases[i].activeValue));
    Start(rows, {RUN_MARK_ROW});
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Each case gets a unit of its own, so counts and marks of one case cannot leak into the
        // next.
        TestUnit* unit = MakeUnit(c.what);
        unit->Skill()->AddSkill(100 + i);
        ASSERT_EQ(unit->Skill()->Skills().size(), 1u);
        ISkill* skill = unit->Skill()->Skills().front().get();
        for (int t = 0; t < c.triggers; ++t)
            Trigger(unit, c.type);
        // Read before a frame goes by, since the skill is active only from its arming to the end
        // of its script.
        EXPECT_EQ(skill->IsActive(), c.armed);
        // Two frames are enough for a skill without delay to run, and the ten after them let its
        // script finish.
        Frames(2);
        EXPECT_EQ(Runs(unit), c.runs);
        Frames(10);
        EXPECT_FALSE(skill->IsActive()) << "idle again after its script (or never armed)";
    }
}

TEST_F(SkillContainerTest, TheDelayCountsGameTime) {
    struct Case {
        float gameSpeed;
        int framesWithoutRun;  // 60 frames a second
        int framesToRun;       // 0: never within 240 frames
    };
    // A delay of 0.5 seconds is 30 frames at full speed and 60 at half speed. The checks stand
    // three frames to either side of that, so rounding of the frame time does not matter. At speed
    // 0 the delay makes no progress.
    const Case cases[] = {{1.0f, 27, 33}, {0.5f, 57, 63}, {0.0f, 240, 0}};
    SkillRow row = Marking(100, ActiveType::Hit);
    row.delay = 0.5f;
    Start({row}, {RUN_MARK_ROW});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game speed " << c.gameSpeed);
        flow->SetUpdateSpeed(c.gameSpeed);
        TestUnit* unit = MakeUnit("delayed");
        unit->Skill()->AddSkill(100);
        Trigger(unit, ActiveType::Hit);
        Frames(c.framesWithoutRun);
        EXPECT_EQ(Runs(unit), 0);
        if (c.framesToRun > 0) {
            // Only the frames still missing are run, for example 33 - 27 = 6, as the first part
            // has already passed.
            Frames(c.framesToRun - c.framesWithoutRun);
            EXPECT_EQ(Runs(unit), 1);
        }
    }
}

TEST_F(SkillContainerTest, TheRollDrawsFromTheGameplayStream) {
    constexpr int TRIGGERS = 12;
    constexpr std::uint64_t SEED = 77;
    // The draws a seed gives, before any skill rolls.
    Engine::Random::InitState(SEED);
    int belowHalf = 0;
    // Counts the draws that would pass a probability of 0.5. The expected number of runs thus
    // follows from the seed and is not written down by hand.
    for (int i = 0; i < TRIGGERS; ++i)
        belowHalf += Engine::Random::Gameplay().Value() < 0.5f ? 1 : 0;
    // If the draws all passed or all failed, the 0.5 case would look like probability 1 or 0 and
    // prove nothing.
    ASSERT_GT(belowHalf, 0);
    ASSERT_LT(belowHalf, TRIGGERS) << "pick a seed with both outcomes";

    struct Case {
        float probability;
        int runs;
    };
    const Case cases[] = {{0.0f, 0}, {1.0f, TRIGGERS}, {0.5f, belowHalf}};
    std::vector<SkillRow> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Marking(100 + i, ActiveType::Hit));
        rows.back().probability = cases[i].probability;
    }
    Start(rows, {RUN_MARK_ROW});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "probability " << cases[i].probability);
        // Seeded again for each case, so its twelve rolls meet the same twelve draws that were
        // counted above. Another draw from this stream before the last trigger would shift the
        // results.
        Engine::Random::InitState(SEED);
        TestUnit* unit = MakeUnit("rolling");
        unit->Skill()->AddSkill(100 + i);
        ISkill* skill = unit->Skill()->Skills().front().get();
        for (int t = 0; t < TRIGGERS; ++t) {
            Trigger(unit, ActiveType::Hit);
            // Together with the eight frames below this leaves ten between triggers, enough for a
            // run to end. A trigger that came while the skill was still busy would start nothing
            // and lower the count.
            Frames(2);
            if (cases[i].probability == 0.0f) {
                EXPECT_FALSE(skill->IsActive()) << "a failed roll resets the skill";
            }
            Frames(8);
        }
        EXPECT_EQ(Runs(unit), cases[i].runs);
    }
}

TEST_F(SkillContainerTest, ATriggerWhileAnExecutionIsPendingStartsNothingMore) {
    SkillRow row = Marking(100, ActiveType::Hit);
    row.delay = 0.5f;
    Start({row}, {RUN_MARK_ROW});
    TestUnit* unit = MakeUnit("busy");
    unit->Skill()->AddSkill(100);
    Trigger(unit, ActiveType::Hit);
    Frames(10);
    // The first run is due about 30 frames after its trigger. If these two started runs of their
    // own, those would fall due near frame 40, before the check at frame 50.
    Trigger(unit, ActiveType::Hit);
    Trigger(unit, ActiveType::Hit);
    Frames(40);
    EXPECT_EQ(Runs(unit), 1) << "one run for the triggers of one pending execution";
    Trigger(unit, ActiveType::Hit);
    // Longer than the delay of 30 frames, so the new execution has run by the time it is counted.
    Frames(40);
    EXPECT_EQ(Runs(unit), 2) << "the next trigger after it ended runs again";
}

TEST_F(SkillContainerTest, ADueCooldownWaitsForTargetsThenStartsOver) {
    // For a CoolTime skill the active value is the length of the cooldown, here 1.
    Start({SkillRow{
        .id = 100, .type = ActiveType::CoolTime, .activeValue = 1, .target = TargetType::Enemy}});
    TestUnit* unit = MakeUnit("caster");
    // The enemy is on the board from the start, yet the skill finds no target until the caster
    // interacts with it.
    TestUnit* enemy = MakeUnit("enemy", CharacterTeam::Enemy);
    auto& skills = *unit->Skill();
    skills.AddSkill(100);
    ISkill* skill = skills.Skills().front().get();
    const std::vector<ISkill*> due{skill};
    EXPECT_TRUE(skills.AddCoolTime(0.6f).empty()) << "counting";
    EXPECT_TRUE(skills.AddCoolTime(0.6f).empty()) << "due, but nobody to aim at";
    // A step of 0 only asks whether the skill may start. The time is already at 1.2 of 1, so what
    // is missing is the target.
    EXPECT_TRUE(skills.AddCoolTime(0.0f).empty()) << "still nobody";
    unit->SetCurrentInteract(enemy);
    // Being reported also restarts the cooldown. Otherwise the next step of 0.6 would find it due
    // at once.
    EXPECT_EQ(skills.AddCoolTime(0.0f), due) << "the first step with a target";
    EXPECT_TRUE(skills.AddCoolTime(0.6f).empty()) << "a whole cooldown again";
    // 0.6 + 0.4 reaches the cooldown of 1 exactly, and that already counts as due.
    EXPECT_EQ(skills.AddCoolTime(0.4f), due);
    // AddCoolTime only reports the skill. It is this call that arms it, as for the event types.
    EXPECT_TRUE(skill->AddActiveValue()) << "a due cooldown arms at its first trigger";
}

TEST_F(SkillContainerTest, ASkillThatLeavesRunsNothingMore) {
    using Skills = Quillmoor::Skill::SkillContainer;
    using Leave = void (*)(Skills&, ISkill*);
    struct Case {
        const char* what;
        Leave leave;
    };
    // Each entry drops the skill by another route, and each route has to stop an execution that is
    // already waiting for its delay.
    const Case cases[] = {
        {"removed by id", [](Skills& skills, ISkill*) { skills.RemoveSkill(100); }},
        {"removed", [](Skills& skills, ISkill* skill) { skills.RemoveSkill(skill); }},
        {"cleared", [](Skills& skills, ISkill*) { skills.Clear(); }},
    };
    SkillRow pending = Marking(100, ActiveType::Hit);
    pending.delay = 0.5f;
    Start({pending, SkillRow{.id = 101, .type = ActiveType::CoolTime, .activeValue = 1}},
          {RUN_MARK_ROW});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* unit = MakeUnit(c.what);
        auto& skills = *unit->Skill();
        // The skill with the delay goes in first, so that front() below is the one with an
        // execution pending. The cooldown skill is there to see what is left in the cooldown list.
        skills.AddSkill(std::vector<int>{100, 101});
        Trigger(unit, ActiveType::Hit);
        c.leave(skills, skills.Skills().front().get());
        EXPECT_FALSE(skills.HasSkill(100));
        Frames(60);  // its delay and its script would have run by now
        EXPECT_EQ(Runs(unit), 0);
        // A step of 5 is well past the cooldown of 1, so whatever is still listed comes up. Skill
        // 101 may appear after a removal of 100, but after Clear it must not appear either.
        for (ISkill* due : skills.AddCoolTime(5.0f))
            EXPECT_TRUE(skills.HasSkill(due->Data().ID)) << "no cooldown of a skill that left";
    }
}

TEST_F(SkillContainerTest, AScriptThatFailsIsLoggedAndResetsItsSkill) {
    // A summon without character ids cannot pick one.
    Start({SkillRow{.id = 100,
                    .script = SkillScript::SummonCharacter,
                    .type = ActiveType::Hit,
                    .values = "{}"}});
    TestUnit* unit = MakeUnit("summoner");
    unit->Skill()->AddSkill(100);
    ISkill* skill = unit->Skill()->Skills().front().get();
    Engine::Log::Capture log;
    Quillmoor::Debug::SetEnabled(true);
    Trigger(unit, ActiveType::Hit);
    // The failure comes up when the script runs and not in the trigger itself, so debug output has
    // to stay on through these frames.
    Frames(2);
    Quillmoor::Debug::SetEnabled(false);
    EXPECT_TRUE(log.Contains("Skill '100' failed and is reset", Engine::LogLevel::Error));
    EXPECT_FALSE(skill->IsActive()) << "reset, so the next trigger counts from the start";
}

TEST_F(SkillContainerTest, AddingAndChangingSkills) {
    // 102 has a script without a class and 103 is the one row with an animation. They are needed
    // for the skipped id and for the HasSkillMotion checks.
    Start({Marking(100, ActiveType::Hit), Marking(101, ActiveType::AttackStart),
           SkillRow{.id = 102, .script = SkillScript::PlayerSkill},
           SkillRow{.id = 103, .type = ActiveType::AttackStart, .skillAnim = true}},
          {RUN_MARK_ROW});
    TestUnit* unit = MakeUnit("holder");
    auto& skills = *unit->Skill();
    // Reads the container through a reference, so each call shows the skills and their order as
    // they are at that moment.
    auto ids = [&skills] {
        std::vector<int> out;
        for (const auto& skill : skills.Skills())
            out.push_back(skill->Data().ID);
        return out;
    };
    skills.AddSkill(std::vector<int>{0, 100, 102, 101, 100});
    EXPECT_EQ(ids(), (std::vector<int>{100, 101, 100}))
        << "id 0 and a script without behaviour are left out; the same id twice is two skills";
    EXPECT_EQ(skills.GetSkills(ActiveType::Hit).size(), 2u);
    // The AttackStart skill held now is 101, whose row sets no animation.
    EXPECT_FALSE(skills.HasSkillMotion(skills.GetSkills(ActiveType::AttackStart)));
    skills.RemoveSkill(100);
    EXPECT_EQ(ids(), (std::vector<int>{101, 100})) << "the first of that id goes";
    // The new skill goes to the end and does not take the place of the old one: {101, 100} becomes
    // {100, 103}.
    skills.ChangeSkill(101, 103);
    EXPECT_EQ(ids(), (std::vector<int>{100, 103}));
    EXPECT_TRUE(skills.HasSkillMotion(skills.GetSkills(ActiveType::AttackStart)));
    // Ids are paired by position: 100 is exchanged for 101, and 103 has no partner.
    skills.ChangeSkill(std::vector<int>{100, 103}, std::vector<int>{101});
    EXPECT_EQ(ids(), (std::vector<int>{101})) << "an unpaired id is only removed";
    // Removing an id that the unit does not hold changes nothing.
    skills.RemoveSkill(555);
    EXPECT_EQ(ids(), (std::vector<int>{101}));

    TestUnit* dead = MakeUnit("dead");
    // Killed before the skill is added, as the refusal depends on the unit's state at that moment.
    dead->Kill();
    dead->Skill()->AddSkill(100);
    EXPECT_TRUE(dead->Skill()->Skills().empty()) << "a dead unit gets no skills";
}

}  // namespace

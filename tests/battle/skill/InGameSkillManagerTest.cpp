// The battle's skill service: a fresh skill or buff per use from the prototype of its script
// or value type, the battle's copy of the deck, the card objects, and the cost it regenerates
// with fever time on the engine's clock.
#include "battle/skill/InGameSkillManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "battle/buff/buffs/Buff_Atk.h"
#include "battle/buff/buffs/Buff_AtkSpeed.h"
#include "battle/buff/buffs/Buff_HPRecovery.h"
#include "battle/buff/buffs/Buff_MaxHP.h"
#include "battle/buff/buffs/Buff_MoveSpeed.h"
#include "battle/buff/buffs/Buff_None.h"
#include "battle/skill/scripts/Skill_AddBuff.h"
#include "battle/skill/scripts/Skill_AddFeverTime.h"
#include "battle/skill/scripts/Skill_CreateProjectile.h"
#include "battle/skill/scripts/Skill_CreateSelfAura.h"
#include "battle/skill/scripts/Skill_DirectAttack.h"
#include "battle/skill/scripts/Skill_EscapeCharacter.h"
#include "battle/skill/scripts/Skill_SummonCharacter.h"
#include "battle/stage/InGameStageManager.h"
#include "core/data/rows/BuffData.h"
#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::InGame::IItemSkill;
using Quillmoor::InGame::InGameSkillManager;
using Quillmoor::InGame::InGameStageManager;

// Asks for the instance on each call, so no test keeps a reference of its own to the service.
InGameSkillManager& Manager() {
    return InGameSkillManager::Instance();
}

// A test either passes its own rows to Start or uses MountShippedData followed by Boot to run on
// the real tables.
class InGameSkillManagerTest : public SkillFixture {};

// Row ids carry the enum value, 100 plus the script and 200 plus the buff type, so the traced
// number in a failure leads straight to the row.
TEST_F(InGameSkillManagerTest, EachScriptAndBuffTypeHasItsOwnClassOrNone) {
    struct ScriptCase {
        SkillScript script;
        const std::type_info* type;  // null: no behaviour
    };
    using namespace Quillmoor::Skill;
    // A null type marks a script that has a valid row but no class behind it. GetSkill must answer
    // null for it.
    const ScriptCase scripts[] = {
        {SkillScript::DirectAttack, &typeid(Skill_DirectAttack)},
        {SkillScript::CreateProjectTile, &typeid(Skill_CreateProjectile)},
        {SkillScript::SummonCharacter, &typeid(Skill_SummonCharacter)},
        {SkillScript::SummonProjectile, nullptr},
        {SkillScript::CreateSelfAura, &typeid(Skill_CreateSelfAura)},
        {SkillScript::PlayerSkill, nullptr},
        {SkillScript::AddBuff, &typeid(Skill_AddBuff)},
        {SkillScript::CreateEnemyAura, nullptr},
        {SkillScript::AddFeverTime, &typeid(Skill_AddFeverTime)},
        {SkillScript::EscapeCharacter, &typeid(Skill_EscapeCharacter)},
    };
    std::vector<SkillRow> skillRows;
    for (const auto& c : scripts)
        skillRows.push_back(SkillRow{.id = 100 + N(c.script), .script = c.script});
    std::vector<BuffRow> buffRows;
    // Runs up to and including None, so a buff type numbered after None would not be covered by
    // this test.
    for (int type = 0; type <= N(BuffValueType::None); ++type)
        buffRows.push_back(BuffRow{.id = 200 + type, .valueType = BuffValueType(type)});
    Start(skillRows, buffRows);

    for (const auto& c : scripts) {
        SCOPED_TRACE(N(c.script));
        // Both skills are held at the same time. Two living objects cannot share an address, so
        // different pointers do show that the second use got its own object.
        auto first = Manager().GetSkill(100 + N(c.script));
        auto second = Manager().GetSkill(100 + N(c.script));
        if (c.type == nullptr) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        // typeid on the dereferenced pointer names the exact class, so a subclass would fail here
        // where a dynamic_cast would let it through.
        EXPECT_EQ(typeid(*first), *c.type);
        EXPECT_NE(first.get(), second.get()) << "a fresh skill per use";
    }

    // Buff types that are missing from this map are expected to give null and a log message. A new
    // buff class needs an entry here, or the loop below fails on it.
    const std::map<BuffValueType, const std::type_info*> buffs = {
        {BuffValueType::Atk, &typeid(Buff_Atk)},
        {BuffValueType::MaxHP, &typeid(Buff_MaxHP)},
        {BuffValueType::HPRecovery, &typeid(Buff_HPRecovery)},
        {BuffValueType::AtkSpeed, &typeid(Buff_AtkSpeed)},
        {BuffValueType::MoveSpeed, &typeid(Buff_MoveSpeed)},
        {BuffValueType::None, &typeid(Buff_None)},
    };
    Engine::Log::Capture log;
    // Debug output is on only around the lookups whose message is checked, and goes off again at
    // the end for the tests that follow.
    Quillmoor::Debug::SetEnabled(true);
    for (int type = 0; type <= N(BuffValueType::None); ++type) {
        SCOPED_TRACE(type);
        auto buff = Manager().GetBuff(200 + type);
        auto it = buffs.find(BuffValueType(type));
        if (it == buffs.end()) {
            EXPECT_EQ(buff, nullptr);
            EXPECT_TRUE(log.Contains("Buff '" + std::to_string(200 + type) + "' has no buff"));
            continue;
        }
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(typeid(*buff), *it->second);
    }
    Quillmoor::Debug::SetEnabled(false);
}

TEST_F(InGameSkillManagerTest, TheShippedRowsGetTheirSkillsAndBuffs) {
    MountShippedData();
    // An ASSERT inside a helper leaves only that helper, so the test has to ask for itself whether
    // the mount or the boot failed.
    ASSERT_FALSE(HasFatalFailure());
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    int skills = 0;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::FindAll()) {
        SCOPED_TRACE(row.ID);
        // These are the three scripts with a null type in the test above. The two lists have to
        // change together.
        const bool hasClass = row.SkillScript != SkillScript::SummonProjectile &&
                              row.SkillScript != SkillScript::PlayerSkill &&
                              row.SkillScript != SkillScript::CreateEnemyAura;
        EXPECT_EQ(Manager().GetSkill(row.ID) != nullptr, hasClass);
        skills += hasClass ? 1 : 0;
    }
    // Without a lower bound the loop would also pass on a table with no rows, or with rows that
    // have no class.
    EXPECT_GT(skills, 30) << "the units' skills";
    // Stricter than for skills: each shipped buff row must have a type with a class.
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::BuffData>::FindAll())
        EXPECT_NE(Manager().GetBuff(row.ID), nullptr) << row.ID;
}

TEST_F(InGameSkillManagerTest, TheBattleDeckIsACopyOfTheSavedDeck) {
    Start({});
    // Saved before Initialize, because that is when the battle takes its copy. The list holds a 0
    // and a repeated id on purpose: the deck keeps both, while the valid ids drop the 0 and keep
    // the repeat.
    Save()->EquipDeckIds().SetValue(std::make_shared<std::vector<std::int32_t>>(
        std::vector<std::int32_t>{1001, 2001, 0, 1001}));
    Manager().Initialize();
    EXPECT_EQ(Manager().EquipDeckIds(), (std::vector<int>{1001, 2001, 0, 1001}));
    EXPECT_EQ(Manager().GetValidItemSkillIds(), (std::vector<int>{1001, 2001, 1001}));
    Manager().ChangeDeckId(1001, 1002);
    EXPECT_EQ(Manager().EquipDeckIds(), (std::vector<int>{1002, 2001, 0, 1001}))
        << "the first entry only";
    // 3003 is not in the deck, so nothing is replaced and the 1 turns up nowhere.
    Manager().ChangeDeckId(3003, 1);
    EXPECT_EQ(Manager().EquipDeckIds(), (std::vector<int>{1002, 2001, 0, 1001}));
    // The saved deck sits behind a shared pointer. Had the battle taken the pointer instead of the
    // values, 1002 would show up here.
    EXPECT_EQ(*Save()->EquipDeckIds().Value(), (std::vector<std::int32_t>{1001, 2001, 0, 1001}))
        << "the saved deck stays as it was";
}

TEST_F(InGameSkillManagerTest, CostRegeneratesAndFeverTriplesItUntilTheLaterEndOnEngineTime) {
    // "Cost_Regeneration_Speed" 0.5 a second; AddCost gets one second of game time.
    struct Step {
        int frames;      // of engine time before the step
        float feverFor;  // seconds of fever started at the step; 0: none
        float costIncAfter;
    };
    // At 60 frames a second the first fever ends at frame 60. The second starts at frame 30 and
    // ends at 90. The fourth step falls on frame 70, still inside it, and adds 0.5 x 3 = 1.5; the
    // last falls on frame 95 and adds 0.5.
    const std::vector<Step> steps = {
        {0, 0, 0.5f},      // plain regeneration
        {0, 1.0f, 2.0f},   // fever: x3
        {30, 1.0f, 3.5f},  // a second fever inside the first: x3, not x9
        {40, 0, 5.0f},     // past the first end: the second goes on
        {25, 0, 5.5f},     // past the later end
    };
    Start({});
    // The expected numbers are the same with the game stopped. A fever measured in game time would
    // not end at speed 0, and the last step would add 1.5 instead of 0.5.
    for (float gameSpeed : {1.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "game speed " << gameSpeed);
        flow->SetUpdateSpeed(gameSpeed);
        Manager().Initialize();
        auto& costInc = InGameStageManager::Instance().CostInc();
        // The expected values are running totals, so each round has to start from zero.
        costInc.SetValue(0);
        for (const Step& step : steps) {
            Frames(step.frames);
            // The fever starts before the cost is added, so it already counts for the cost of its
            // own step.
            if (step.feverFor > 0)
                Manager().AddFeverTime(step.feverFor);
            Manager().AddCost(1.0f);
            EXPECT_FLOAT_EQ(costInc.Value(), step.costIncAfter);
        }
    }
}

TEST_F(InGameSkillManagerTest, AFeverOfNoSecondsTriplesOnlyTheFrameItStartsIn) {
    Start({});
    Manager().Initialize();
    auto& costInc = InGameStageManager::Instance().CostInc();
    costInc.SetValue(0);
    Manager().AddCost(1.0f);
    EXPECT_FLOAT_EQ(costInc.Value(), 0.5f) << "no fever before one starts";
    // Engine time stands still between calls within one frame, so a fever that ends the moment it
    // starts still covers the AddCost that follows: 0.5 + 1.5 = 2.0.
    Manager().AddFeverTime(0);
    Manager().AddCost(1.0f);
    EXPECT_FLOAT_EQ(costInc.Value(), 2.0f);
    Frames(1);
    Manager().AddCost(1.0f);
    EXPECT_FLOAT_EQ(costInc.Value(), 2.5f) << "over by the next frame";
}

TEST_F(InGameSkillManagerTest, AFeverEndsWithItsBattle) {
    Start({});
    Manager().Initialize();
    // No frame passes in this test, so the 30 seconds cannot run out by themselves. Only the
    // second Initialize can end the fever.
    Manager().AddFeverTime(30);
    ASSERT_TRUE(Manager().IsFeverTime());
    Manager().Initialize();
    EXPECT_FALSE(Manager().IsFeverTime());
    auto& costInc = InGameStageManager::Instance().CostInc();
    costInc.SetValue(0);
    Manager().AddCost(1.0f);
    EXPECT_FLOAT_EQ(costInc.Value(), 0.5f) << "the next battle regenerates at its own speed";
}

// A card object of the tests: it notes what the manager asked of it.
class TestCard final : public Engine::Component, public IItemSkill {
public:
    void Initialize(int itemSkillDataId) override { initializedWith = itemSkillDataId; }
    void SetActive(bool) override {}
    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override {
        return worldPosition;
    }
    void Execute(Engine::Vector2) override {}
    void Clear() override {}
    // Stays 0 until Initialize is called, which no card id in the test equals.
    int initializedWith = 0;
};

TEST_F(InGameSkillManagerTest, ACardObjectComesFromItsSkillsTemplateOrNotAtAll) {
    auto& assets = Engine::Assets::Main();
    // Registers the templates only when the key is not there yet, as it may be when the test is
    // repeated in one process.
    if (!assets.IsValidKey("ItemSkill_TestCard")) {
        ASSERT_TRUE(
            assets
                .RegisterTemplate("ItemSkill_TestCard",
                                  [](Engine::GameObject& root) { root.AddComponent<TestCard>(); })
                .Ok());
        // Makes an object without an IItemSkill on it, which is a different failure from a key
        // that has no template.
        ASSERT_TRUE(assets.RegisterTemplate("ItemSkill_NoCard", [](Engine::GameObject&) {}).Ok());
    }
    // Card 41 leads to skill 7001, whose fx names the template to build. Cards 42 and 43 take the
    // same path and break at its last step, one on an unknown key and one on an object without a
    // card.
    Start({SkillRow{.id = 7001, .script = SkillScript::PlayerSkill, .fx = "ItemSkill_TestCard"},
           SkillRow{.id = 7002, .script = SkillScript::PlayerSkill, .fx = "ItemSkill_Missing"},
           SkillRow{.id = 7003, .script = SkillScript::PlayerSkill, .fx = "ItemSkill_NoCard"}},
          {}, {{"ItemSkillData", R"([{"ID": 41, "ItemSkillType": 0, "ActiveSkillId": 7001},
                                 {"ID": 42, "ItemSkillType": 0, "ActiveSkillId": 7002},
                                 {"ID": 43, "ItemSkillType": 0, "ActiveSkillId": 7003}])"}});
    Engine::GameObject* hand = Engine::GameObject::Create("Hand");
    // The hand stands away from the origin to tell world from local placement: a card put at (2,
    // 3) relative to it would end up at (3, 4).
    hand->transform()->SetPosition({1, 1, 0});

    IItemSkill* card = Manager().CreateItemSkill(41, hand->transform(), {2.0f, 3.0f});
    ASSERT_NE(card, nullptr);
    auto* object = dynamic_cast<TestCard*>(card);
    ASSERT_NE(object, nullptr);
    // The card is given its own id and not that of its skill, 7001.
    EXPECT_EQ(object->initializedWith, 41);
    EXPECT_EQ(object->transform()->Parent(), hand->transform());
    const Engine::Vector3 at = object->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 3.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);

    Engine::Log::Capture log;
    Quillmoor::Debug::SetEnabled(true);
    EXPECT_EQ(Manager().CreateItemSkill(42, hand->transform(), {}), nullptr);
    EXPECT_TRUE(log.Contains("Card '42': 'ItemSkill_Missing' makes no card object"));
    EXPECT_EQ(Manager().CreateItemSkill(43, hand->transform(), {}), nullptr);
    EXPECT_TRUE(log.Contains("Card '43'"));
    Quillmoor::Debug::SetEnabled(false);
    // The object built for card 43 has been attached to the hand by then at most until this frame
    // is over, so the children are counted after it. The one that stays is card 41.
    loop.Tick();
    EXPECT_EQ(hand->transform()->ChildCount(), 1) << "the object without a card is released";
}

}  // namespace

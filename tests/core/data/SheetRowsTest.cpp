// Every row class: its columns exactly as the tables spell them, and binding a row with every
// field set and a row with none, through the packed table format.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "tests/core/data/TableTestSupport.h"

namespace {

using namespace Tamsel::DataControl;
using namespace Tamsel::Zqv;

// Flattens a row class into one line of Name:type pairs separated by single spaces, so a mismatch
// shows up as a readable text difference. An enumeration column shows the name of its enumeration
// instead of the element kind, and an array column gets a trailing pair of brackets: an int array
// called AddBuff becomes "AddBuff:int[]".
std::string Signature(const RowClassInfo& row) {
    std::string out;
    for (const ColumnInfo& c : row.Columns) {
        if (!out.empty())
            out += ' ';
        out += std::string(c.Name) + ':';
        out +=
            c.Element == CellElement::Enum ? std::string(c.Enum->Name) : CellElementName(c.Element);
        if (c.Shape == CellShape::BraceArray)
            out += "[]";
    }
    return out;
}

TEST(SheetRows, ColumnsAreSpelledAsTheTablesSpellThem) {
    // Names, types and column order are compared letter by letter. Renaming DroupSummonCost or
    // moving a column in a row class fails here until this map is changed with it.
    const std::map<std::string, std::string> expected = {
        {"StageData",
         "ID:int StageNumber:int StageName:int WaveGroupId:int MonsterHP:float MonsterAtk:float "
         "BossHP:float BossAtk:float ClearReward:int StageBGKey:string"},
        {"WaveData",
         "ID:int GroupId:int WaveNumber:int TileId:int HpInc:float AtkInc:float DropReward:int "
         "WaveType:WaveType DropRewardValue:int"},
        {"TileData",
         "ID:int TileType:string GridCountX:int GridCountY:int Length:float Camera:int "
         "TileMap:string SoundName:string"},
        {"CharacterData",
         "ID:int Name:int Description:int CharacterType:CharacterType Grade:int "
         "DroupSummonCost:int[] Atk:float HPMax:float AtkSpeed:float BaseAttackRange:float "
         "MoveSpeed:float CriRate:float CriDamage:float BaseAttackID:int[] BaseSkillID:int[] "
         "LevelGroupID:int[] IdleSpriteKey:string ProfileKey:string PrefabKey:string "
         "RewardItemValue:int ShowUI:bool"},
        {"SkillData",
         "ID:int SkillScript:SkillScript SkillScriptValue:float ActiveType:ActiveType "
         "ActiveValue:float ActiveDelay:float Probability:float SearchType:SearchType "
         "TargetType:TargetType TargetValue:float TargetRange:float HitType:HitType HitAreaX:float "
         "HitAreaY:float LifeTime:float SkillValueType:SkillValueType SkillValue:float[] "
         "Projectile:int AddBuff:int[] AddSkill:int[] AddSkillDelay:float SkillFxKey:string "
         "HitFxKey:string SoundFxKey:string IsPlaySkillAnim:bool"},
        {"ProjectileData",
         "ID:int ProjectileType:ProjectileType ProjectileSpeed:float ProjectileValue:float "
         "HitType:HitType HitAreaX:float HitAreaY:float ExcludedAreaX:float ExcludedAreaY:float "
         "HitCount:int BulletFxKey:string SoundFxKey:string"},
        {"ItemSkillData",
         "ID:int ElementalType:ElementalType Grade:int IconKey:string Name:int Description:int "
         "ItemSkillType:ItemSkillType ActiveSkillId:int SkillBaseDamage:float NeedMp:int "
         "Size:float HitType:HitType TargetType:TargetType ItemId:int"},
        {"PassiveCardData",
         "ID:int Name:int Description:int PassiveCardGroup:int PassiveTargetType:PassiveTargetType "
         "StarCount:int Grade:int PassiveCardType:PassiveCardType SkillValue:float[] Icon:string "
         "AddBuff:int[] AddSkill:int[] ChangeSkillTaget:int ChangeSkillValue:int"},
        {"BuffData",
         "ID:int BuffType:BuffType BuffValueType:BuffValueType BuffValue:float LifeTime:float "
         "Moveable:bool Attackable:bool conKey:string Stackable:bool MaxStack:int Reset:bool "
         "BuffFxKey:string"},
        {"LevelData",
         "ID:int LevelTargetType:LevelTargetType GroupId:int OpenLevel:int piece:int "
         "LevelUpGold:int SkillId:int[] AddAbility:AddAbility AbilityValue:float LvDescription:int "
         "IconKey:string SkillName:int SkillDescription:int"},
        {"GradeData",
         "ID:int GradeType:GradeType Name:int ColorCode:string SlotFrameKey:string "
         "CharFrameKey:string SkillFrameKey:string PassiveCardFrameKey:string"},
        {"GachaData",
         "ID:int GachaGroupId:int GachaGrade:int ItemType:ItemType RewardItem:int RewardValue:int"},
        {"ItemData", "ID:int ItemType:ItemType Name:int Description:int IconKey:string"},
        {"SummonData",
         "ID:int ElementalType:ElementalType GradeType:GradeType Atk:float AtkInc:float "
         "HPMax:float HPInc:float defens:float defensInc:float UnlockCondition_1:UnlockCondition_1 "
         "UnlockSkill_1:int UnlockCondition_2:UnlockCondition_2 UnlockSkill_2:int "
         "UnlockCondition_3:UnlockCondition_3 UnlockSkill_3:int "
         "UnlockCondition_4:UnlockCondition_4 UnlockSkill_4:int "
         "UnlockCondition_5:UnlockCondition_5 UnlockSkill_5:int "
         "UnlockCondition_6:UnlockCondition_6 UnlockSkill_6:int"},
        {"TutorialData",
         "ID:int TutorialGroup:int Step:int ContinueStep:int ExecutionType:ExecutionType "
         "ExecutionValue:int Delay:float Key:string CharacterPosition:CharacterPosition"},
        {"LocalizationData", "ID:int KO:string EN:string"},
        {"CommonData", "ID:string Float:float Int:int String:string IntArray:int[]"},
    };
    const auto& rows = RowRegistry::Default().All();
    // The loop below only walks the registered classes, so a class that is expected but not
    // registered would go unnoticed without this count. An unexpected class is caught by the
    // lookup.
    ASSERT_EQ(rows.size(), expected.size());
    for (const RowClassInfo& row : rows) {
        auto it = expected.find(row.Name);
        // Has to be an ASSERT: the next line dereferences the iterator, which is not allowed for
        // end().
        ASSERT_NE(it, expected.end()) << row.Name;
        EXPECT_EQ(Signature(row), it->second) << row.Name;
    }
}

TEST(SheetRows, EnumerationsNumberTheirMembersInOrder) {
    struct Case {
        // Held by reference, so DescribeEnum has to return an object that outlives this list; a
        // temporary would be gone before the loop reads it.
        const EnumInfo& info;
        const char* name;
        std::int32_t value;
    };
    // None is not the zero member everywhere: it is 13 in BuffValueType and 3 in
    // PassiveTargetType, so a zeroed field of those types does not mean None. Inserting a member
    // in the middle of an enumeration shifts the later numbers and fails the cases behind it.
    const std::vector<Case> cases = {
        {DescribeEnum(CharacterType{}), "Skill", 7},
        {DescribeEnum(SkillScript{}), "CreateProjectTile", 1},
        {DescribeEnum(ActiveType{}), "BasicAttack", 11},
        {DescribeEnum(BuffValueType{}), "FrieSkillDamage", 7},
        {DescribeEnum(BuffValueType{}), "None", 13},
        {DescribeEnum(PassiveCardType{}), "ChangeSkill", 14},
        {DescribeEnum(AddAbility{}), "SummonStat", 7},
        {DescribeEnum(UnlockCondition_2{}), "UnCommon", 0},
        {DescribeEnum(UnlockCondition_6{}), "Mythic", 0},
        {DescribeEnum(PassiveTargetType{}), "None", 3},
        {DescribeEnum(ItemType{}), "Character", 5},
    };
    for (const Case& c : cases) {
        // Checked in both directions, because binding turns names into numbers while other code
        // may ask for the name of a number.
        EXPECT_EQ(c.info.ValueOf(c.name), c.value) << c.info.Name << "." << c.name;
        EXPECT_EQ(c.info.NameOf(c.value), c.name);
    }
    // An enumeration without members is valid. None of the columns listed above uses this one,
    // which matters to MakeFullRow: it takes the member count minus one and would get -1 here.
    EXPECT_TRUE(DescribeEnum(EffectTarget{}).Members.empty());
    EXPECT_EQ(DescribeEnum(UnlockCondition_3{}).Members.size(), 1u);
}

// A row object with every field set to a value that is not its default, and the same row as
// the writer gives it back (enumerations as numbers, array cells re-written).
struct FullRow {
    // ordered_json keeps insertion order and compares it as well, so both objects start with ID
    // and then follow the column order, the same order in which WriteRow has to emit the fields.
    nlohmann::ordered_json authored = nlohmann::ordered_json::object();
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
};

// Builds both forms in one pass over the columns. The counter n goes into most values, so two int
// columns that were bound the wrong way round would differ. For WaveData, GroupId is the first
// column after ID and gets 101, WaveNumber gets 102, TileId 103, and HpInc, the fourth, gets 4.25.
FullRow MakeFullRow(const RowClassInfo& info, const nlohmann::ordered_json& id) {
    FullRow row;
    row.authored["ID"] = id;
    row.written["ID"] = id;
    int n = 0;
    for (const ColumnInfo& c : info.Columns) {
        // The id is already set by the caller, since its type depends on the row class: a number
        // for most, text for CommonData.
        if (c.Name == "ID")
            continue;
        ++n;
        const std::string name(c.Name);
        // Tested before the switch because an array column also has an element kind; without the
        // continue it would fall into the Int or Float case and have its cell overwritten by a
        // plain number.
        if (c.Shape == CellShape::BraceArray) {
            // Written the way the writer formats arrays, with a comma and one space and no
            // trailing ".0", because the same text is expected back. DroupSummonCost is the fifth
            // column after ID, so its cell is "{5, 2}".
            const std::string cell =
                c.Element == CellElement::Float ? "{1.5, -2}" : "{" + std::to_string(n) + ", 2}";
            row.authored[name] = cell;
            row.written[name] = cell;
            continue;
        }
        switch (c.Element) {
            case CellElement::Int:
                row.authored[name] = row.written[name] = 100 + n;
                break;
            case CellElement::Float:
                // Quarters, like the eighths used for doubles, are exact in binary. The value
                // therefore survives the trip through a float field unchanged and can be compared
                // for equality; 0.1 would come back slightly different.
                row.authored[name] = row.written[name] = n + 0.25;
                break;
            case CellElement::Double:
                row.authored[name] = row.written[name] = n + 0.125;
                break;
            case CellElement::Bool:
                row.authored[name] = row.written[name] = true;
                break;
            case CellElement::String:
                // The Korean character takes several bytes in UTF-8, so this also covers text
                // beyond ASCII on its way through the packed table.
                row.authored[name] = row.written[name] = "값 " + std::to_string(n);
                break;
            case CellElement::Enum: {
                // By name, the last member (single-member enumerations stay at 0).
                const auto last = static_cast<std::int32_t>(c.Enum->Members.size()) - 1;
                row.authored[name] = std::string(c.Enum->NameOf(last));
                // The highest number cannot be mistaken for a zeroed field that was never bound,
                // except where the enumeration has a single member.
                row.written[name] = last;
                break;
            }
        }
    }
    return row;
}

// The test body below is instantiated once for each type in RowClasses. That list is kept by hand:
// a new row class that is registered but not added to it gets its columns checked above, but not
// its binding.
template <class Row>
class EveryRowClass : public TablesTest::TableTest {};

using RowClasses =
    ::testing::Types<StageData, WaveData, TileData, CharacterData, SkillData, ProjectileData,
                     ItemSkillData, PassiveCardData, BuffData, LevelData, GradeData, GachaData,
                     ItemData, SummonData, TutorialData, LocalizationData, CommonData>;
TYPED_TEST_SUITE(EveryRowClass, RowClasses);

// Goes the full way round: the row description yields the JSON, the JSON is packed into an asset
// and loaded, GetData finds the typed row, and WriteRow turns it back into JSON for the
// comparison.
TYPED_TEST(EveryRowClass, BindsARowWithEveryFieldAndARowWithNone) {
    using Row = TypeParam;
    const RowClassInfo* info = RowRegistry::Default().Find(RowTraits<Row>::Name);
    ASSERT_NE(info, nullptr);
    // CommonData is keyed by text and the other classes by int. Wrapping both alternatives in JSON
    // gives the conditional one type, so the same line compiles for either kind of key.
    const bool intKeyed = IntKeyedRow<Row>;
    const nlohmann::ordered_json fullId =
        intKeyed ? nlohmann::ordered_json(101) : nlohmann::ordered_json("Full");
    const nlohmann::ordered_json bareId =
        intKeyed ? nlohmann::ordered_json(102) : nlohmann::ordered_json("Bare");
    const FullRow full = MakeFullRow(*info, fullId);
    nlohmann::ordered_json table = nlohmann::ordered_json::array({full.authored, {{"ID", bareId}}});
    // The base class depends on the template parameter, so Load is only found through this->.
    ASSERT_TRUE(this->Load({TablesTest::Asset(info->Name, table.dump())}));

    const Row& loaded = GetData<Row>::Find(fullId.get<RowKey<Row>>());
    EXPECT_EQ(WriteRow(loaded), full.written);

    // The expected row is a default one with only its ID filled in, so a missing cell has to leave
    // the member at its default. Comparing the written forms avoids needing an equality operator
    // on every row class.
    Row bare{};
    bare.ID = bareId.get<RowKey<Row>>();
    EXPECT_EQ(WriteRow(GetData<Row>::Find(bareId.get<RowKey<Row>>())), WriteRow(bare));
}

class RowBindingTest : public TablesTest::TableTest {};

TEST_F(RowBindingTest, EnumerationCellsKeepNumbersOutsideTheList) {
    // Three ways to fill the same cell: a bare number is kept even when no member has it, a name
    // matches regardless of case, and a number in quotes is read as a number, so "2" gives Boss.
    ASSERT_TRUE(Load({TablesTest::Asset(
        "WaveData",
        R"([{"ID":1,"WaveType":9},{"ID":2,"WaveType":"boss"},{"ID":3,"WaveType":"2"}])")}));
    // Compared as an int because 9 has no enumerator to compare with.
    EXPECT_EQ(static_cast<int>(GetData<WaveData>::Find(1).WaveType), 9);
    EXPECT_EQ(GetData<WaveData>::Find(2).WaveType, WaveType::Boss);
    EXPECT_EQ(GetData<WaveData>::Find(3).WaveType, WaveType::Boss);
}

TEST_F(RowBindingTest, CellsTakeTheFormsTheTablesWereWrittenIn) {
    // Cells may differ from the column type: quoted numbers go into int and float columns, an
    // integer into a float, 1 into a bool, and the number 77 into a string. A null array cell is
    // empty. CriRate follows the unknown column with its nested value, so its check also covers
    // skipping that value as a whole.
    ASSERT_TRUE(Load({TablesTest::Asset("CharacterData", R"([{
        "ID": 1, "Name": "12", "Atk": 3, "HPMax": "2.5", "ShowUI": 1, "PrefabKey": 77,
        "DroupSummonCost": 5, "BaseAttackID": null, "BaseSkillID": "{-1, 2}", "Unknown": {"a": [1, {"b": 2}]},
        "CriRate": 1.0
    }])")}));
    const CharacterData& row = GetData<CharacterData>::Find(1);
    EXPECT_EQ(row.Name, 12);
    EXPECT_EQ(row.Atk, 3.0f);
    EXPECT_EQ(row.HPMax, 2.5f);
    EXPECT_TRUE(row.ShowUI);
    EXPECT_EQ(row.PrefabKey, "77");
    EXPECT_TRUE(row.DroupSummonCost.empty()) << "a number in an array cell holds no values";
    EXPECT_TRUE(row.BaseAttackID.empty());
    // Pins that an int array cell drops the minus sign: "{-1, 2}" is read as 1 and 2. Float arrays
    // keep it, as the -2 in MakeFullRow shows.
    EXPECT_EQ(row.BaseSkillID, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(row.CriRate, 1.0f);
}

}  // namespace

/*
 * Parses the game's data tables from the given sheets and, once they have all loaded, cross-checks
 * their rows against each other and against the ids and names fixed in the game's code. Validate
 * fills one Content, where each table keeps its rows in sheet order beside an id index, and hands
 * it to a Checker. The Checker first works out which skills and projectiles are in use, then goes
 * through the tables, the common settings and the ids named by code. Findings are appended to the
 * report's problem list and checking goes on, so one run gathers many of them. A sheet that is
 * absent or does not parse ends the run before the Checker starts.
 */
#include "tools/lib/ContentValidator.h"

// Sections: the ids and values the game's code relies on; loading the tables; the checker with
// one method per table; the stage index; the common settings; the ids named by code.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/data/RowReader.h"
#include "core/data/RowRegistry.h"
#include "core/data/SheetRows.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Tools {
namespace {

using namespace Tamsel::Zqv;
namespace DC = Tamsel::DataControl;

// ------------------------------------------------------------------ what the game's code names

constexpr std::int32_t GOLD_ITEM_ID = 41001;  // the end popup credits battle gold as this item
// ItemSkillData ids. CodeIds reports each one that has no card row.
constexpr std::int32_t TUTORIAL_CARD_QUEUE[] = {11101, 43101, 11301, 11303, 11202};
// The deck lesson points at this card's slot and equips it.
constexpr std::int32_t TUTORIAL_CHARACTER_CARD =
    Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID;
// The two packages are GachaGroupId values. Draws ties each to one item type and to every grade
// with a weight above 0, and CodeIds demands that each has rows. Rows of other groups may hold
// either type.
constexpr std::int32_t CHARACTER_PACKAGE = 1001;
constexpr std::int32_t SKILL_PACKAGE = 1002;
// These are GachaData row IDs, not positions in the table. At least one of the rows has to grant
// TUTORIAL_CHARACTER_CARD, because the deck lesson uses that card afterwards.
constexpr std::int32_t TUTORIAL_DRAW_ROWS[] = {1, 2, 5, 7, 9};  // the tutorial's fixed ten-draw
namespace TutorialKeys = Quillmoor::System::TutorialFocusKeys;
constexpr std::int32_t CODE_TEXT_IDS[] = {20002, 20008};  // the lobby's refusal toasts
constexpr std::int32_t DEFAULT_FRAME_GRADE = 1;           // frames of items without a card
// FocusKey treats a group outside 1..3 as a lobby lesson, and Tutorial wants at least
// BATTLE_LESSONS + 1 = 4 distinct groups.
constexpr std::int32_t BATTLE_LESSONS = 3;                // groups 1..3 run in battle
// A hand of three cards, the next-card preview and one more for the first refill.
constexpr std::size_t MIN_DECK_CARDS = 5;

// The sound manager's effect clips; a skill's sound key is one of them, or "" / "0" for none.
constexpr std::string_view SOUND_KEYS[] = {"SFX_Unit_Dead",         "SFX_InGame_hit_1",
                                           "SFX_InGame_hit_2",      "SFX_InGame_hit_3",
                                           "SFX_Boss_Start",        "SFX_InGame_Defeat",
                                           "SFX_InGame_Win",        "SFX_Unit_Hit1",
                                           "SFX_Skill_Explosion1",  "SFX_Tutorial_Hero",
                                           "SFX_Tutorial_Minion_1", "SFX_Tutorial_Minion_2",
                                           "SFX_Tutorial_Minion_3", "SFX_ItmeSkill_Adrenaline",
                                           "SFX_ItmeSkill_Summon",  "SFX_Button_Big",
                                           "SFX_Button_Medium",     "SFX_Button_Small",
                                           "SFX_Gacha_Summon",      "SFX_OutGame_Fail",
                                           "SFX_OutGame_LevelUp",   "SFX_Popup_Close",
                                           "SFX_Popup_Open"};

// Skill scripts the skill manager has a prototype for; a unit's skill of any other is not added.
bool HasScript(SkillScript s) {
    // UnitSkill reports a skill whose script is not listed here and skips its other checks. A
    // script added to this list also needs its own case in UnitSkill's switch if it reads columns
    // in its own way. Card skills are not tested against this list.
    switch (s) {
        case SkillScript::DirectAttack:
        case SkillScript::CreateProjectTile:
        case SkillScript::SummonCharacter:
        case SkillScript::CreateSelfAura:
        case SkillScript::AddBuff:
        case SkillScript::AddFeverTime:
        case SkillScript::EscapeCharacter:
            return true;
        default:
            return false;
    }
}

// Buff value types the skill manager has a prototype for.
bool HasBuffBehaviour(BuffValueType v) {
    // None is accepted too, so a buff row without a value type passes Buffs.
    switch (v) {
        case BuffValueType::Atk:
        case BuffValueType::MaxHP:
        case BuffValueType::HPRecovery:
        case BuffValueType::AtkSpeed:
        case BuffValueType::MoveSpeed:
        case BuffValueType::None:
            return true;
        default:
            return false;
    }
}

// Projectile types the projectile manager has a mover for.
bool HasMover(ProjectileType t) {
    // Projectiles applies this only to projectiles that a used skill names; a row nobody fires may
    // have another type.
    return t == ProjectileType::None || t == ProjectileType::Straight || t == ProjectileType::Drop;
}

// Hit types that hit the target itself or have a hit caster.
bool HasHitCaster(HitType h) {
    // Shared by SkillData and ProjectileData, whose hit types are held to the same list.
    return h == HitType::None || h == HitType::Single || h == HitType::Rectangle ||
           h == HitType::Circle;
}

// Skill value types with a formula.
bool HasSkillValue(SkillValueType v) {
    return v == SkillValueType::None || v == SkillValueType::AtkPerDamage;
}

// Units that fight with the combat step (everything but obstacles).
bool Fights(CharacterType t) {
    // Heroes count as fighting, so a caller that wants summonable units has to exclude Hero
    // itself, as Cards does.
    return t != CharacterType::Object && t != CharacterType::Invincibility;
}

// Gives the enum's name for messages and falls back to the bare number, so a value without a name
// still shows up in the report instead of as an empty word.
template <DC::DataEnum E>
std::string NameOf(E value) {
    const auto n = static_cast<std::int32_t>(value);
    const std::string_view name = DescribeEnum(value).NameOf(n);
    return name.empty() ? std::to_string(n) : std::string(name);
}

std::string Num(double v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v));
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

// Joins ids for messages: {1, 2, 5} becomes "1, 2, 5", and an empty list an empty string.
std::string IdList(const std::vector<std::int32_t>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i)
        out += (i ? ", " : "") + std::to_string(ids[i]);
    return out;
}

// "atlas;sprite": exactly two non-empty parts.
bool IsSpriteKey(std::string_view key) {
    // With "a;b" the separator is at 1 and 1 + 1 < 3, so it passes. ";b" fails on at > 0, "a;" on
    // the size test, and "a;b;c" on the second search. Only the form is tested, not whether the
    // atlas or sprite exists.
    const std::size_t at = key.find(';');
    return at != std::string_view::npos && at > 0 && at + 1 < key.size() &&
           key.find(';', at + 1) == std::string_view::npos;
}

// Takes '#' and exactly six hex digits in either case. The length test comes first, so text[0] is
// never read from an empty string, and a short form such as "#FFF" is refused.
bool IsColourCode(std::string_view text) {
    if (text.size() != 7 || text[0] != '#')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// The sheets write "0" for no asset, so it counts the same as an empty cell.
bool IsNoKey(std::string_view key) {
    return key.empty() || key == "0";
}

// ------------------------------------------------------------------ the tables

template <class Row>
struct Table {
    // The sheet's name with ".json" added, as problems show it.
    std::string File;
    std::vector<Row> Rows;
    // Holds positions instead of pointers, because Add and the stage check need the row's place in
    // the sheet as well as the row.
    std::unordered_map<DC::RowKey<Row>, std::size_t> Index;  // first row of each id

    // Returns null for an unknown id. The pointer leads into Rows and holds only while Rows is not
    // changed, which is why tables are filled completely before any check runs.
    const Row* Find(const DC::RowKey<Row>& id) const {
        auto it = Index.find(id);
        return it == Index.end() ? nullptr : &Rows[it->second];
    }
    bool Has(const DC::RowKey<Row>& id) const { return Index.count(id) != 0; }
};

// Filled by Validate and then read through a const reference by the Checker, so the row pointers
// the checks hold stay valid during the run.
struct Content {
    Table<StageData> Stages;
    Table<WaveData> Waves;
    Table<TileData> Tiles;
    Table<CharacterData> Characters;
    Table<SkillData> Skills;
    Table<ProjectileData> Projectiles;
    Table<ItemSkillData> Cards;
    Table<PassiveCardData> Passives;
    Table<BuffData> Buffs;
    Table<LevelData> Levels;
    Table<GradeData> Grades;
    Table<GachaData> Draws;
    Table<ItemData> Items;
    Table<SummonData> Summons;
    Table<TutorialData> Tutorial;
    Table<LocalizationData> Texts;
    Table<CommonData> Common;
};

// Fills one table and returns whether it can be checked. A sheet that was not supplied goes into
// the missing list under its bare name, while one that does not parse becomes a problem with row 0
// and the reader's error. In both cases the table's rows stay empty.
template <class Row>
bool Load(std::span<const SheetSource> sources, Table<Row>& table,
          std::vector<std::string>& missing, std::vector<SheetProblem>& problems) {
    const std::string name(DC::RowTraits<Row>::Name);
    table.File = name + ".json";
    // Names must match exactly, without ".json". If two sources share a name, the first is used.
    auto source = std::find_if(sources.begin(), sources.end(),
                               [&](const SheetSource& s) { return s.Name == name; });
    if (source == sources.end()) {
        missing.push_back(name);
        return false;
    }
    auto rows = DC::RowReader<Row>::Parse(Row{}.ModifyJson(source->Text));
    if (!rows) {
        problems.push_back({table.File, 0, "", "", rows.Error()});
        return false;
    }
    table.Rows = std::move(rows).Value();
    // emplace leaves an existing entry alone, so if an id occurs twice, Find and Has answer for
    // the first row while the checks that loop over Rows still visit both.
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        table.Index.emplace(table.Rows[i].ID, i);
    return true;
}

// ------------------------------------------------------------------ the checks

class Checker {
public:
    // Keeps references only, so the content and the problem list must outlive the checker. New
    // problems go after those already in the list.
    Checker(const Content& content, std::vector<SheetProblem>& problems)
        : c(content), _problems(problems) {}

    // CollectSkillUses has to come first: Skills and Projectiles decide from its sets which rules
    // a row must meet, and with empty sets they would skip those rules. The other methods only
    // read the content, so their order merely sets the order of the problems in the report.
    void Run() {
        CollectSkillUses();
        Stages();
        Waves();
        Tiles();
        Characters();
        Skills();
        Projectiles();
        Buffs();
        Cards();
        Levels();
        Grades();
        Items();
        Draws();
        Passives();
        Tutorial();
        Texts();
        CommonSettings();
        CodeIds();
    }

private:
    const Content& c;
    std::vector<SheetProblem>& _problems;
    // Never holds 0, which stands for an empty slot in the id lists. It can hold ids without a
    // SkillData row; the tables naming those ids report them.
    std::set<std::int32_t> _unitSkills;  // added to units
    // A skill may be in this set and in _unitSkills at once, and must then meet the rules of both.
    std::set<std::int32_t> _cardSkills;  // cast by cards
    // Projectiles named by a skill in either set; these must have a type with a mover.
    std::set<std::int32_t> _usedProjectiles;

    // ---- reporting

    template <class Row>
    void Add(const Table<Row>& table, std::size_t index, std::string column, std::string message) {
        // Reports one row. The index counts from 0 and the reported row from 1, so the first data
        // row shows as row 1 and 0 stays free for problems of a whole table.
        const Row& row = table.Rows[index];
        std::string id;
        // Tables are keyed by integer or by text. The choice has to be made at compile time, since
        // std::to_string would not compile for a text key.
        if constexpr (DC::IntKeyedRow<Row>)
            id = std::to_string(row.ID);
        else
            id = row.ID;
        _problems.push_back({table.File, index + 1, id, std::move(column), std::move(message)});
    }

    // Reports something no single row is to blame for, such as a missing key or an empty package,
    // with row 0 and an empty id and column.
    void AddTable(const std::string& file, std::string message) {
        _problems.push_back({file, 0, "", "", std::move(message)});
    }

    template <class Row, class Target>
    bool Ref(const Table<Row>& table, std::size_t i, const char* column,
             const Table<Target>& target, std::int32_t id) {
        // The result lets callers go on: after true, target.Find(id) is not null and may be
        // dereferenced, as Waves, Tiles and Cards do. An id of 0 gets no exemption here, so
        // callers with optional references test for 0 first.
        if (target.Has(id))
            return true;
        Add(table, i, column,
            std::string(DC::RowTraits<Target>::Name) + " has no row with ID " + std::to_string(id));
        return false;
    }

    template <class Row, class Target>
    void Refs(const Table<Row>& table, std::size_t i, const char* column,
              const Table<Target>& target, const std::vector<std::int32_t>& ids) {
        // For lists where 0 fills an unused slot: {101, 0, 102} looks up 101 and 102 only. An
        // empty list passes, so a check that needs at least one entry has to ask for it
        // separately.
        for (std::int32_t id : ids) {
            if (id != 0)
                Ref(table, i, column, target, id);
        }
    }

    template <class Row>
    void Text(const Table<Row>& table, std::size_t i, const char* column, std::int32_t id) {
        // Text ids are required wherever this is called. Returning here keeps a 0 from being
        // reported a second time as a missing LocalizationData row.
        if (id == 0) {
            Add(table, i, column, "names no text (0)");
            return;
        }
        Ref(table, i, column, c.Texts, id);
    }

    template <class Row>
    void Sprite(const Table<Row>& table, std::size_t i, const char* column,
                const std::string& key) {
        // Tests the form of the key only; the message quotes the key as it stands in the sheet.
        if (!IsSpriteKey(key))
            Add(table, i, column, "'" + key + "' is not a sprite key (atlas;sprite)");
    }

    template <class Row>
    void AssetKey(const Table<Row>& table, std::size_t i, const char* column,
                  const std::string& key) {
        // Any key other than "" and "0" passes, since the sheets alone cannot show whether the
        // asset exists.
        if (IsNoKey(key))
            Add(table, i, column, "names no asset");
    }

    // ---- which skills are a unit's and which a card's

    void CollectSkillUses() {
        // Unit skills whose own AddSkill lists have not been followed yet. The method collects the
        // skills named directly by the tables, then follows AddSkill until nothing new turns up,
        // so a skill reached only through other skills is held to the unit rules too.
        std::vector<std::int32_t> pending;
        // An id is queued only the first time it enters the set. Without that test, two skills
        // that add each other would keep the loop below running forever.
        const auto unit = [&](std::int32_t id) {
            if (id != 0 && _unitSkills.insert(id).second)
                pending.push_back(id);
        };
        for (const CharacterData& ch : c.Characters.Rows) {
            for (std::int32_t id : ch.BaseAttackID)
                unit(id);
            for (std::int32_t id : ch.BaseSkillID)
                unit(id);
        }
        // The level's target type decides the side: a Character level gives its skills to the
        // unit, any other level lists skills the card casts.
        for (const LevelData& level : c.Levels.Rows) {
            if (level.LevelTargetType == LevelTargetType::Character) {
                for (std::int32_t id : level.SkillId)
                    unit(id);
            } else {
                for (std::int32_t id : level.SkillId)
                    _cardSkills.insert(id);
            }
        }
        // AddSkill counts for each passive card. ChangeSkillValue is a skill id only on a Hero
        // card of type ChangeSkill; on Skill and Minion cards Passives looks it up among the
        // cards, so adding it here would mix two kinds of id.
        for (const PassiveCardData& p : c.Passives.Rows) {
            for (std::int32_t id : p.AddSkill)
                unit(id);
            if (p.PassiveTargetType == PassiveTargetType::Hero &&
                p.PassiveCardType == PassiveCardType::ChangeSkill)
                unit(p.ChangeSkillValue);
        }
        for (const ItemSkillData& card : c.Cards.Rows)
            _cardSkills.insert(card.ActiveSkillId);
        // What a card's skill adds ends up on units. If card skill 10 adds 20, and 20 adds 30 and
        // 20, then 20 and 30 become unit skills and 10 does not. Running over _cardSkills while
        // calling unit works because unit inserts only into _unitSkills.
        for (std::int32_t id : _cardSkills) {
            if (const SkillData* s = c.Skills.Find(id)) {
                for (std::int32_t added : s->AddSkill)
                    unit(added);
            }
        }
        // Takes ids from the back; the order does not matter, as the resulting set is the same. An
        // id without a row stays in the set and leads no further.
        while (!pending.empty()) {
            const std::int32_t id = pending.back();
            pending.pop_back();
            if (const SkillData* s = c.Skills.Find(id)) {
                for (std::int32_t added : s->AddSkill)
                    unit(added);
            }
        }
        // Has to wait until both sets are complete, or projectiles of skills reached late through
        // AddSkill would count as unused and miss the mover check.
        for (const SkillData& s : c.Skills.Rows) {
            if (s.Projectile != 0 && (_unitSkills.count(s.ID) || _cardSkills.count(s.ID)))
                _usedProjectiles.insert(s.Projectile);
        }
    }

    // ---- stages and the stage index

    void Stages() {
        // Repeats the game's own stage index to see whether each stage would start at its own
        // first wave. The result depends on the order of the rows in StageData and WaveData, not
        // only on their ids.
        const auto& t = c.Stages;
        if (t.Rows.empty())
            AddTable(t.File, "the game has no stage");
        std::int32_t assigned = 0;  // waves of the stages before this one
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const StageData& stage = t.Rows[i];
            Text(t, i, "StageName", stage.StageName);
            AssetKey(t, i, "StageBGKey", stage.StageBGKey);
            // The stage's waves in table order. That order decides which wave is the first and
            // which number each one should carry.
            std::vector<const WaveData*> waves;
            for (const WaveData& wave : c.Waves.Rows) {
                if (wave.GroupId == stage.WaveGroupId)
                    waves.push_back(&wave);
            }
            // The data manager's index: StartWaveId = WaveGroupId + n - i, which the battle
            // takes as the id of the stage's first wave row.
            const std::int64_t start = static_cast<std::int64_t>(stage.WaveGroupId) + assigned -
                                       static_cast<std::int64_t>(i);
            // Example with groups 1, 2, 3 holding 3, 2 and some more waves, and wave ids running
            // from 1: row 0 gives 1 + 0 - 0 = 1, row 1 gives 2 + 3 - 1 = 4, row 2 gives 3 + 5 - 2
            // = 6, each the id of the group's first wave. A skipped group number or wave id breaks
            // the match. The emptiness test must come first because front() needs an element.
            if (waves.empty()) {
                Add(t, i, "WaveGroupId",
                    "no WaveData row has GroupId " + std::to_string(stage.WaveGroupId));
            } else if (start != waves.front()->ID) {
                Add(t, i, "WaveGroupId",
                    "the stage index gives first wave " + std::to_string(start) + " (WaveGroupId " +
                        std::to_string(stage.WaveGroupId) + " + " + std::to_string(assigned) +
                        " waves before - index " + std::to_string(i) +
                        "), but the stage's first wave is " + std::to_string(waves.front()->ID));
            }
            // WaveNumber has to count 1, 2, 3 in table order. The problem is put on the WaveData
            // row, where it is to be corrected, and not on the stage.
            for (std::size_t n = 0; n < waves.size(); ++n) {
                if (waves[n]->WaveNumber != static_cast<std::int32_t>(n + 1)) {
                    // The list holds row pointers, so the position that Add needs is looked up
                    // through the id.
                    const std::size_t row = c.Waves.Index.at(waves[n]->ID);
                    Add(c.Waves, row, "WaveNumber",
                        "wave " + std::to_string(n + 1) + " of stage " + std::to_string(stage.ID) +
                            " in table order has WaveNumber " +
                            std::to_string(waves[n]->WaveNumber));
                }
            }
            // Added only after this stage's start was computed, since the formula counts the waves
            // of earlier stages. Waves in a group that no stage uses are not counted; Waves
            // reports those.
            assigned += static_cast<std::int32_t>(waves.size());
            // A cleared stage leads to the stage with the next id.
            if (i + 1 < t.Rows.size() && t.Rows[i + 1].ID != stage.ID + 1) {
                // The gap is reported on the later row: ids 1, 2, 4 give a problem on stage 4 with
                // 3 expected. The last stage has no successor to compare.
                Add(t, i + 1, "ID",
                    "stage ids run on by one (a cleared stage leads to the next id); expected " +
                        std::to_string(stage.ID + 1));
            }
        }
    }

    void Waves() {
        const auto& t = c.Waves;
        // The wave groups that stages use, collected once so that each wave needs only a lookup.
        std::set<std::int32_t> groups;
        for (const StageData& stage : c.Stages.Rows)
            groups.insert(stage.WaveGroupId);
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const WaveData& wave = t.Rows[i];
            if (!groups.count(wave.GroupId))
                Add(t, i, "GroupId", "no stage has WaveGroupId " + std::to_string(wave.GroupId));
            // Without the tile row the field is unknown, so the rest of the checks for this wave
            // are skipped. Passing this line is also what makes the dereference of Tiles.Find
            // below valid.
            if (!Ref(t, i, "TileId", c.Tiles, wave.TileId))
                continue;
            if (wave.DropRewardValue < 0)
                Add(t, i, "DropRewardValue", "a wave's gold factor is not negative");
            // What the wave's field holds must match what the HUD and popups say of the wave.
            bool boss = false;
            bool elite = false;
            // Units that CharacterData lacks are passed over in silence, because Tiles reports
            // them on the tile row itself.
            for (std::int32_t id : FieldIds(*c.Tiles.Find(wave.TileId))) {
                if (const CharacterData* ch = c.Characters.Find(id)) {
                    boss |= ch->CharacterType == CharacterType::Boss;
                    elite |= ch->CharacterType == CharacterType::Elite;
                }
            }
            // A Boss wave may also hold Elite units and an Elite wave a Boss; each needs just one
            // unit of its own kind. An ordinary wave may hold neither. The chain gives at most one
            // WaveType problem per wave.
            if (wave.WaveType == WaveType::Boss && !boss)
                Add(t, i, "WaveType", "a Boss wave whose field has no Boss unit");
            else if (wave.WaveType == WaveType::Elite && !elite)
                Add(t, i, "WaveType", "an Elite wave whose field has no Elite unit");
            else if (wave.WaveType == WaveType::None && (boss || elite))
                Add(t, i, "WaveType", "an ordinary wave whose field has an Elite or Boss unit");
        }
    }

    // Reads the numbers out of a tile's ';' list and drops pieces that are not numbers, because
    // Tiles reports those. "0;101;;x" gives {0, 101}; the 0 of an empty cell stays in, so callers
    // must cope with it.
    static std::vector<std::int32_t> FieldIds(const TileData& tile) {
        std::vector<std::int32_t> ids;
        std::string_view text = tile.TileType;
        while (!text.empty()) {
            // For the last piece find returns npos, and substr(0, npos) then takes the whole rest.
            const std::size_t cut = text.find(';');
            std::string_view piece = text.substr(0, cut);
            std::int32_t v = 0;
            // from_chars stops at the first character that does not fit, so "12a" would succeed
            // with 12. Comparing ptr with the end of the piece refuses such text.
            auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
            if (ec == std::errc() && ptr == piece.data() + piece.size())
                ids.push_back(v);
            if (cut == std::string_view::npos)
                break;
            // Drops the piece and its ';'. When the ';' was the last character the text is now
            // empty and the loop ends.
            text.remove_prefix(cut + 1);
        }
        return ids;
    }

    void Tiles() {
        const auto& t = c.Tiles;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const TileData& tile = t.Rows[i];
            AssetKey(t, i, "TileMap", tile.TileMap);
            if (tile.GridCountX < 1 || tile.GridCountY < 1)
                Add(t, i, "GridCountX", "the grid needs at least one column and one row");
            if (tile.Length <= 0)
                Add(t, i, "Length", "a field's half height is above 0");
            if (tile.Camera <= 0)
                Add(t, i, "Camera", "the camera size factor is above 0");
            // Counts the pieces of the list, including the empty and unreadable ones, since each
            // takes up a cell.
            std::size_t cells = 0;
            std::string_view text = tile.TileType;
            // Unlike FieldIds this loop also visits an empty last piece: "1;2;" has three cells,
            // the third being reported as no character id. An empty TileType is one such cell.
            while (true) {
                const std::size_t cut = text.find(';');
                const std::string_view piece = text.substr(0, cut);
                std::int32_t id = 0;
                auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
                // Three outcomes: text that is not a whole number is reported, 0 is an empty cell
                // and passes, and any other id must be in CharacterData. The type is read only
                // after Ref succeeded.
                if (ec != std::errc() || ptr != piece.data() + piece.size()) {
                    Add(t, i, "TileType",
                        "'" + std::string(piece) +
                            "' is not a character id (ids are split at ';')");
                } else if (id != 0 && Ref(t, i, "TileType", c.Characters, id)) {
                    // Heroes and indestructible units exist as characters but may not stand in a
                    // wave's field. Obstacles pass.
                    const CharacterType type = c.Characters.Find(id)->CharacterType;
                    if (type == CharacterType::Hero)
                        Add(t, i, "TileType",
                            "the hero " + std::to_string(id) + " in a wave's field");
                    else if (type == CharacterType::Invincibility)
                        Add(t, i, "TileType",
                            "the indestructible unit " + std::to_string(id) +
                                " in a wave's field: the wave could never be won");
                }
                ++cells;
                if (cut == std::string_view::npos)
                    break;
                text.remove_prefix(cut + 1);
            }
            // Negative counts are raised to 0 before the cast; turned into size_t they would
            // become huge and let any number of cells through. A 3 by 4 grid takes up to 12 cells,
            // so 13 are reported while fewer than 12 are accepted.
            const auto grid = static_cast<std::size_t>(std::max(0, tile.GridCountX)) *
                              static_cast<std::size_t>(std::max(0, tile.GridCountY));
            if (cells > grid) {
                Add(t, i, "TileType",
                    std::to_string(cells) + " cells for a grid of " + std::to_string(grid) +
                        ": the ones beyond the grid are never placed");
            }
        }
    }

    // ---- units

    void Characters() {
        const auto& t = c.Characters;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const CharacterData& ch = t.Rows[i];
            Text(t, i, "Name", ch.Name);
            Text(t, i, "Description", ch.Description);
            Ref(t, i, "Grade", c.Grades, ch.Grade);
            Refs(t, i, "BaseAttackID", c.Skills, ch.BaseAttackID);
            Refs(t, i, "BaseSkillID", c.Skills, ch.BaseSkillID);
            AssetKey(t, i, "PrefabKey", ch.PrefabKey);
            Sprite(t, i, "IdleSpriteKey", ch.IdleSpriteKey);
            Sprite(t, i, "ProfileKey", ch.ProfileKey);
            // Only obstacles are tested for health here; they then leave the loop at the next
            // test, together with the indestructible units.
            if (ch.CharacterType == CharacterType::Object && ch.HPMax <= 0)
                Add(t, i, "HPMax", "an obstacle with no health is destroyed at once");
            // The remaining rules concern attacking and moving, which obstacles and indestructible
            // units do not have to satisfy.
            if (!Fights(ch.CharacterType))
                continue;
            // Set once any BaseAttackID entry leads to a BasicAttack skill. Entries with another
            // ActiveType are allowed but do not count.
            bool basic = false;
            for (std::int32_t id : ch.BaseAttackID) {
                // An unknown id is skipped without a new problem, since Refs above has reported
                // it.
                const SkillData* s = c.Skills.Find(id);
                if (s == nullptr || s->ActiveType != ActiveType::BasicAttack)
                    continue;
                basic = true;
                // Compares how far the skill looks with how far the unit attacks: range 5 with a
                // TargetRange of 3 is reported, 5 with 5 passes. Skills that do not search are
                // exempt.
                if (s->SearchType != SearchType::None && s->TargetRange < ch.BaseAttackRange) {
                    Add(t, i, "BaseAttackID",
                        "basic attack " + std::to_string(id) + " searches " + Num(s->TargetRange) +
                            " units, less than the attack range " + Num(ch.BaseAttackRange) +
                            ": it would find no target");
                }
            }
            if (!basic)
                Add(t, i, "BaseAttackID",
                    "no basic attack (a BasicAttack skill): it never attacks");
            if (ch.MoveSpeed <= 0)
                Add(t, i, "MoveSpeed", "a fighting unit moves faster than 0");
        }
    }

    // ---- skills, projectiles, buffs

    void Skills() {
        const auto& t = c.Skills;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const SkillData& s = t.Rows[i];
            // 0 means no projectile, which is fine for most scripts; UnitSkill insists on one for
            // projectile skills.
            if (s.Projectile != 0)
                Ref(t, i, "Projectile", c.Projectiles, s.Projectile);
            Refs(t, i, "AddBuff", c.Buffs, s.AddBuff);
            Refs(t, i, "AddSkill", c.Skills, s.AddSkill);
            // The clip name must match an entry of SOUND_KEYS exactly, including case and odd
            // spellings. A clip added to the sound manager has to be added to that list before a
            // skill may use it.
            if (!IsNoKey(s.SoundFxKey) && std::find(std::begin(SOUND_KEYS), std::end(SOUND_KEYS),
                                                    s.SoundFxKey) == std::end(SOUND_KEYS)) {
                Add(t, i, "SoundFxKey", "'" + s.SoundFxKey + "' is not a sound effect clip");
            }
            // A skill in both sets goes through both methods and may collect problems from each.
            // One in neither set has only its references and sound key checked.
            if (_unitSkills.count(s.ID))
                UnitSkill(t, i, s);
            if (_cardSkills.count(s.ID))
                CardSkill(t, i, s);
        }
    }

    void UnitSkill(const Table<SkillData>& t, std::size_t i, const SkillData& s) {
        // Stops here because the later rules describe how the skill would run, and a skill that is
        // not added never does.
        if (!HasScript(s.SkillScript)) {
            Add(t, i, "SkillScript",
                "SkillScript " + NameOf(s.SkillScript) +
                    " has no behaviour for a unit's skill: the skill would not be added");
            return;
        }
        if (s.ActiveType == ActiveType::None || s.ActiveType == ActiveType::Probability)
            Add(t, i, "ActiveType", "nothing arms a skill of ActiveType " + NameOf(s.ActiveType));
        // ActiveValue is read as seconds only for cooldown skills. For CreateSelfAura below the
        // same column is the number of auras.
        if (s.ActiveType == ActiveType::CoolTime && s.ActiveValue <= 0)
            Add(t, i, "ActiveValue", "a cooldown skill needs a cooldown above 0 seconds");
        if (s.Probability <= 0)
            Add(t, i, "Probability", "a skill with probability 0 never runs");
        if (s.TargetType == TargetType::Minion)
            Add(t, i, "TargetType", "TargetType Minion names no team for a unit's skill");
        // Applies only to skills that look for others: those without a search and those aimed at
        // the unit itself may leave count and range at 0.
        if (s.SearchType != SearchType::None && s.TargetType != TargetType::Self &&
            (s.TargetValue < 1 || s.TargetRange <= 0)) {
            Add(t, i, "TargetValue", "a searching skill needs at least one target within a range");
        }
        // Only these two scripts deal damage through the formula. The test cannot cover all
        // scripts, since summoning skills keep character ids in SkillValue.
        const bool hits = s.SkillScript == SkillScript::DirectAttack ||
                          s.SkillScript == SkillScript::CreateProjectTile;
        if (hits) {
            if (s.SkillValue.empty())
                Add(t, i, "SkillValue", "the damage formula needs a first value");
            if (!HasSkillValue(s.SkillValueType))
                Add(t, i, "SkillValueType",
                    "SkillValueType " + NameOf(s.SkillValueType) + " has no damage formula");
            if (!HasHitCaster(s.HitType))
                Add(t, i, "HitType", "HitType " + NameOf(s.HitType) + " has no hit area");
        }
        // What a column means depends on the script, so each case checks the columns its script
        // reads. DirectAttack is the one script that reaches the default, its rules having been
        // applied just above.
        switch (s.SkillScript) {
            case SkillScript::CreateProjectTile:
                if (s.Projectile == 0)
                    Add(t, i, "Projectile", "a projectile skill names no projectile");
                break;
            case SkillScript::SummonCharacter:
            case SkillScript::EscapeCharacter:
                if (s.SkillValue.empty())
                    Add(t, i, "SkillValue", "a summoning skill names no character");
                // Here SkillValue lists character ids stored as floats. A float holds whole
                // numbers exactly up to 16777216, so ids in this column must not go beyond that.
                // The cast drops any fraction, and 0 is looked up like any other id.
                for (float v : s.SkillValue)
                    Ref(t, i, "SkillValue", c.Characters, static_cast<std::int32_t>(v));
                // TargetValue is the number of units to summon here, not the number of targets as
                // for a searching skill.
                if (s.TargetValue < 1)
                    Add(t, i, "TargetValue", "a summoning skill summons at least one unit");
                break;
            case SkillScript::CreateSelfAura:
                AssetKey(t, i, "SkillFxKey", s.SkillFxKey);
                if (s.HitAreaX <= 0)
                    Add(t, i, "HitAreaX", "an aura's radius is above 0");
                if (s.TargetValue < 1)
                    Add(t, i, "TargetValue", "an aura takes at least one unit");
                if (s.ActiveValue < 1)
                    Add(t, i, "ActiveValue", "an aura skill makes ActiveValue auras; at least one");
                break;
            case SkillScript::AddBuff:
                // Either list is enough; only a skill with both empty is reported. Whether the ids
                // exist is checked in Skills.
                if (s.AddBuff.empty() && s.AddSkill.empty())
                    Add(t, i, "AddBuff", "a buff skill adds no buff and no skill");
                break;
            case SkillScript::AddFeverTime:
                // SkillScriptValue is a duration in seconds for this script, but the number of
                // casts when CardSkill reads it.
                if (s.SkillScriptValue <= 0)
                    Add(t, i, "SkillScriptValue", "fever time lasts longer than 0 seconds");
                break;
            default:
                break;
        }
    }

    void CardSkill(const Table<SkillData>& t, std::size_t i, const SkillData& s) {
        // Also runs for the skills of character cards, whose SkillValue Cards reads as the ids of
        // the characters to summon. The script itself is not tested, unlike in UnitSkill.
        if (s.SkillValue.empty())
            Add(t, i, "SkillValue", "a card's damage formula needs a first value");
        if (!HasSkillValue(s.SkillValueType))
            Add(t, i, "SkillValueType",
                "SkillValueType " + NameOf(s.SkillValueType) + " has no damage formula");
        if (s.SkillScriptValue <= 0)
            Add(t, i, "SkillScriptValue",
                "a card casts SkillScriptValue times; it would cast nothing");
    }

    void Projectiles() {
        const auto& t = c.Projectiles;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const ProjectileData& p = t.Rows[i];
            AssetKey(t, i, "BulletFxKey", p.BulletFxKey);
            if (p.ProjectileSpeed <= 0)
                Add(t, i, "ProjectileSpeed", "a projectile flies faster than 0");
            if (!HasHitCaster(p.HitType))
                Add(t, i, "HitType", "HitType " + NameOf(p.HitType) + " has no hit area");
            // Speed, effect and hit type are checked on each row, but the mover only for
            // projectiles that CollectSkillUses found in use, so unused rows may keep a type
            // without one.
            if (_usedProjectiles.count(p.ID) && !HasMover(p.ProjectileType))
                Add(t, i, "ProjectileType",
                    "ProjectileType " + NameOf(p.ProjectileType) + " has no mover");
        }
    }

    void Buffs() {
        const auto& t = c.Buffs;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const BuffData& b = t.Rows[i];
            if (!HasBuffBehaviour(b.BuffValueType))
                Add(t, i, "BuffValueType",
                    "BuffValueType " + NameOf(b.BuffValueType) + " has no behaviour");
            // MaxStack matters only when the buff stacks; otherwise its value is ignored.
            if (b.Stackable && b.MaxStack < 1)
                Add(t, i, "MaxStack", "a stackable buff needs a maximum stack of at least 1");
            // A LifeTime of 0 is accepted.
            if (b.LifeTime < 0)
                Add(t, i, "LifeTime", "a buff's lifetime is not negative");
            // Tests for empty text instead of calling IsNoKey, because "0" is the accepted way to
            // say that a buff has no effect.
            if (b.BuffFxKey.empty())
                Add(t, i, "BuffFxKey", "names no effect; write \"0\" for none");
        }
    }

    // ---- cards, levels, grades, items, draws

    void Cards() {
        const auto& t = c.Cards;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const ItemSkillData& card = t.Rows[i];
            Text(t, i, "Name", card.Name);
            Text(t, i, "Description", card.Description);
            Ref(t, i, "Grade", c.Grades, card.Grade);
            Sprite(t, i, "IconKey", card.IconKey);
            // A card's ID must also be an ItemData ID. Together with Items, which asks for the
            // card of each Skill or Character item, this ties the two tables in both directions.
            if (!c.Items.Has(card.ID))
                Add(t, i, "ID",
                    "ItemData has no row with ID " + std::to_string(card.ID) +
                        " (results and frames look the card up as an item)");
            // ItemId is a separate and optional link; 0 stands for none.
            if (card.ItemId != 0)
                Ref(t, i, "ItemId", c.Items, card.ItemId);
            if (card.NeedMp < 0)
                Add(t, i, "NeedMp", "a card's cost is not negative");
            // ActiveSkillId is required, so a 0 is looked up too. The block runs only when the
            // skill exists, which allows the dereference on its first line.
            if (Ref(t, i, "ActiveSkillId", c.Skills, card.ActiveSkillId)) {
                const SkillData& s = *c.Skills.Find(card.ActiveSkillId);
                if (IsNoKey(s.SkillFxKey))
                    Add(t, i, "ActiveSkillId",
                        "skill " + std::to_string(s.ID) +
                            " names no item-skill template (SkillFxKey)");
                // A character card summons what its skill's SkillValue lists, so an empty list
                // leaves it with nothing to summon.
                if (card.ItemSkillType == ItemSkillType::Character) {
                    if (s.SkillValue.empty())
                        Add(t, i, "ActiveSkillId",
                            "skill " + std::to_string(s.ID) + " names no character to summon");
                    for (float v : s.SkillValue) {
                        const auto id = static_cast<std::int32_t>(v);
                        const CharacterData* ch = c.Characters.Find(id);
                        // The null test must stand first, as the other two read the row. Fights
                        // rules out obstacles and indestructible units, and heroes are excluded on
                        // their own because they do fight.
                        if (ch == nullptr || !Fights(ch->CharacterType) ||
                            ch->CharacterType == CharacterType::Hero) {
                            Add(t, i, "ActiveSkillId",
                                "skill " + std::to_string(s.ID) + " summons " + std::to_string(id) +
                                    ", which is no summonable character");
                        }
                    }
                }
            }
            if (card.ItemSkillType == ItemSkillType::Character) {
                // A character card is also the character: summons, wanderers and frames use it.
                const CharacterData* ch = c.Characters.Find(card.ID);
                // Grade is stored twice, on the card and on the character with the same ID, and
                // the two must agree. Changing one means changing the other.
                if (ch == nullptr)
                    Add(t, i, "ID", "a character card needs the CharacterData row of its own id");
                else if (ch->Grade != card.Grade)
                    Add(t, i, "Grade",
                        "differs from the Grade " + std::to_string(ch->Grade) + " of character " +
                            std::to_string(card.ID));
            }
            bool levels = false;
            // A full scan is needed because the table's index goes by row ID, not by GroupId. One
            // row is enough here; Levels checks the sequence.
            for (const LevelData& level : c.Levels.Rows)
                levels |= level.GroupId == card.ID;
            if (!levels)
                Add(t, i, "ID", "no LevelData rows have GroupId " + std::to_string(card.ID));
        }
    }

    void Levels() {
        const auto& t = c.Levels;
        // The last OpenLevel seen for each card. Thanks to it the rows of different cards may be
        // mixed in the table, while those of one card must still come in rising order.
        std::map<std::int32_t, std::int32_t> lastLevel;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const LevelData& level = t.Rows[i];
            const ItemSkillData* card = c.Cards.Find(level.GroupId);
            if (card == nullptr) {
                Add(t, i, "GroupId",
                    "ItemSkillData has no row with ID " + std::to_string(level.GroupId));
            } else {
                // A Character card wants Character levels, any other card Skill levels. A mismatch
                // matters beyond this table, as CollectSkillUses sorts the level's skills by the
                // same column.
                const LevelTargetType want = card->ItemSkillType == ItemSkillType::Character
                                                 ? LevelTargetType::Character
                                                 : LevelTargetType::Skill;
                if (level.LevelTargetType != want)
                    Add(t, i, "LevelTargetType",
                        "card " + std::to_string(card->ID) + " is a " +
                            NameOf(card->ItemSkillType) + " card; its levels are LevelTargetType " +
                            NameOf(want));
            }
            // A card's rows run from OpenLevel 2 up by one: a card at level L reads row L + 1.
            auto [it, first] = lastLevel.emplace(level.GroupId, level.OpenLevel);
            // A card's first row must be level 2, whatever emplace has just stored for it. For
            // rows 2, 3, 5, 6 the third is reported with 4 expected.
            const std::int32_t expected = first ? 2 : it->second + 1;
            if (level.OpenLevel != expected)
                Add(t, i, "OpenLevel",
                    "level " + std::to_string(level.OpenLevel) +
                        " where the card's next row is level " + std::to_string(expected));
            // Continues from the level found and not from the one expected, so a gap is reported
            // once: after 2, 3, 5 the 6 passes.
            it->second = level.OpenLevel;
            if (level.piece <= 0)
                Add(t, i, "piece", "a level needs at least one piece");
            if (level.SkillId.empty())
                Add(t, i, "SkillId", "every level row lists at least one skill");
            // In a Character level 0 is an unused slot and passes, but a skill card casts what is
            // listed here, so there 0 is a problem. Any other id must exist.
            for (std::int32_t id : level.SkillId) {
                if (id == 0 && level.LevelTargetType == LevelTargetType::Skill)
                    Add(t, i, "SkillId",
                        "a skill card's level names the skill it casts; 0 names none");
                else if (id != 0)
                    Ref(t, i, "SkillId", c.Skills, id);
            }
            Text(t, i, "LvDescription", level.LvDescription);
            Text(t, i, "SkillName", level.SkillName);
            Text(t, i, "SkillDescription", level.SkillDescription);
            // "0" means the level has no icon of its own. An empty cell does not count as that and
            // is reported as a bad sprite key.
            if (level.IconKey != "0")
                Sprite(t, i, "IconKey", level.IconKey);
        }
    }

    void Grades() {
        const auto& t = c.Grades;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const GradeData& g = t.Rows[i];
            Text(t, i, "Name", g.Name);
            // The frame keys that follow have no "none" value: an empty cell or "0" lacks the ';'
            // and is reported.
            if (!IsColourCode(g.ColorCode))
                Add(t, i, "ColorCode", "'" + g.ColorCode + "' is not a colour (#RRGGBB)");
            Sprite(t, i, "SlotFrameKey", g.SlotFrameKey);
            Sprite(t, i, "CharFrameKey", g.CharFrameKey);
            Sprite(t, i, "SkillFrameKey", g.SkillFrameKey);
            Sprite(t, i, "PassiveCardFrameKey", g.PassiveCardFrameKey);
        }
    }

    void Items() {
        const auto& t = c.Items;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const ItemData& item = t.Rows[i];
            Text(t, i, "Name", item.Name);
            Text(t, i, "Description", item.Description);
            Sprite(t, i, "IconKey", item.IconKey);
            // Only items of these two types stand for cards. Others, such as gold, need no
            // ItemSkillData row.
            if (item.ItemType == ItemType::Skill || item.ItemType == ItemType::Character) {
                const ItemSkillData* card = c.Cards.Find(item.ID);
                const ItemSkillType want = item.ItemType == ItemType::Skill
                                               ? ItemSkillType::Skill
                                               : ItemSkillType::Character;
                if (card == nullptr || card->ItemSkillType != want)
                    Add(t, i, "ItemType",
                        "a " + NameOf(item.ItemType) + " item needs the " + NameOf(want) +
                            " card of its own id in ItemSkillData");
            }
        }
    }

    void Draws() {
        const auto& t = c.Draws;
        // Grade weights stand in table order: the n-th weight is grade n.
        static const std::regex weightKey("^Gacha_Lv(\\d+)_Grade$");
        // weights[n - 1] is the weight of grade n. It is filled by position in CommonData, not by
        // the number in the key, so moving a row changes which grade it weighs.
        std::vector<std::int32_t> weights;
        for (std::size_t i = 0; i < c.Common.Rows.size(); ++i) {
            const CommonData& row = c.Common.Rows[i];
            std::smatch match;
            if (!std::regex_match(row.ID, match, weightKey))
                continue;
            // Pushed before the comparison, so that size() is this row's grade. If Gacha_Lv3_Grade
            // is the second match, "3" is compared with "2" and reported. The comparison is on
            // text, so "01" does not pass for 1 either.
            weights.push_back(row.Int);
            if (match[1].str() != std::to_string(weights.size()))
                Add(c.Common, i, "ID",
                    "draw weights stand in table order, so this is the weight of grade " +
                        std::to_string(weights.size()));
            if (row.Int < 0)
                Add(c.Common, i, "Int", "a draw weight is not negative");
        }
        // none_of is true for an empty list, so this also covers a sheet without any weight keys.
        if (std::none_of(weights.begin(), weights.end(), [](std::int32_t w) { return w > 0; }))
            AddTable(c.Common.File, "no Gacha_Lv{n}_Grade weight above 0: nothing can be drawn");
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const GachaData& d = t.Rows[i];
            if (d.ItemType != ItemType::Skill && d.ItemType != ItemType::Character) {
                Add(t, i, "ItemType", "a draw grants Skill or Character pieces");
            } else {
                const ItemSkillType want =
                    d.ItemType == ItemType::Skill ? ItemSkillType::Skill : ItemSkillType::Character;
                // The reward has to be a card of the kind that ItemType announces, and an item as
                // well, which the Ref below tests separately. One bad id can therefore give two
                // problems.
                const ItemSkillData* card = c.Cards.Find(d.RewardItem);
                if (card == nullptr || card->ItemSkillType != want)
                    Add(t, i, "RewardItem",
                        "ItemSkillData has no " + NameOf(want) + " card with ID " +
                            std::to_string(d.RewardItem));
                Ref(t, i, "RewardItem", c.Items, d.RewardItem);
            }
            if (d.RewardValue <= 0)
                Add(t, i, "RewardValue", "a draw grants at least one piece");
            // The order of the tests protects the lookup: below 1 is refused before the cast,
            // beyond the list before the indexing. With weights {70, 25, 5} grade 4 is reported
            // because 4 > 3, and a grade whose weight is 0 is reported as well.
            if (d.GachaGrade < 1 || static_cast<std::size_t>(d.GachaGrade) > weights.size() ||
                weights[static_cast<std::size_t>(d.GachaGrade) - 1] <= 0)
                Add(t, i, "GachaGrade",
                    "grade " + std::to_string(d.GachaGrade) + " has no draw weight: never drawn");
            if ((d.GachaGroupId == CHARACTER_PACKAGE && d.ItemType != ItemType::Character) ||
                (d.GachaGroupId == SKILL_PACKAGE && d.ItemType != ItemType::Skill))
                Add(t, i, "ItemType",
                    "package " + std::to_string(d.GachaGroupId) + " draws " +
                        (d.GachaGroupId == CHARACTER_PACKAGE ? "characters" : "skill cards"));
        }
        // The opposite direction to the row check above: each grade that can be rolled needs a row
        // in both packages. With weights {70, 0, 5} each package needs rows of grades 1 and 3, and
        // grade 2 may be absent.
        for (std::int32_t package : {CHARACTER_PACKAGE, SKILL_PACKAGE}) {
            for (std::size_t g = 0; g < weights.size(); ++g) {
                if (weights[g] <= 0)
                    continue;
                const auto grade = static_cast<std::int32_t>(g + 1);
                const bool any = std::any_of(t.Rows.begin(), t.Rows.end(), [&](const GachaData& d) {
                    return d.GachaGroupId == package && d.GachaGrade == grade;
                });
                if (!any)
                    AddTable(t.File, "package " + std::to_string(package) +
                                         " has no row of grade " + std::to_string(grade) +
                                         ", which has a draw weight");
            }
        }
    }

    // ---- passive cards

    void Passives() {
        const auto& t = c.Passives;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const PassiveCardData& p = t.Rows[i];
            Text(t, i, "Name", p.Name);
            Text(t, i, "Description", p.Description);
            Ref(t, i, "Grade", c.Grades, p.Grade);
            Sprite(t, i, "Icon", p.Icon);
            Refs(t, i, "AddBuff", c.Buffs, p.AddBuff);
            Refs(t, i, "AddSkill", c.Skills, p.AddSkill);
            // The offer condition would refer to the card itself, so it could never come true
            // first.
            if (p.ChangeSkillTaget == p.ID)
                Add(t, i, "ChangeSkillTaget", "a card that needs itself is never offered");
            // ChangeSkillTaget and ChangeSkillValue change meaning with the target type: skill ids
            // or a condition for Hero cards, card ids for Skill and Minion cards, and just a
            // condition for the rest.
            switch (p.PassiveTargetType) {
                case PassiveTargetType::Hero:
                    HeroPassive(t, i, p);
                    break;
                case PassiveTargetType::Skill:
                case PassiveTargetType::Minion: {
                    // The deck entry ChangeSkillTaget becomes ChangeSkillValue.
                    const ItemSkillType want = p.PassiveTargetType == PassiveTargetType::Skill
                                                   ? ItemSkillType::Skill
                                                   : ItemSkillType::Character;
                    // Looks up one of the two card ids and reports it against its own column. Both
                    // must be cards of the same kind: Skill cards for a Skill passive, Character
                    // cards for a Minion passive.
                    const auto card = [&](const char* column, std::int32_t id) {
                        const ItemSkillData* row = c.Cards.Find(id);
                        if (row == nullptr || row->ItemSkillType != want)
                            Add(t, i, column,
                                "ItemSkillData has no " + NameOf(want) + " card with ID " +
                                    std::to_string(id));
                    };
                    // The card to replace may be left at 0, but the card it turns into must always
                    // exist.
                    if (p.ChangeSkillTaget != 0)
                        card("ChangeSkillTaget", p.ChangeSkillTaget);
                    card("ChangeSkillValue", p.ChangeSkillValue);
                    break;
                }
                default:
                    Gate(t, i, p);
                    break;
            }
        }
    }

    void HeroPassive(const Table<PassiveCardData>& t, std::size_t i, const PassiveCardData& p) {
        // On AddBuff and AddSkill cards ChangeSkillTaget is the condition for the offer, so they
        // go through Gate. On a ChangeSkill card it is the skill being replaced and must be a
        // SkillData id, so Gate would be too lenient there.
        switch (p.PassiveCardType) {
            case PassiveCardType::AddBuff:
                if (p.AddBuff.empty())
                    Add(t, i, "AddBuff", "an AddBuff card gives the hero no buff");
                Gate(t, i, p);
                break;
            case PassiveCardType::AddSkill:
                if (p.AddSkill.empty())
                    Add(t, i, "AddSkill", "an AddSkill card gives the hero no skill");
                Gate(t, i, p);
                break;
            case PassiveCardType::ChangeSkill:
                if (p.ChangeSkillTaget == 0)
                    Add(t, i, "ChangeSkillTaget", "a ChangeSkill card names the skill it replaces");
                else
                    Ref(t, i, "ChangeSkillTaget", c.Skills, p.ChangeSkillTaget);
                Ref(t, i, "ChangeSkillValue", c.Skills, p.ChangeSkillValue);
                break;
            default:
                Add(t, i, "PassiveCardType",
                    "a Hero card of type " + NameOf(p.PassiveCardType) +
                        " has no effect of its own (AddBuff, AddSkill and ChangeSkill do)");
                break;
        }
    }

    // A card with ChangeSkillTaget is offered once that id is a chosen card, a hero skill or a
    // hero buff; the id must be one of them, and only one.
    void Gate(const Table<PassiveCardData>& t, std::size_t i, const PassiveCardData& p) {
        // 0 means the card is offered without a condition.
        if (p.ChangeSkillTaget == 0)
            return;
        // Counts the tables that know the id, from 0 to 3. An id found in both SkillData and
        // BuffData gives 2, and is reported because it does not tell which of the two is meant.
        const int kinds = int(c.Passives.Has(p.ChangeSkillTaget)) +
                          int(c.Skills.Has(p.ChangeSkillTaget)) +
                          int(c.Buffs.Has(p.ChangeSkillTaget));
        if (kinds == 0)
            Add(t, i, "ChangeSkillTaget",
                "no passive card, skill or buff has ID " + std::to_string(p.ChangeSkillTaget) +
                    ": the card is never offered");
        else if (kinds > 1)
            Add(t, i, "ChangeSkillTaget",
                std::to_string(p.ChangeSkillTaget) +
                    " is the ID of rows in more than one of PassiveCardData, SkillData and "
                    "BuffData");
    }

    // ---- tutorial and texts

    void Tutorial() {
        const auto& t = c.Tutorial;
        // A sorted set, so that the gap search below can walk the groups in rising order whatever
        // the order of the rows.
        std::set<std::int32_t> groups;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const TutorialData& step = t.Rows[i];
            groups.insert(step.TutorialGroup);
            if (step.Delay < 0)
                Add(t, i, "Delay", "a step's delay is not negative");
            // The text is optional for most steps; dialog steps are required to have one further
            // down.
            if (step.ExecutionValue != 0)
                Ref(t, i, "ExecutionValue", c.Texts, step.ExecutionValue);
            if (step.Key.empty())
                Add(t, i, "Key",
                    step.ExecutionType == ExecutionType::Dialog
                        ? "a dialog step names its portrait"
                        : "a focus or execute step names the control it waits on");
            // Only dialogs use Key as a portrait. For other steps it is the key of a control,
            // which follows different rules.
            if (step.ExecutionType != ExecutionType::Dialog)
                FocusKey(t, i, step);
            if (step.ExecutionType == ExecutionType::Dialog) {
                if (!step.Key.empty() && !IsListed(TutorialKeys::PORTRAIT_KEYS, step.Key))
                    Add(t, i, "Key",
                        "the portrait '" + step.Key + "' is not one the tutorial has (" +
                            Listed(TutorialKeys::PORTRAIT_KEYS) + ")");
                if (step.ExecutionValue == 0)
                    Add(t, i, "ExecutionValue", "a dialog step names its text");
                if (step.CharacterPosition != CharacterPosition::Left &&
                    step.CharacterPosition != CharacterPosition::Right)
                    Add(t, i, "CharacterPosition",
                        "a dialog shows its box Left or Right; it never completes otherwise");
            }
        }
        // The emptiness test comes first because begin() of an empty set must not be dereferenced.
        if (groups.empty() || *groups.begin() != 1)
            AddTable(t.File, "the tutorial starts at group 1");
        // Walks the groups alongside a counter. For {1, 2, 4} the counter is 3 when 4 comes up, so
        // group 3 is reported as missing and the tutorial as ending after group 2. Only the first
        // gap is reported, since nothing after it would be reached.
        std::int32_t expected = 1;
        for (std::int32_t g : groups) {
            if (g != expected) {
                AddTable(t.File, "group " + std::to_string(expected) +
                                     " is missing: the tutorial would end after group " +
                                     std::to_string(expected - 1));
                break;
            }
            ++expected;
        }
        if (groups.size() < static_cast<std::size_t>(BATTLE_LESSONS) + 1)
            AddTable(t.File,
                     "groups 1 to 3 are the battle lessons and the lobby lessons start at "
                     "group 4");
    }

    // The length is a template parameter so that one function serves key lists of different sizes.
    // The match is exact, including case.
    template <std::size_t N>
    static bool IsListed(const std::array<std::string_view, N>& keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    template <std::size_t N>
    static std::string Listed(const std::array<std::string_view, N>& keys) {
        std::string out;
        for (std::string_view key : keys)
            out += (out.empty() ? "" : ", ") + std::string(key);
        return out;
    }

    // A focus or execute step waits on the control that carries its key; a key no control
    // carries, or one of the other place (a battle card slot in a lobby lesson), is a step the
    // player can never do.
    void FocusKey(const Table<TutorialData>& t, std::size_t i, const TutorialData& step) {
        // Tutorial has already reported an empty key.
        if (step.Key.empty())
            return;
        const auto known = std::find_if(
            TutorialKeys::FOCUS_KEYS.begin(), TutorialKeys::FOCUS_KEYS.end(),
            [&](const TutorialKeys::FocusKey& focus) { return focus.key == step.Key; });
        // An unknown key has no place to compare, so the checks below are skipped.
        if (known == TutorialKeys::FOCUS_KEYS.end()) {
            Add(t, i, "Key",
                "no control carries the focus key '" + step.Key +
                    "': the step could never be done");
            return;
        }
        // Groups 1 to 3 need a control in the battle, any other group one in the lobby. A card
        // slot of the battle used in group 4 is reported by the second test.
        const bool inBattle = step.TutorialGroup >= 1 && step.TutorialGroup <= BATTLE_LESSONS;
        if (inBattle && known->place != TutorialKeys::Place::InGame)
            Add(t, i, "Key",
                "group " + std::to_string(step.TutorialGroup) + " is a battle lesson, but '" +
                    step.Key + "' is in the lobby (" + std::string(known->control) + ")");
        if (!inBattle && known->place != TutorialKeys::Place::Lobby)
            Add(t, i, "Key",
                "group " + std::to_string(step.TutorialGroup) + " runs in the lobby, but '" +
                    step.Key + "' is in the battle (" + std::string(known->control) + ")");
        // Only Execute steps need a hint; other steps on a control may use a key without one.
        if (step.ExecutionType == ExecutionType::Execute &&
            !IsListed(TutorialKeys::HINT_TEMPLATE_KEYS, step.Key))
            Add(t, i, "Key",
                "an execute step shows the hint of its key, and '" + step.Key + "' has none");
    }

    void Texts() {
        const auto& t = c.Texts;
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            // Each language is tested by itself, so a row with both cells empty gives two
            // problems.
            if (t.Rows[i].EN.empty())
                Add(t, i, "EN", "the English text is empty");
            if (t.Rows[i].KO.empty())
                Add(t, i, "KO", "the Korean text is empty");
        }
    }

    // ---- the common settings the game reads

    enum class Field { Int, Float, IntArray };

    // Reports a missing key once and returns null, so callers just skip their check. The key is
    // copied into a std::string for the lookup.
    const CommonData* Setting(std::string_view key) {
        const CommonData* row = c.Common.Find(std::string(key));
        if (row == nullptr)
            AddTable(c.Common.File, "the key '" + std::string(key) + "' is missing");
        return row;
    }

    // Checks a number against a lower bound, read from the Int or the Float column as field says.
    // With a minimum of 0, orEqual lets 0 itself pass, while without it the value must be greater.
    void SettingAbove(std::string_view key, Field field, double minimum, bool orEqual) {
        const CommonData* row = Setting(key);
        if (row == nullptr)
            return;
        const double v = field == Field::Int ? row->Int : row->Float;
        if (v < minimum || (!orEqual && v == minimum)) {
            Add(c.Common, c.Common.Index.at(row->ID), field == Field::Int ? "Int" : "Float",
                std::string(orEqual ? "at least " : "above ") + Num(minimum) +
                    " for the game to work");
        }
    }

    void CommonSettings() {
        // Gives the position of a row for Add. The lookup cannot fail, as the row passed in came
        // from this same table.
        const auto at = [&](const CommonData& row) { return c.Common.Index.at(row.ID); };
        if (const CommonData* row = Setting("Start_Stage_ID"))
            Ref(c.Common, at(*row), "Int", c.Stages, row->Int);
        if (const CommonData* row = Setting("Default_Hero")) {
            const CharacterData* hero = c.Characters.Find(row->Int);
            if (hero == nullptr || hero->CharacterType != CharacterType::Hero)
                Add(c.Common, at(*row), "Int",
                    "CharacterData has no Hero with ID " + std::to_string(row->Int));
        }
        if (const CommonData* row = Setting("Default_Deck")) {
            std::set<std::int32_t> distinct;
            bool character = false;
            // Zeros are empty deck slots. Ids go into the set before the lookup, so an unknown
            // card still counts towards the size, and a repeated one counts once: {1, 1, 2, 3, 4,
            // 0} has four distinct cards and is too small.
            for (std::int32_t id : row->IntArray) {
                if (id == 0)
                    continue;
                distinct.insert(id);
                if (Ref(c.Common, at(*row), "IntArray", c.Cards, id))
                    character |= c.Cards.Find(id)->ItemSkillType == ItemSkillType::Character;
            }
            if (distinct.size() < MIN_DECK_CARDS)
                Add(c.Common, at(*row), "IntArray",
                    "the deck " + IdList(row->IntArray) + " holds fewer than " +
                        std::to_string(MIN_DECK_CARDS) +
                        " distinct cards (a hand, the preview and a refill)");
            if (!character)
                Add(c.Common, at(*row), "IntArray",
                    "the first battle starts with the deck's character card; the deck has none");
        }
        // The last argument tells which settings may be 0: a start cost of 0 is accepted, whereas
        // a regeneration speed, health minimum or attack speed must be above it.
        SettingAbove("Cost_Start_Value", Field::Int, 0, true);
        SettingAbove("Cost_Regeneration_Speed", Field::Float, 0, false);
        SettingAbove("Atk_Min_Value", Field::Float, 0, true);
        SettingAbove("HpMax_Min_Value", Field::Float, 0, false);
        SettingAbove("AtkSpeed_Min_Value", Field::Float, 0, false);
        SettingAbove("AtkSpeed_Max_Value", Field::Float, 0, false);
        SettingAbove("Range_Min_Value", Field::Float, 0, true);
        SettingAbove("MoveSpeed_Min_Value", Field::Float, 0, true);
        SettingAbove("CriRate_Min_Value", Field::Float, 0, true);
        SettingAbove("CriDamage_Min_Value", Field::Float, 0, true);
        SettingAbove("Character_MovePower", Field::Int, 0, false);
        // Uses Find and not Setting, because SettingAbove has already reported either key if it is
        // missing. Equal limits are accepted.
        const CommonData* low = c.Common.Find("AtkSpeed_Min_Value");
        const CommonData* high = c.Common.Find("AtkSpeed_Max_Value");
        if (low != nullptr && high != nullptr && high->Float < low->Float)
            Add(c.Common, at(*high), "Float", "the attack-speed maximum is below the minimum");
        // Each non-zero id must be a text; an empty list passes.
        for (const char* key : {"Random_Hero_Text_Start", "Random_Hero_Text_WaveEnd"}) {
            if (const CommonData* row = Setting(key))
                Refs(c.Common, at(*row), "IntArray", c.Texts, row->IntArray);
        }
    }

    // ---- ids the game's code names

    void CodeIds() {
        // Checks the constants at the top of the file against the tables. Most findings here are
        // reported on the table as a whole, since the id comes from code and often there is no row
        // to point at.
        const ItemData* gold = c.Items.Find(GOLD_ITEM_ID);
        if (gold == nullptr || gold->ItemType != ItemType::Gold)
            AddTable(c.Items.File, "the end popup credits gold as item " +
                                       std::to_string(GOLD_ITEM_ID) +
                                       ", which needs ItemType Gold");
        for (std::int32_t id : TUTORIAL_CARD_QUEUE) {
            if (!c.Cards.Has(id))
                AddTable(c.Cards.File, "the tutorial deals card " + std::to_string(id) +
                                           ", which ItemSkillData does not have");
        }
        const ItemSkillData* lesson = c.Cards.Find(TUTORIAL_CHARACTER_CARD);
        if (lesson == nullptr || lesson->ItemSkillType != ItemSkillType::Character)
            AddTable(c.Cards.File, "the deck lesson points at card " +
                                       std::to_string(TUTORIAL_CHARACTER_CARD) +
                                       ", which must be a Character card");
        bool drawsLessonCard = false;
        for (std::int32_t id : TUTORIAL_DRAW_ROWS) {
            // A row counts as the lesson's card only if both its type and its RewardItem fit;
            // other rows of the draw may grant anything.
            const GachaData* draw = c.Draws.Find(id);
            if (draw == nullptr)
                AddTable(c.Draws.File, "the tutorial's ten-draw grants row " + std::to_string(id) +
                                           ", which GachaData does not have");
            else if (draw->ItemType == ItemType::Character &&
                     draw->RewardItem == TUTORIAL_CHARACTER_CARD)
                drawsLessonCard = true;
        }
        // A missing row is reported above; the card is looked for only in a complete draw.
        const bool allDrawRows =
            std::all_of(std::begin(TUTORIAL_DRAW_ROWS), std::end(TUTORIAL_DRAW_ROWS),
                        [&](std::int32_t id) { return c.Draws.Has(id); });
        // With a row missing, the lesson card might have been in it, so a second problem would
        // only repeat the first.
        if (allDrawRows && !drawsLessonCard)
            AddTable(c.Draws.File,
                     "the tutorial's ten-draw (rows " +
                         IdList({std::begin(TUTORIAL_DRAW_ROWS), std::end(TUTORIAL_DRAW_ROWS)}) +
                         ") grants no card " + std::to_string(TUTORIAL_CHARACTER_CARD) +
                         ", which the deck lesson then points at");
        for (std::int32_t package : {CHARACTER_PACKAGE, SKILL_PACKAGE}) {
            if (std::none_of(c.Draws.Rows.begin(), c.Draws.Rows.end(),
                             [&](const GachaData& d) { return d.GachaGroupId == package; }))
                AddTable(c.Draws.File,
                         "the shop's package " + std::to_string(package) + " has no rows");
        }
        for (std::int32_t id : CODE_TEXT_IDS) {
            if (!c.Texts.Has(id))
                AddTable(c.Texts.File, "the lobby shows text " + std::to_string(id) +
                                           ", which LocalizationData does not have");
        }
        if (!c.Grades.Has(DEFAULT_FRAME_GRADE))
            AddTable(c.Grades.File, "items without a card are framed with grade " +
                                        std::to_string(DEFAULT_FRAME_GRADE) + ", which is missing");
        const CommonData* start = c.Common.Find("Start_Stage_ID");
        const TutorialData* first = nullptr;
        // Any row of group 1 will do; the first one ends the search.
        for (const TutorialData& step : c.Tutorial.Rows) {
            if (step.TutorialGroup == 1) {
                first = &step;
                break;
            }
        }
        // Asked only when Start_Stage_ID exists; CommonSettings reports its absence.
        if (start != nullptr && first == nullptr)
            AddTable(c.Tutorial.File, "a new player starts at tutorial group 1, which has no rows");
    }
};

}  // namespace

// Loads the tables, then runs the checks if all are there. The report separates absent sheets, in
// MissingTables, from everything else, in Problems.
ContentReport ContentValidator::Validate(std::span<const SheetSource> sources) {
    ContentReport report;
    Content content;
    bool loaded = true;
    const auto load = [&](auto& table) {
        // &= calls Load even when an earlier table has failed, so the report names each sheet that
        // is absent or unreadable and not just the first. A short-circuiting && would stop at that
        // one.
        loaded &= Load(sources, table, report.MissingTables, report.Problems);
    };
    load(content.Stages);
    load(content.Waves);
    load(content.Tiles);
    load(content.Characters);
    load(content.Skills);
    load(content.Projectiles);
    load(content.Cards);
    load(content.Passives);
    load(content.Buffs);
    load(content.Levels);
    load(content.Grades);
    load(content.Draws);
    load(content.Items);
    load(content.Summons);
    load(content.Tutorial);
    load(content.Texts);
    load(content.Common);
    // The checks compare tables with each other, so an empty one would make each reference to it
    // look broken and bury the real cause.
    if (!loaded)
        return report;
    Checker(content, report.Problems).Run();
    return report;
}

}  // namespace Quillmoor::Tools

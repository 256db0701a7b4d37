/*
 * Turns the player's record into JSON text and back. Reading starts from a deep copy of the
 * caller's defaults, and a Reader then overwrites just the fields whose keys hold a value. Any bad
 * value fails the whole read, so a half-read record is never returned. Top-level keys outside
 * KnownKeys travel through UnknownKeys and are written after the known ones. The key constants and
 * KnownKeys are shared by both directions and have to stay in step.
 */
#include "core/save/UserData.h"

#include <charconv>
#include <limits>
#include <set>

#include "engine/JsonText.h"

namespace Quillmoor::System {
namespace {

using Json = nlohmann::ordered_json;

// These spellings are the file format. Renaming one makes existing saves take the default for that
// field, while the old key lives on among the unknown keys.
constexpr const char* KEY_GOLD = "Gold";
constexpr const char* KEY_DIA = "Dia";
constexpr const char* KEY_HERO = "HeroID";
constexpr const char* KEY_DECK = "EquipDeckIds";
constexpr const char* KEY_CHARS = "HasCharDic";
constexpr const char* KEY_SKILLS = "HasSkillDic";
constexpr const char* KEY_BEST_SCORE = "BestScore";
constexpr const char* KEY_CLEAR_STAGE = "ClearStageId";
constexpr const char* KEY_CLEAR_TUTORIAL = "IsClearTutorial";
constexpr const char* KEY_TUTORIAL_GROUP = "CurrentTutorialGroup";
constexpr const char* KEY_FIRST_IN_GAME = "IsFirstInGame";

// Every key the Reader handles must be listed here too. One left out would be read into its field
// and also kept in UnknownKeys, and ToJsonText would then write the old file value over the
// current one.
const std::set<std::string, std::less<>>& KnownKeys() {
    static const std::set<std::string, std::less<>> keys = {
        KEY_GOLD,         KEY_DIA,        KEY_HERO,        KEY_DECK,           KEY_CHARS,
        KEY_SKILLS,       KEY_BEST_SCORE, KEY_CLEAR_STAGE, KEY_CLEAR_TUTORIAL, KEY_TUTORIAL_GROUP,
        KEY_FIRST_IN_GAME};
    return keys;
}

// Reading stops at the first error; `error` names the key path.
class Reader {
public:
    explicit Reader(const Json& root) : _root(root) {}

    const std::string& Error() const { return _error; }

    // The value of a top-level key, or null when it is missing or null.
    const Json* Find(const char* key) const {
        auto it = _root.find(key);
        return it == _root.end() || it->is_null() ? nullptr : &*it;
    }

    // A missing or null key leaves `out` untouched, which is how the default already in the record
    // survives.
    void Int(const char* key, std::int32_t& out) {
        if (const Json* value = Find(key))
            ReadInt(*value, key, out);
    }
    void Bool(const char* key, bool& out) {
        const Json* value = Find(key);
        if (value == nullptr)
            return;
        if (!value->is_boolean())
            return Fail(key, "is not true or false");
        out = value->get<bool>();
    }
    void Deck(const char* key, std::shared_ptr<std::vector<std::int32_t>>& out) {
        const Json* value = Find(key);
        if (value == nullptr)
            return;
        if (!value->is_array())
            return Fail(key, "is not a list");
        // The list is built aside and handed over only when every slot was read, so an error
        // leaves the default list in place.
        auto ids = std::make_shared<std::vector<std::int32_t>>();
        for (std::size_t i = 0; i < value->size() && _error.empty(); ++i) {
            // A null slot counts as empty but still takes its place: [101, null, 103] becomes 101,
            // 0, 103, so later cards keep their slots.
            std::int32_t id = 0;
            if (!(*value)[i].is_null())
                ReadInt((*value)[i], std::string(key) + "[" + std::to_string(i) + "]", id);
            ids->push_back(id);
        }
        if (_error.empty())
            out = std::move(ids);
    }
    void Growth(const char* key, std::shared_ptr<GrowthDictionary>& out) {
        const Json* value = Find(key);
        if (value == nullptr)
            return;
        if (!value->is_object())
            return Fail(key, "is not an object");
        // Filled aside as in Deck; each early return below leaves `out` as it was.
        auto dictionary = std::make_shared<GrowthDictionary>();
        for (const auto& [idText, entry] : value->items()) {
            const std::string path = std::string(key) + "." + idText;
            std::int32_t id = 0;
            // The whole key must be a decimal number. For "12a" parsing stops at the "a", so `end`
            // falls short of the text's end and the key is refused.
            auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
            if (ec != std::errc() || end != idText.data() + idText.size() || idText.empty())
                return Fail(path, "is not an id");
            auto growth = std::make_shared<GrowthData>();
            // A null entry still counts as an entry and keeps GrowthData's initial values, as does
            // a missing or null field below.
            if (!entry.is_null()) {
                if (!entry.is_object())
                    return Fail(path, "is not an object");
                for (const char* field : {"Level", "Piece"}) {
                    auto it = entry.find(field);
                    if (it == entry.end() || it->is_null())
                        continue;
                    ReadInt(*it, path + "." + field,
                            field[0] == 'L' ? growth->Level : growth->Piece);
                }
                if (!_error.empty())
                    return;
            }
            // Different key texts can give the same id: "7" and "07" both parse to 7.
            if (dictionary->Contains(id))
                return Fail(path, "appears twice");
            dictionary->Add(id, std::move(growth));
        }
        out = std::move(dictionary);
    }

private:
    void ReadInt(const Json& value, const std::string& path, std::int32_t& out) {
        if (!value.is_number_integer())
            return Fail(path, "is not a whole number");
        // Unsigned values are compared as unsigned, because a huge one read as signed could wrap
        // into range: 18446744073709551615 would turn into -1. The largest accepted value is
        // 2147483647; 2147483648 is refused.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <=
                              static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits)
            return Fail(path, "is out of range");
        out = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    // The first error is kept, since FromJsonText goes on to the remaining fields after a failure
    // and checks only once at the end.
    void Fail(const std::string& path, const char* reason) {
        if (_error.empty())
            _error = "\"" + path + "\" " + reason;
    }

    // Held by reference, so the parsed document must outlive the Reader.
    const Json& _root;
    std::string _error;
};

// Ids become decimal text, which Reader::Growth parses back. A null entry is written as level 0
// with 0 pieces.
Json GrowthToJson(const GrowthDictionary& dictionary) {
    Json out = Json::object();
    for (const auto& [id, growth] : dictionary) {
        Json entry = Json::object();
        entry["Level"] = growth ? growth->Level : 0;
        entry["Piece"] = growth ? growth->Piece : 0;
        out[std::to_string(id)] = std::move(entry);
    }
    return out;
}

}  // namespace

// The containers start empty rather than null, but the fields are public and may be set to null,
// so copying and writing check them.
UserData::UserData()
    : EquipDeckIds(std::make_shared<std::vector<std::int32_t>>()),
      HasCharDic(std::make_shared<GrowthDictionary>()),
      HasSkillDic(std::make_shared<GrowthDictionary>()) {}

UserData UserData::DeepCopy() const {
    // This copies the three shared pointers as they are, so each container must be replaced below,
    // or a change to the copy would show in the original. A null container becomes an empty one.
    UserData copy = *this;
    copy.EquipDeckIds = std::make_shared<std::vector<std::int32_t>>(
        EquipDeckIds ? *EquipDeckIds : std::vector<std::int32_t>());
    copy.HasCharDic = std::make_shared<GrowthDictionary>(HasCharDic ? HasCharDic->DeepCopy()
                                                                    : GrowthDictionary());
    copy.HasSkillDic = std::make_shared<GrowthDictionary>(HasSkillDic ? HasSkillDic->DeepCopy()
                                                                      : GrowthDictionary());
    return copy;
}

std::string UserData::ToJsonText() const {
    Json root = Json::object();
    root[KEY_GOLD] = Gold;
    root[KEY_DIA] = Dia;
    root[KEY_HERO] = HeroID;
    root[KEY_DECK] = EquipDeckIds ? Json(*EquipDeckIds) : Json::array();
    root[KEY_CHARS] = HasCharDic ? GrowthToJson(*HasCharDic) : Json::object();
    root[KEY_SKILLS] = HasSkillDic ? GrowthToJson(*HasSkillDic) : Json::object();
    root[KEY_BEST_SCORE] = BestScore;
    root[KEY_CLEAR_STAGE] = ClearStageId;
    root[KEY_CLEAR_TUTORIAL] = IsClearTutorial;
    root[KEY_TUTORIAL_GROUP] = CurrentTutorialGroup;
    root[KEY_FIRST_IN_GAME] = IsFirstInGame;
    if (UnknownKeys.is_object()) {
        for (const auto& [key, value] : UnknownKeys.items()) {
            // UnknownKeys is public, so a known key placed there is skipped instead of replacing
            // the field's value written above.
            if (!KnownKeys().contains(key))
                root[key] = value;
        }
    }
    // Non-ASCII text is written unescaped. Invalid UTF-8 in a kept string becomes the replacement
    // character; the library's default handler would throw and the save would be lost.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

Engine::Result<UserData> UserData::FromJsonText(std::string_view text, const UserData& defaults) {
    // A real save nests three levels; a far deeper one is damaged and would overflow the stack
    // when its unknown keys are copied.
    auto parsed = Engine::ParseJsonText<Json>(text);
    if (!parsed) {
        const std::string& why = parsed.Error();
        // A parser message starting with "not valid JSON" is wrapped in this function's wording;
        // any other passes through unchanged.
        return Engine::Result<UserData>::Fail(
            why.starts_with("not valid JSON") ? "the text is not JSON (" + why + ")" : why);
    }
    const Json& root = *parsed;
    if (!root.is_object())
        return Engine::Result<UserData>::Fail("the text is not a JSON object");

    // Fields absent from the file keep the defaults' containers, so these must be copies, or
    // playing on would alter `defaults`.
    UserData data = defaults.DeepCopy();
    // Unknown keys come from the file alone, never from the defaults.
    data.UnknownKeys = Json::object();
    Reader reader(root);
    reader.Int(KEY_GOLD, data.Gold);
    reader.Int(KEY_DIA, data.Dia);
    reader.Int(KEY_HERO, data.HeroID);
    reader.Deck(KEY_DECK, data.EquipDeckIds);
    reader.Growth(KEY_CHARS, data.HasCharDic);
    reader.Growth(KEY_SKILLS, data.HasSkillDic);
    reader.Int(KEY_BEST_SCORE, data.BestScore);
    reader.Int(KEY_CLEAR_STAGE, data.ClearStageId);
    reader.Bool(KEY_CLEAR_TUTORIAL, data.IsClearTutorial);
    reader.Int(KEY_TUTORIAL_GROUP, data.CurrentTutorialGroup);
    reader.Bool(KEY_FIRST_IN_GAME, data.IsFirstInGame);
    if (!reader.Error().empty())
        return Engine::Result<UserData>::Fail(reader.Error());
    // Runs only after a clean read. Unknown values are kept whatever their type, null included.
    for (const auto& [key, value] : root.items()) {
        if (!KnownKeys().contains(key))
            data.UnknownKeys[key] = value;
    }
    return data;
}

}  // namespace Quillmoor::System

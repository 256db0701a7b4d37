// The player's progress as it stands in the user-data file: indented JSON (UTF-8), one key per
// field in the declared order below, growth entries as "<id>": {"Level": n, "Piece": n} in
// dictionary order. Keys this version does not know are kept and written back after the known
// ones, so a newer file loses nothing when an older game saves it.
//
//   auto parsed = UserData::FromJsonText(text, newUser);   // missing keys: newUser's values
//   std::string text = parsed->ToJsonText();
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/GrowthDictionary.h"
#include "engine/Result.h"

namespace Quillmoor::System {

class UserData {
public:
    UserData();

    std::int32_t Gold = 0;
    std::int32_t Dia = 0;
    /// Character id of the hero.
    std::int32_t HeroID = 0;
    /// The card deck: item-skill ids in slot order, 0 for an empty slot.
    std::shared_ptr<std::vector<std::int32_t>> EquipDeckIds;
    /// Growth of every character card and of every skill card.
    std::shared_ptr<GrowthDictionary> HasCharDic;
    std::shared_ptr<GrowthDictionary> HasSkillDic;
    std::int32_t BestScore = 0;
    /// The player's current stage, the one the lobby and the tutorial start.
    std::int32_t ClearStageId = 0;
    bool IsClearTutorial = false;
    std::int32_t CurrentTutorialGroup = 0;
    /// The first battle has not been played yet.
    bool IsFirstInGame = false;
    /// Keys of the file that this version does not read, in file order.
    nlohmann::ordered_json UnknownKeys = nlohmann::ordered_json::object();

    /// A record with containers of its own (the copy shares nothing with this one).
    UserData DeepCopy() const;

    /// The file's text: two-space indents, no trailing newline.
    std::string ToJsonText() const;

    /// Reads the file's text. A key that is missing or null takes `defaults`' value (copied);
    /// text that is not JSON, a root that is not an object, or a value of the wrong type is
    /// an error naming the key.
    static Engine::Result<UserData> FromJsonText(std::string_view text, const UserData& defaults);
};

}  // namespace Quillmoor::System

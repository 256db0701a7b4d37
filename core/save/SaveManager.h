// Keeps the player's progress for the whole run and writes it to the user-data file
// ("<persistent-data folder>/userdata.json"). Every value is observable, so screens bind to
// it; the deck list and the growth dictionaries are shared between the observable values and
// the record, so editing an entry in place (a level, a piece count, a deck slot) raises
// nothing.
//
// Writes: once when a new user is made, then only after the tutorial is cleared, at each
// SaveUserData and when the application quits; before that, progress lives in memory. Every
// write is atomic. A file that cannot be read (also one nested far deeper than any save) is
// moved aside as "userdata.json.corrupt-<UTC time>", never overwritten, and the player starts as
// a new user; values beyond the tables' ranges (a level above the highest level row, negative
// gold or pieces) are clamped with a warning.
//
//   ManagerHub::Save()->Gold().SetValue(gold + reward);
//   if (auto saved = ManagerHub::Save()->SaveUserData(); !saved) ShowSaveError();
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/ObservableProperty.h"
#include "core/data/rows/GachaData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/data/rows/StageData.h"
#include "core/save/UserData.h"
#include "core/system/Manager.h"
#include "engine/Connection.h"
#include "engine/Result.h"

namespace Quillmoor::System {

class SaveManager final : public Manager {
public:
    using DeckIds = std::shared_ptr<std::vector<std::int32_t>>;
    using Growths = std::shared_ptr<GrowthDictionary>;

    /// The user-data file's name in the persistent-data folder.
    static constexpr std::string_view USER_DATA_FILE_NAME = "userdata.json";
    /// Gold of a new user.
    static constexpr std::int32_t NEW_USER_GOLD = 2250;

    SaveManager();
    ~SaveManager() override;

    ManagerPriority Priority() const override { return ManagerPriority::Save; }
    /// Loads the file or makes (and writes) a new user, has the data manager build the
    /// characters' stat records, and saves on the application-quit event. Completes at once.
    Engine::Task<void> StartUp() override;

    /// Writes the file when the tutorial is cleared; before that it writes nothing and
    /// succeeds. A failed write is logged and reported; the values in memory stay.
    Engine::Result<void> SaveUserData();
    /// False when there is no file, or when it could not be read (then it is moved aside);
    /// true when it was read into the values.
    bool LoadUserData();
    /// Replaces the eleven observable values by new ones holding the record's values; handlers
    /// of the old ones are not carried over.
    void WrapUserData(const UserData& userData);
    /// Copies the eleven current values into the record.
    void ReflectUserData(UserData& userData) const;
    /// The file exists.
    bool FindUserData() const;
    /// The new-user record, from the common settings and the item-skill table.
    UserData CreateUserData() const;
    /// Deletes the file; false when there was none.
    bool DeleteUserData();

    /// The stage row of ClearStageId (a default row when it is missing).
    const Tamsel::Zqv::StageData& GetUserStage() const;
    /// Grants a draw: a skill reward (item type 3) or a character reward (5). False when it
    /// granted nothing (another item type or an unknown id).
    bool AddGachaItem(const Tamsel::Zqv::GachaData& gacha);
    /// A level of 0 becomes 1 (the card is now owned), then the pieces are added. False, with
    /// "<id> is not exist" in the log, for an id without an entry. Neither saves nor raises.
    bool AddCharacter(std::int32_t charID, std::int32_t amount);
    bool AddSkill(std::int32_t skillID, std::int32_t amount);
    /// Every character entry, then every skill entry (the entries themselves, shared).
    GrowthDictionary GetAllGrowthData() const;
    /// The entry of a deck card by its row's type; null for an unknown id, id 0 or another type.
    std::shared_ptr<GrowthData> GetGrowthData(std::int32_t deckId) const;
    /// The deck's rows in slot order, characters (respectively skills) only; empty slots and
    /// ids without a row are skipped.
    std::vector<const Tamsel::Zqv::ItemSkillData*> GetCharacterDecks() const;
    std::vector<const Tamsel::Zqv::ItemSkillData*> GetSkillDecks() const;

    /// Whether the save at the application quit failed in this process (its progress is lost);
    /// the executable then exits with an error.
    static bool QuitSaveFailed();

    /// The file's path; empty until StartUp (or when the data folder is unusable).
    const std::filesystem::path& UserDataPath() const { return _userDataPath; }

    // The observable values. Take them anew after a reload (WrapUserData replaces them).
    ObservableProperty<std::int32_t>& Gold() const { return *_gold; }
    ObservableProperty<std::int32_t>& Dia() const { return *_dia; }
    ObservableProperty<std::int32_t>& HeroID() const { return *_heroID; }
    ObservableProperty<DeckIds>& EquipDeckIds() const { return *_equipDeckIds; }
    ObservableProperty<Growths>& HasChars() const { return *_hasChars; }
    ObservableProperty<Growths>& HasSkills() const { return *_hasSkills; }
    ObservableProperty<std::int32_t>& BestScore() const { return *_bestScore; }
    ObservableProperty<std::int32_t>& ClearStageId() const { return *_clearStageId; }
    ObservableProperty<bool>& IsClearTutorial() const { return *_isClearTutorial; }
    ObservableProperty<std::int32_t>& CurrentTutorialGroup() const {
        return *_currentTutorialGroup;
    }
    ObservableProperty<bool>& IsFirstInGame() const { return *_isFirstInGame; }

private:
    template <typename T>
    using Observable = std::unique_ptr<ObservableProperty<T>>;

    Engine::Result<void> WriteFile();
    /// Moves an unreadable file aside; when that fails, writes stay off for the run.
    void KeepAside(const std::string& reason);
    /// Adds the item-skill rows missing from the dictionaries at level 0, in table order.
    void AddMissingTableIds(UserData& userData) const;
    /// Clamps, with a warning each, what a file can hold beyond the game's ranges: negative
    /// currencies and pieces, and levels above the highest the level table describes.
    void KeepInTableRanges(UserData& userData) const;
    bool AddGrowth(const Growths& dictionary, std::int32_t id, std::int32_t amount);
    std::vector<const Tamsel::Zqv::ItemSkillData*> DeckRows(Tamsel::Zqv::ItemSkillType type) const;

    UserData _userData;
    Observable<std::int32_t> _gold;
    Observable<std::int32_t> _dia;
    Observable<std::int32_t> _heroID;
    Observable<DeckIds> _equipDeckIds;
    Observable<Growths> _hasChars;
    Observable<Growths> _hasSkills;
    Observable<std::int32_t> _bestScore;
    Observable<std::int32_t> _clearStageId;
    Observable<bool> _isClearTutorial;
    Observable<std::int32_t> _currentTutorialGroup;
    Observable<bool> _isFirstInGame;

    std::filesystem::path _userDataPath;
    /// Why writing is off for this run; empty while writes are allowed.
    std::string _writeBlocked;
    Engine::Connection _quitSave;
    static inline bool _quitSaveFailed = false;
};

}  // namespace Quillmoor::System

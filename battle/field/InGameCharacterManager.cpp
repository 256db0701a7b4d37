/*
 * Creates the battle's units, lists them by team and by transform, and gives them back.
 * CreateCharacter picks the unit's source from its data row and passes it to BindCharacter, which
 * names, places and lists it; RemoveCharacter undoes the listing and releases the unit. The
 * entries are refs that turn null when a unit is destroyed elsewhere, so each reader must check
 * them. Both lists and the map have to change together, and a unit belongs in one team's list at a
 * time.
 */
#include "battle/field/InGameCharacterManager.h"

#include <algorithm>
#include <string>

#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "battle/pool/BattlePools.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/ui/InGameDamageBase.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/data/rows/CharacterData.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"

namespace Quillmoor::InGame {

namespace {

using Quillmoor::Character::CharacterTeam;
using Tamsel::Zqv::CharacterData;
using Tamsel::Zqv::CharacterType;

void LogMissing(int id) {
    Debug::LogError("Character '" + std::to_string(id) + "' is null");
}

std::string TeamName(CharacterTeam team) {
    return std::string(DescribeEnum(team).NameOf(static_cast<std::int32_t>(team)));
}

// Drops the unit, and entries of units destroyed elsewhere.
void Erase(InGameCharacterManager::UnitList& list,
           const InGameCharacterManager::CharacterBase* unit) {
    std::erase_if(list, [unit](const Engine::Ref<InGameCharacterManager::CharacterBase>& entry) {
        const auto* listed = entry.Get();
        return listed == nullptr || listed == unit;
    });
}

}  // namespace

// Forgets the units without releasing them; Clear is the call that gives them back.
void InGameCharacterManager::Initialize() {
    _playerCharacters.clear();
    _enemyCharacters.clear();
    _charactersByTransform.clear();
}

InGameCharacterManager::CharacterBase* InGameCharacterManager::CreateCharacter(
    int characterID, Engine::Transform* parent, Engine::Vector3 createPos, CharacterTeam team,
    bool setupCombat) {
    const CharacterData& row = Tamsel::DataControl::GetData<CharacterData>::Find(characterID);
    // An unknown ID shows up as a row whose own ID is 0, so 0 can't be used for a real character.
    if (row.ID == 0) {
        LogMissing(characterID);
        return nullptr;
    }
    CharacterBase* unit = nullptr;
    // Heroes are instantiated afresh, the other types come from pools. A type without a case of
    // its own is taken from the minion pool.
    switch (row.CharacterType) {
        case CharacterType::Hero:
            unit = Common::AddressableUtil::Instantiate<CharacterBase>(row.PrefabKey, nullptr);
            break;
        case CharacterType::Object:
            unit = Pool::ObjectPool::Get(row.PrefabKey);
            break;
        case CharacterType::Invincibility:
            unit = Pool::InvincibilityPool::Get(row.PrefabKey);
            break;
        default:
            unit = Pool::MinionPool::Get(row.PrefabKey);
            break;
    }
    if (unit == nullptr) {
        LogMissing(characterID);
        return nullptr;
    }
    if (row.CharacterType == CharacterType::Hero)
        _hero = unit;
    // Initialize must come before BindCharacter, which builds the object's name from the unit's
    // ID.
    unit->Initialize(characterID, team);
    BindCharacter(unit, parent, createPos, team);
    // Without setupCombat the caller has to activate the unit; until then the GetCharacters
    // overloads that filter by ID or by death leave it out.
    if (setupCombat) {
        unit->SetupCombat();
        unit->SetIsActive(true);
    }
    return unit;
}

void InGameCharacterManager::BindCharacter(CharacterBase* characterBase, Engine::Transform* parent,
                                           Engine::Vector3 createPos, CharacterTeam team) {
    if (characterBase == nullptr) {
        LogMissing(0);
        return;
    }
    // A unit bound again may still be listed in the current wave's enemy field, so it is taken out
    // first. With no wave there is no field to clean.
    if (InGameWave* wave = InGameStageManager::Instance().CurWave()) {
        if (InGameField* field = wave->EnemyField())
            field->RemoveCharacter(characterBase);
    }
    characterBase->gameObject()->SetName(TeamName(team) + "_" +
                                         std::to_string(characterBase->ID()));
    Engine::Transform* transform = characterBase->transform();
    transform->SetPosition(createPos);
    transform->SetParent(parent, true);
    _charactersByTransform[transform] = characterBase;
    // A unit bound again (a re-spawn) is listed once.
    Erase(_playerCharacters, characterBase);
    Erase(_enemyCharacters, characterBase);
    (team == CharacterTeam::Player ? _playerCharacters : _enemyCharacters).push_back(characterBase);
}

// Returns the live list, which may hold null refs and inactive or dead units. Don't bind, remove
// or change the team of a unit while looping over it, since those calls edit the list.
const InGameCharacterManager::UnitList& InGameCharacterManager::GetCharacters(
    CharacterTeam targetTeam) const {
    return targetTeam == CharacterTeam::Player ? _playerCharacters : _enemyCharacters;
}

// This overload and the next differ only in the last argument's type: 1 asks for units with ID 1,
// `true` asks for dead ones.
std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetCharacters(
    CharacterTeam targetTeam, int charId) const {
    std::vector<CharacterBase*> out;
    for (const auto& entry : GetCharacters(targetTeam)) {
        CharacterBase* unit = entry.Get();
        if (unit != nullptr && unit->ID() == charId && unit->IsActive())
            out.push_back(unit);
    }
    return out;
}

std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetCharacters(
    CharacterTeam targetTeam, bool deadFlag) const {
    std::vector<CharacterBase*> out;
    for (const auto& entry : GetCharacters(targetTeam)) {
        CharacterBase* unit = entry.Get();
        if (unit != nullptr && unit->IsActive() && unit->IsDead() == deadFlag)
            out.push_back(unit);
    }
    return out;
}

// Skips destroyed units but keeps inactive and dead ones, players first. The result is a copy, so
// the caller may remove units while walking it.
std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetAllCharacters()
    const {
    std::vector<CharacterBase*> out;
    out.reserve(_playerCharacters.size() + _enemyCharacters.size());
    for (const UnitList* list : {&_playerCharacters, &_enemyCharacters}) {
        for (const auto& entry : *list) {
            if (CharacterBase* unit = entry.Get())
                out.push_back(unit);
        }
    }
    return out;
}

InGameCharacterManager::CharacterBase* InGameCharacterManager::FindCharacter(
    const Engine::Transform* transform) const {
    auto it = _charactersByTransform.find(transform);
    return it == _charactersByTransform.end() ? nullptr : it->second.Get();
}

void InGameCharacterManager::RemoveCharacter(CharacterBase* characterBase) {
    // The cast also yields null for a null unit, so both a null and a unit that isn't poolable end
    // here, the latter still listed.
    auto* poolable = dynamic_cast<Quillmoor::Character::IPool*>(characterBase);
    if (poolable == nullptr)
        return;
    Erase(_playerCharacters, characterBase);
    Erase(_enemyCharacters, characterBase);
    // The listing is undone before Release, while the unit and its transform can still be used;
    // afterwards the pool may own it again.
    _charactersByTransform.erase(characterBase->transform());
    characterBase->transform()->SetParent(nullptr, true);
    poolable->Release();
}

void InGameCharacterManager::RemoveCharacters(const std::vector<CharacterBase*>& characters) {
    for (CharacterBase* unit : characters)
        RemoveCharacter(unit);
}

void InGameCharacterManager::RemoveAllCharacters(CharacterTeam team) {
    // Collected first because RemoveCharacter erases from the very list being read. They are then
    // removed from last listed to first.
    std::vector<CharacterBase*> units;
    for (const auto& entry : GetCharacters(team)) {
        if (CharacterBase* unit = entry.Get())
            units.push_back(unit);
    }
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        RemoveCharacter(*it);
}

void InGameCharacterManager::ChangeTeam(CharacterBase* characterBase, CharacterTeam team) {
    if (characterBase == nullptr)
        return;
    // Team() must be read before SetTeam below overwrites it. The field is told only about units
    // that are on the enemy side now.
    if (characterBase->Team() == CharacterTeam::Enemy)
        InGameStageManager::Instance().ModifyInGameField(characterBase, team);
    // Erasing from both lists first keeps the unit listed once, even when it already has this
    // team; it then moves to the end of the list.
    Erase(_playerCharacters, characterBase);
    Erase(_enemyCharacters, characterBase);
    (team == CharacterTeam::Player ? _playerCharacters : _enemyCharacters).push_back(characterBase);
    characterBase->SetTeam(team);
}

void InGameCharacterManager::CreateDamageText(CharacterBase* characterBase, float damage,
                                              Engine::Color color) {
    if (characterBase == nullptr)
        return;
    auto* text = Pool::DamageTextPool::Get<InGameDamageBase>();
    if (text == nullptr)
        return;
    text->Initialize(damage, color);
    Engine::GameObject* canvas = nullptr;
    if (auto* ui = System::ManagerHub::UI())
        canvas = ui->FloatingCanvas();
    text->gameObject()->SetParent(canvas, true);
    text->transform()->SetPosition(characterBase->DamageCreatePos());
    // Set after parenting, so the scale of 1 is relative to the floating canvas, or to no parent
    // when there is no UI manager.
    text->transform()->SetLocalScale(Engine::Vector3::One());
}

void InGameCharacterManager::Clear() {
    // Works on the copy from GetAllCharacters, as each removal edits the lists. The clears at the
    // end drop what RemoveCharacter passed over, such as units that aren't poolable.
    RemoveCharacters(GetAllCharacters());
    // The hero is kept after its fall (its release leaves the object); it goes now.
    if (CharacterBase* hero = _hero.Get())
        Common::AddressableUtil::Release(hero->gameObject());
    _hero.Reset();
    _playerCharacters.clear();
    _enemyCharacters.clear();
    _charactersByTransform.clear();
}

}  // namespace Quillmoor::InGame

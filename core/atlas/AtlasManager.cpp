/*
 * Keeps the sprite atlases of the current scene loaded and hands out sprites from them by text
 * key. StartUp reads the atlas list and two mask sprites, then registers for scene changes; from
 * then on OnStartChangeScene fills and empties the table of loaded atlases that GetSprite
 * searches. Lookups by item, character or grade id mostly take a key from a data row and pass it
 * to GetSprite, so they give null while the atlas is not loaded. What is taken from _assets goes
 * back through Release, at a scene change or in OnDestroy.
 */
#include "core/atlas/AtlasManager.h"

#include <algorithm>

#include "core/data/GetData.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/GradeData.h"
#include "core/data/rows/ItemData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/scene/SceneLoader.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::System {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CharacterData;
using Tamsel::Zqv::GradeData;
using Tamsel::Zqv::ItemData;
using Tamsel::Zqv::ItemSkillData;

// The match is exact. An atlas with no scene names matches no scene, so a scene change never loads
// it.
bool Lists(const AtlasData& atlas, std::string_view scene) {
    return std::find(atlas.sceneNames.begin(), atlas.sceneNames.end(), scene) !=
           atlas.sceneNames.end();
}

}  // namespace

// The loads run one after another, and the scene-change task is registered last, so the atlas list
// is in place before the first change that reaches this manager.
Engine::Task<void> AtlasManager::StartUp() {
    // The catalogue logs a failed load with its key; the manager goes on without it.
    Engine::Task<Engine::Result<std::shared_ptr<AtlasDataBase>>> loadDataBase =
        _assets.LoadAssetAsync<AtlasDataBase>(ManagerHub::AtlasDataBaseKey());
    auto dataBase = co_await loadDataBase;
    if (dataBase) {
        // The outer dereference opens the result and the inner one the shared pointer. The list is
        // copied, so the asset can be released at once.
        _atlasDataBase = **dataBase;
        _assets.Release(*dataBase);
    }

    Engine::Task<Engine::Result<std::shared_ptr<Engine::Sprite>>> loadCharMask =
        _assets.LoadAssetAsync<Engine::Sprite>(CHAR_MASK_KEY);
    auto charMask = co_await loadCharMask;
    // Not released here: the mask is held until OnDestroy. After a failed load it stays null, and
    // GetMaskSprite then returns null.
    if (charMask)
        _charMaskSprite = *charMask;
    Engine::Task<Engine::Result<std::shared_ptr<Engine::Sprite>>> loadSkillMask =
        _assets.LoadAssetAsync<Engine::Sprite>(SKILL_MASK_KEY);
    auto skillMask = co_await loadSkillMask;
    if (skillMask)
        _skillMaskSprite = *skillMask;

    // Kept for the whole run; bound through a handle, so a destroyed manager is skipped.
    Engine::Ref<AtlasManager> self = this;
    SceneLoader::AddOnStartChangeScene(
        [self](std::string prev, std::string next) -> Engine::Task<void> {
            if (AtlasManager* atlas = self.Get())
                return atlas->OnStartChangeScene(std::move(prev), std::move(next));
            Debug::LogWarning("[AtlasManager] is gone; its scene-change task is skipped");
            return Engine::CompletedTask();
        });
}

// Going from LobbyScene to InGameScene, an atlas listed for the lobby alone is released, one
// listed for both stays, and one listed for InGameScene alone is loaded. The names are taken by
// value so that they last across the awaits.
Engine::Task<void> AtlasManager::OnStartChangeScene(std::string prevSceneName,
                                                    std::string nextSceneName) {
    // The loop holds a reference into the list across the awaits, so the list must not be changed
    // while this runs.
    for (const AtlasData& atlas : _atlasDataBase.atlasRefs) {
        const bool inPrev = Lists(atlas, prevSceneName);
        const bool inNext = Lists(atlas, nextSceneName);
        // An atlas's name is known only once it has been loaded, so the first table remembers it
        // per asset reference. That entry stays after a release, which is why being loaded also
        // needs an entry in the second table.
        auto nameIt = _assetRefToAtlasNameDict.find(atlas.assetRef);
        const bool loaded = nameIt != _assetRefToAtlasNameDict.end() &&
                            _loadedAtlasNameDict.count(nameIt->second) != 0;
        if (inPrev && !inNext) {
            if (loaded) {
                auto atlasIt = _loadedAtlasNameDict.find(nameIt->second);
                // Release needs the pointer the entry holds, so the entry is erased afterwards.
                _assets.Release(atlasIt->second);
                _loadedAtlasNameDict.erase(atlasIt);
            }
            continue;
        }
        // An atlas both scenes use stays; one the previous scene never had loaded is loaded
        // like any the next scene needs, or its sprites would be missing there.
        if (!inNext || loaded)
            continue;
        Engine::Task<Engine::Result<std::shared_ptr<Engine::SpriteAtlas>>> load =
            _assets.LoadAssetAsync<Engine::SpriteAtlas>(atlas.assetRef);
        auto spriteAtlas = co_await load;
        // A failed load leaves no entry, so the next change to a scene that lists the atlas tries
        // again.
        if (!spriteAtlas)
            continue;  // the catalogue has logged the key
        const std::string& name = (*spriteAtlas)->name();
        _assetRefToAtlasNameDict.emplace(atlas.assetRef, name);
        if (!_loadedAtlasNameDict.emplace(name, *spriteAtlas).second) {
            // Another reference already brought an atlas of that name; keep the first and
            // give this use back.
            Debug::LogWarning("Atlas '" + name + "' is loaded already: " + atlas.assetRef);
            _assets.Release(*spriteAtlas);
        }
    }
}

// The key needs exactly one semicolon. "UI;Coin" splits into atlas "UI" and sprite "Coin", which
// GetSpriteInternal looks up as "UI_Coin" in atlas "UI". Both "UI" and "UI;Coin;2" are logged and
// give null.
std::shared_ptr<const Engine::Sprite> AtlasManager::GetSprite(std::string_view key) const {
    const std::size_t first = key.find(';');
    if (first == std::string_view::npos || key.find(';', first + 1) != std::string_view::npos) {
        Debug::LogError("Invalid key: " + std::string(key));
        return nullptr;
    }
    return GetSpriteInternal(key.substr(0, first), key.substr(first + 1));
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetSpriteInternal(
    std::string_view atlasName, std::string_view spriteName) const {
    const std::string fullName = std::string(atlasName) + "_" + std::string(spriteName);
    auto it = _loadedAtlasNameDict.find(atlasName);
    if (it == _loadedAtlasNameDict.end()) {
        Debug::LogError("아틀라스 타입 '" + fullName +
                        "'이 로드되지 않았습니다. AtlasDataBase을 확인하세요.");
        return nullptr;
    }
    if (auto sprite = it->second->GetSprite(fullName))
        return sprite;
    Debug::LogError("아틀라스 스프라이트 '" + fullName + "'이 존재하지 않습니다.");
    return nullptr;
}

// Like the lookups that follow, this leaves checking the key to GetSprite, so a row with an empty
// key logs an error and gives null.
std::shared_ptr<const Engine::Sprite> AtlasManager::GetItemSkillIconSprite(int itemSkillId) const {
    return GetSprite(GetData<ItemSkillData>::Find(itemSkillId).IconKey);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetCharacterIdleSprite(int charId) const {
    return GetSprite(GetData<CharacterData>::Find(charId).IdleSpriteKey);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetCharacterProfileSprite(int charId) const {
    return GetSprite(GetData<CharacterData>::Find(charId).ProfileKey);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetSlotFrameSprite(int grade) const {
    return GetSprite(GetData<GradeData>::Find(grade).SlotFrameKey);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetItemSkillFrameSprite(int grade) const {
    return GetSprite(GetData<GradeData>::Find(grade).SkillFrameKey);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetItemCharFrameSprite(int grade) const {
    return GetSprite(GetData<GradeData>::Find(grade).CharFrameKey);
}

// One key column serves two sprites. The suffix lands on the sprite part: "Card;Gold" becomes
// "Card;Gold_Base" here and "Card;Gold_Deco" in GetPassiveCardGradeSprite.
std::shared_ptr<const Engine::Sprite> AtlasManager::GetPassiveCardFrameSprite(int grade) const {
    return GetSprite(GetData<GradeData>::Find(grade).PassiveCardFrameKey + "_Base");
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetPassiveCardGradeSprite(int grade) const {
    return GetSprite(GetData<GradeData>::Find(grade).PassiveCardFrameKey + "_Deco");
}

// The item id is used again as the id of the skill or character row that holds the grade, so those
// tables have to share ids with ItemData. Other item types get the slot frame of grade 1.
std::shared_ptr<const Engine::Sprite> AtlasManager::GetItemFrameSpriteByID(int itemDataId) const {
    switch (GetData<ItemData>::Find(itemDataId).ItemType) {
        case Tamsel::Zqv::ItemType::Skill:
            return GetItemSkillFrameSprite(GetData<ItemSkillData>::Find(itemDataId).Grade);
        case Tamsel::Zqv::ItemType::Character:
            return GetItemCharFrameSprite(GetData<CharacterData>::Find(itemDataId).Grade);
        default:
            return GetSlotFrameSprite(1);
    }
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetMaskSprite(int itemSkillId) const {
    switch (GetData<ItemSkillData>::Find(itemSkillId).ItemSkillType) {
        case Tamsel::Zqv::ItemSkillType::Skill:
            return _skillMaskSprite;
        case Tamsel::Zqv::ItemSkillType::Character:
            return _charMaskSprite;
    }
    // Reached when the type is neither of the two cases; a new type needs its own case to get a
    // mask.
    return nullptr;
}

// The type is read from the grade's row, not cast from the number, so ids and enum values need not
// match.
Tamsel::Zqv::GradeType AtlasManager::ConvertToGradeType(int gradeId) const {
    return GetData<GradeData>::Find(gradeId).GradeType;
}

std::vector<std::string> AtlasManager::LoadedAtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _loadedAtlasNameDict)
        names.push_back(name);
    return names;
}

// A mask whose load failed is null and is skipped. Resetting the masks and clearing the table
// means a second call releases nothing twice.
void AtlasManager::OnDestroy() {
    if (_charMaskSprite)
        _assets.Release(_charMaskSprite);
    if (_skillMaskSprite)
        _assets.Release(_skillMaskSprite);
    _charMaskSprite.reset();
    _skillMaskSprite.reset();
    // The atlases still held go back too, so their counts do not outlive the manager.
    for (auto& [name, atlas] : _loadedAtlasNameDict)
        _assets.Release(atlas);
    _loadedAtlasNameDict.clear();
}

}  // namespace Quillmoor::System

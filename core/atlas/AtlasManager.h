// Keeps the sprite atlases the current scene needs and answers sprite look-ups by sprite key.
// A sprite key is "<atlas>;<sprite>" and names the sprite "<atlas>_<sprite>" in the atlas of
// that name. Atlases are swapped at each scene change by the scene lists of the atlas
// database; none is loaded before the first change.
//
//   co_await ManagerHub::Atlas()->OnStartChangeScene("StartUp", "LobbyScene");
//   auto icon = ManagerHub::Atlas()->GetSprite("UI;Icon_01");   // UI_Icon_01 of atlas UI
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/atlas/AtlasDataBase.h"
#include "core/data/SheetEnums.h"
#include "core/system/Manager.h"
#include "engine/Assets.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"

namespace Quillmoor::System {

class AtlasManager final : public Manager {
public:
    static constexpr const char* CHAR_MASK_KEY = "FrameMask_Char";
    static constexpr const char* SKILL_MASK_KEY = "FrameMask_Skill";

    /// Atlases, the database and the masks come from `assets` (the game's catalogue unless a
    /// test gives one).
    explicit AtlasManager(Engine::Assets& assets = Engine::Assets::Main()) : _assets(assets) {}

    ManagerPriority Priority() const override { return ManagerPriority::Atlas; }
    /// Loads the atlas database and the two mask sprites and registers OnStartChangeScene as a
    /// scene-change start task; loads no atlas.
    Engine::Task<void> StartUp() override;

    /// The scene-change start task: releases the atlases only the previous scene used and
    /// loads those only the next one uses, in database order.
    Engine::Task<void> OnStartChangeScene(std::string prevSceneName, std::string nextSceneName);

    /// The sprite of "<atlas>;<sprite>"; null (logged) for a key of any other shape, an atlas
    /// not loaded or a sprite the atlas lacks.
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view key) const;
    std::shared_ptr<const Engine::Sprite> GetSpriteInternal(std::string_view atlasName,
                                                            std::string_view spriteName) const;

    // Look-ups by row id: each is GetSprite of a sprite key written in that row.
    std::shared_ptr<const Engine::Sprite> GetItemSkillIconSprite(int itemSkillId) const;
    std::shared_ptr<const Engine::Sprite> GetCharacterIdleSprite(int charId) const;
    std::shared_ptr<const Engine::Sprite> GetCharacterProfileSprite(int charId) const;
    std::shared_ptr<const Engine::Sprite> GetSlotFrameSprite(int grade) const;
    std::shared_ptr<const Engine::Sprite> GetItemSkillFrameSprite(int grade) const;
    std::shared_ptr<const Engine::Sprite> GetItemCharFrameSprite(int grade) const;
    /// The grade's passive-card frame key + "_Base".
    std::shared_ptr<const Engine::Sprite> GetPassiveCardFrameSprite(int grade) const;
    /// The grade's passive-card frame key + "_Deco".
    std::shared_ptr<const Engine::Sprite> GetPassiveCardGradeSprite(int grade) const;
    /// The frame of an item by its kind: a skill's or a character's frame of its grade, else
    /// the slot frame of grade 1.
    std::shared_ptr<const Engine::Sprite> GetItemFrameSpriteByID(int itemDataId) const;
    /// The character or skill card mask by the item skill's kind; null for any other kind.
    std::shared_ptr<const Engine::Sprite> GetMaskSprite(int itemSkillId) const;
    Tamsel::Zqv::GradeType ConvertToGradeType(int gradeId) const;

    /// Names of the atlases loaded now, in name order.
    std::vector<std::string> LoadedAtlasNames() const;
    const std::shared_ptr<const Engine::Sprite>& CharMaskSprite() const { return _charMaskSprite; }
    const std::shared_ptr<const Engine::Sprite>& SkillMaskSprite() const {
        return _skillMaskSprite;
    }

protected:
    void OnDestroy() override;

private:
    Engine::Assets& _assets;
    AtlasDataBase _atlasDataBase;
    std::map<std::string, std::string, std::less<>> _assetRefToAtlasNameDict;
    std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>, std::less<>> _loadedAtlasNameDict;
    std::shared_ptr<const Engine::Sprite> _charMaskSprite;
    std::shared_ptr<const Engine::Sprite> _skillMaskSprite;
};

}  // namespace Quillmoor::System

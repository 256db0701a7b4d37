#include "app/GameSetup.h"

#include <unistd.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "battle/BattleRegistration.h"
#include "battle/vfx/VFXManager.h"
#include "core/atlas/AtlasDataBase.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/scene/ProjectDataBase.h"
#include "core/scene/SceneRegistration.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundType.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/ManagerHub.h"
#include "core/system/ManagerRegistration.h"
#include "core/ui/SettingPanel.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "core/ui/templates/SettingPanelTemplate.h"
#include "engine/Assets.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/UiSystems.h"
#include "framework/buildsetting/templates/WatermarkTemplate.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/growth/UpgradeEffect.h"

namespace Quillmoor::App {

namespace {

using Engine::Result;

/// The start-up object's setting ("StartUp.json"): the scene it leaves for.
struct StartUpSettings {
    // Must name a registered scene; SetUpGame checks it once the scenes exist.
    std::string nextSceneName = "LobbyScene";

    void Read(Engine::SettingsReader& reader) { reader.Field("nextSceneName", nextSceneName); }
};

/// The settings the managers load through the asset catalogue by key. The hub's own settings
/// file is not among them: its key is the hub template's.
Result<void> MountSettingsAssets(Engine::Assets& assets, const std::filesystem::path& settings,
                                 const System::ManagerHubKeys& keys) {
    // Each key is also the file's name without its extension: a key "Example" mounts
    // settings/Example.json as "Example". Two keys are constants and two come from the hub's
    // settings, so changing one of the latter means renaming its file as well.
    const std::array<std::string, 4> fixed{System::PROJECT_DATA_BASE_KEY,
                                           System::DataManager::SYSTEM_DATA_KEY,
                                           keys.sceneDataBaseKey, keys.atlasDataBaseKey};
    for (const std::string& key : fixed) {
        if (auto mounted = assets.MountFile(settings / (key + ".json"), key); !mounted)
            return mounted;
    }
    return {};
}

/// The game ships no art or sound yet: every atlas of the atlas database answers with
/// art-less sprites, and every clip is a silent one of a second, so screens, the atlas
/// manager and the sound manager run as they will with the real assets.
Result<void> RegisterStandInArtAndSound(Engine::Assets& assets,
                                        const std::filesystem::path& settings,
                                        const System::ManagerHubKeys& keys) {
    // The database is read straight from its file because its entries are needed here, as a list
    // of the atlases to stand in for.
    auto atlases = Engine::Settings::LoadFile<System::AtlasDataBase>(
        settings / (keys.atlasDataBaseKey + ".json"));
    if (!atlases)
        return Result<void>::Fail(atlases.Error());
    for (const System::AtlasData& entry : atlases->atlasRefs) {
        const std::string& name = entry.assetRef;
        // The atlas reference serves as the catalogue key. The factory captures its own copy of
        // the name, since the entry belongs to a local object that ends with this function.
        auto registered = assets.RegisterAsset<Engine::SpriteAtlas>(
            name, std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                atlas->SetStandsInForMissingArt(true);
                return atlas;
            }));
        if (!registered)
            return registered;
    }
    // These two masks are registered as single sprites under their own names, apart from the
    // atlases above.
    for (const char* mask : {"FrameMask_Char", "FrameMask_Skill"}) {
        if (auto registered =
                assets.RegisterAsset<Engine::Sprite>(mask, Engine::Sprite{.name = mask});
            !registered)
            return registered;
    }
    if (auto mixer = System::RegisterStandInAudioMixer(assets, keys.audioMixerKey); !mixer)
        return mixer;
    std::vector<std::string> clips;
    for (int i = 0; i <= static_cast<int>(System::BGM::BGM_OutGame); ++i)
        clips.push_back(System::BGMName(static_cast<System::BGM>(i)));
    for (int i = 0; i <= static_cast<int>(System::SFX::SFX_Popup_Open); ++i)
        clips.push_back(System::SFXName(static_cast<System::SFX>(i)));
    // The clip's name is both its catalogue key and the name it carries, so the names made from
    // the enums are the ones to load by.
    for (const std::string& clip : clips) {
        if (auto registered =
                assets.RegisterAsset<Engine::AudioClip>(clip, Engine::AudioClip{.name = clip});
            !registered)
            return registered;
    }
    return {};
}

void RegisterScreens() {
    UI::UIScreenRegistry::Register<UI::SettingPanel>();
    InGame::RegisterBattleScreens();
}

/// The lobby's upgrade effect is the battle's effects manager playing it.
void PlayUpgradeEffectsThroughTheEffectsManager() {
    Lobby::UpgradeEffect::SetPlayer(
        [](std::string_view key, Engine::Transform* parent, Engine::Vector3 position) {
            // The hub is asked at each play and not when the player is installed, because the
            // installation happens during set-up, ahead of the boot. Without an effects manager
            // the effect is skipped. Only x and y of the position are passed on.
            if (System::VFXManager* vfx = System::ManagerHub::VFX())
                vfx->CreateVFX(key, parent, {position.x, position.y}, 0.0f);
        });
}

/// Everything the boot finds by listing: managers, start-up tasks and screens. Done first, so a
/// refused registration ends the set-up before anything is mounted.
Result<void> RegisterListedParts() {
    if (auto core = System::RegisterCoreManagers(); !core)
        return core;
    if (auto battle = InGame::RegisterBattleManagers(); !battle)
        return battle;
    if (auto lobby = Lobby::RegisterLobbyManagers(); !lobby)
        return lobby;
    if (auto tasks = InGame::RegisterBattleStartUpTasks(); !tasks)
        return tasks;
    // Reached only when the four registrations above were accepted; this one has no result to
    // report.
    RegisterScreens();
    return {};
}

}  // namespace

// Starts from the executable's own link in /proc, so the working directory does not matter. For an
// executable at /opt/game/bin/quillmoor the path /opt/game/bin/../data becomes /opt/game/data. The
// normalisation works on the text alone, so the folder's existence still has to be tested.
Result<std::filesystem::path> FindDataFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return Result<std::filesystem::path>::Fail("cannot find the running executable: " +
                                                   error.message());
    std::filesystem::path data = (exe.parent_path() / ".." / "data").lexically_normal();
    // SetUpGame reads from both subfolders, so both must exist. The error_code overload makes a
    // failed lookup count as false instead of throwing.
    if (!std::filesystem::is_directory(data / "sheets", error) ||
        !std::filesystem::is_directory(data / "settings", error))
        return Result<std::filesystem::path>::Fail(
            "cannot find the game's data folder at '" + data.string() +
            "' (it needs sheets/ and settings/; build the quillmoor_data target)");
    return data;
}

Result<void> SetUpGame(const std::filesystem::path& dataFolder) {
    Engine::Assets& assets = Engine::Assets::Main();
    const std::filesystem::path settings = dataFolder / "settings";
    // Has to precede the two loads below, which pass a name and no folder.
    Engine::Settings::SetFolder(settings);

    auto keys = Engine::Settings::Load<System::ManagerHubKeys>(System::MANAGER_HUB_TEMPLATE_KEY);
    if (!keys)
        return Result<void>::Fail(keys.Error());
    // Loaded before anything is registered, so a file that cannot be read stops the set-up early.
    // The scene name in it can be checked only at the end.
    auto startUp = Engine::Settings::Load<StartUpSettings>("StartUp");
    if (!startUp)
        return Result<void>::Fail(startUp.Error());
    if (auto listed = RegisterListedParts(); !listed)
        return listed;

    if (auto tables = Tamsel::DataControl::DataLoader::MountTables(assets, dataFolder / "sheets");
        !tables)
        return Result<void>::Fail(tables.Error());
    if (auto mounted = MountSettingsAssets(assets, settings, *keys); !mounted)
        return mounted;
    if (auto standIns = RegisterStandInArtAndSound(assets, settings, *keys); !standIns)
        return standIns;

    // The hub template gets the same keys under which the databases and the mixer were registered
    // above, so the two sides agree on the names.
    if (auto hub = System::RegisterManagerHubTemplate(assets, *keys); !hub)
        return hub;

    if (auto watermark = TamselFramework::BuildSetting::RegisterWatermarkTemplate(assets);
        !watermark)
        return watermark;
    if (auto sceneAssets = System::RegisterSceneAssets(assets); !sceneAssets)
        return sceneAssets;
    if (auto panel = UI::RegisterSettingPanelTemplate(assets); !panel)
        return panel;
    if (auto slot = UI::RegisterFadeSlotTemplate(assets); !slot)
        return slot;
    if (auto battle = InGame::RegisterBattleTemplates(assets, dataFolder); !battle)
        return battle;
    PlayUpgradeEffectsThroughTheEffectsManager();
    if (auto lobby = Lobby::RegisterLobby(assets); !lobby)
        return lobby;
    Engine::EnsureUiSystems();
    RegisterGameScenes(startUp->nextSceneName);
    // Runs after RegisterGameScenes, since before it the names would not be found. Both places the
    // start-up can leave for are checked, so a wrong name is reported here and not at the end of
    // the boot. For example, "Lobby" is none of the names registered there, while "LobbyScene" is.
    for (const std::string& scene : {startUp->nextSceneName, std::string(TUTORIAL_SCENE)}) {
        if (!Engine::SceneManager::IsRegistered(scene))
            return Result<void>::Fail("the start-up would go to '" + scene +
                                      "', which is no scene of the game (StartUp.json)");
    }
    return {};
}

}  // namespace Quillmoor::App

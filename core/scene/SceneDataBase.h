// The scene list of the game's settings (data/settings/SceneDataBase.json): each scene's
// name with the asset key it is loaded by. The scene manager files it by name at start-up.
//
//   { "_sceneDatas": [ { "sceneName": "LobbyScene", "addressableName": "LobbyScene" } ] }
#pragma once
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace Quillmoor::System {

struct SceneData {
    std::string sceneName;
    std::string addressableName;

    const std::string& SceneName() const { return sceneName; }
    const std::string& AddressableName() const { return addressableName; }

    void Read(Engine::SettingsReader& r) {
        r.Field("sceneName", sceneName);
        r.Field("addressableName", addressableName);
    }
};

struct SceneDataBase {
    std::vector<SceneData> _sceneDatas;

    const std::vector<SceneData>& SceneDatas() const { return _sceneDatas; }

    void Read(Engine::SettingsReader& r) { r.Field("_sceneDatas", _sceneDatas); }
};

}  // namespace Quillmoor::System

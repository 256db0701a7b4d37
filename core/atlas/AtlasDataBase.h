// The atlas list of the game's settings: each sprite atlas with the scenes that use it. The
// atlas manager loads an atlas when a scene that uses it is entered and releases it when
// the next scene does not.
//
//   { "atlasRefs": [ { "assetRef": "Atlas/UI", "sceneNames": ["LobbyScene", "InGameScene"] } ] }
#pragma once
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace Quillmoor::System {

struct AtlasData {
    /// Asset key of the sprite atlas.
    std::string assetRef;
    std::vector<std::string> sceneNames;

    void Read(Engine::SettingsReader& r) {
        r.Field("assetRef", assetRef);
        r.Field("sceneNames", sceneNames);
    }
};

struct AtlasDataBase {
    std::vector<AtlasData> atlasRefs;

    void Read(Engine::SettingsReader& r) { r.Field("atlasRefs", atlasRefs); }
};

}  // namespace Quillmoor::System

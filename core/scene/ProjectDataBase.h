// The project settings the boot applies before anything else (data/settings/
// ProjectDataBase.json, asset key "ProjectDataBase"): the canvases' reference resolution,
// vertical sync, the target frame rate and the screen's sleep time-out.
//
//   auto project = Engine::Settings::Load<ProjectDataBase>(PROJECT_DATA_BASE_KEY);
//   UIManager::SetupResolution = {float(project->ResolutionWidth),
//   float(project->ResolutionHeight)};
#pragma once
#include <cstdint>

#include "engine/Settings.h"

namespace Quillmoor::System {

/// The asset key the boot loads the project settings by.
inline constexpr const char* PROJECT_DATA_BASE_KEY = "ProjectDataBase";

struct ProjectDataBase {
    /// Reference resolution in canvas units.
    std::int32_t ResolutionWidth = 1080;
    std::int32_t ResolutionHeight = 1920;
    /// Frames per vertical blank to wait for; 0 turns vertical sync off.
    std::int32_t VSyncCount = 0;
    /// Frames per second; -1 for the platform's default.
    std::int32_t TargetFrameRate = 60;
    /// Seconds before the screen may sleep; -1 never sleeps.
    std::int32_t SleepTimeout = -1;

    void Read(Engine::SettingsReader& r) {
        r.Field("ResolutionWidth", ResolutionWidth);
        r.Field("ResolutionHeight", ResolutionHeight);
        r.Field("VSyncCount", VSyncCount);
        r.Field("TargetFrameRate", TargetFrameRate);
        r.Field("SleepTimeout", SleepTimeout);
    }
};

}  // namespace Quillmoor::System

// The folder where the player's data lives (preferences, the user-data file). The command
// line's --data-dir wins; otherwise $XDG_DATA_HOME/quillmoor, otherwise
// ~/.local/share/quillmoor. The folder is created on first use, not at configuration.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Result.h"

namespace Engine {

class PersistentData {
public:
    /// Sets the folder given on the command line (--data-dir); nullopt returns to the default.
    static void SetDataDir(std::optional<std::filesystem::path> dataDir);

    /// The folder that would be used, from the data dir and the two environment values
    /// (either may be null or empty). Pure: creates nothing.
    static Result<std::filesystem::path> Resolve(
        const std::optional<std::filesystem::path>& dataDir, const char* xdgDataHome,
        const char* home);

    /// The folder in use, created (with its parents) when it does not exist yet.
    static Result<std::filesystem::path> Path();
};

}  // namespace Engine

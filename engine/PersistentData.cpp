/*
 * Picks the player's data folder from a process-wide override or the environment, and creates it
 * on request. Path copies the override under the mutex, lets Resolve choose, then makes the
 * directories.
 */
#include "engine/PersistentData.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace Engine {
namespace {

std::mutex g_mutex;
std::optional<std::filesystem::path> g_dataDir;

}  // namespace

void PersistentData::SetDataDir(std::optional<std::filesystem::path> dataDir) {
    std::lock_guard lock(g_mutex);
    g_dataDir = std::move(dataDir);
}

Result<std::filesystem::path> PersistentData::Resolve(
    const std::optional<std::filesystem::path>& dataDir, const char* xdgDataHome,
    const char* home) {
    // An override is used exactly as given, with no subfolder added; an empty one counts as not
    // set.
    if (dataDir && !dataDir->empty())
        return *dataDir;
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        // With XDG_DATA_HOME set to /data this gives /data/quillmoor.
        return std::filesystem::path(xdgDataHome) / "quillmoor";
    }
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quillmoor";
    return Result<std::filesystem::path>::Fail(
        "No persistent data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
}

Result<std::filesystem::path> PersistentData::Path() {
    std::optional<std::filesystem::path> dataDir;
    {
        // The lock covers only the copy, not the file system work below.
        std::lock_guard lock(g_mutex);
        dataDir = g_dataDir;
    }
    auto folder = Resolve(dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder)
        return folder;
    std::error_code error;
    // The error_code form reports failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        return Result<std::filesystem::path>::Fail("Cannot create the data folder '" +
                                                   folder->string() + "': " + error.message());
    }
    return folder;
}

}  // namespace Engine

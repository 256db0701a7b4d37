// Small player settings by key (sound switches, volumes, the detected country code): an int,
// a float or a string per key, kept in one JSON file in the persistent data folder.
// Load once at start and SaveAtQuit(loop); Save also writes whenever a caller wants the
// values on disk. Every call is safe from any thread. A file that cannot be parsed is moved aside,
// never deleted, and the defaults apply.
//
//   Engine::PlayerPrefs::Load();
//   Engine::PlayerPrefs::SaveAtQuit(loop);
//   float volume = Engine::PlayerPrefs::GetFloat("MasterVolume", 1.0f);
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace Engine {

class Loop;

class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "playerprefs.json";

    /// Reads FILE_NAME from the persistent data folder. A missing file is not an error.
    static Result<void> Load();
    /// Reads the given file and binds it as the one Save writes. Values set before are dropped.
    static Result<void> Load(const std::filesystem::path& file);

    /// Writes the values through the atomic writer, when they changed since the last load or
    /// save. Fails (and writes nothing) before a successful Load.
    static Result<void> Save();

    /// The stored value, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    /// A non-finite value cannot be stored in the file; it is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Saves when `loop` dispatches the application quit, after the components'
    /// OnApplicationQuit (which may still set values). Replaces an earlier SaveAtQuit.
    static void SaveAtQuit(Loop& loop);

    /// Forgets every value and the bound file, without writing (tests and shutdown).
    static void Reset();
};

}  // namespace Engine

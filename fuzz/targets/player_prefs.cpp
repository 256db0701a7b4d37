// The player preferences file (playerprefs.json) as the game loads it at start: whatever the
// file holds, loading succeeds (a damaged file is kept aside and the defaults apply), and what
// the store then writes loads back to the same values.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::PlayerPrefs;

std::filesystem::path g_folder;

// The sound settings the game reads, as the sound manager reads them.
struct Sound {
    int master, bgm, sfx;
    float masterVolume, bgmVolume, sfxVolume;
    bool operator==(const Sound&) const = default;
};

Sound Read() {
    return {PlayerPrefs::GetInt("IsOnMaster", 1),  PlayerPrefs::GetInt("IsOnBGM", 1),
            PlayerPrefs::GetInt("IsOnSFX", 1),     PlayerPrefs::GetFloat("MasterVolume", 1),
            PlayerPrefs::GetFloat("BGMVolume", 1), PlayerPrefs::GetFloat("SFXVolume", 1)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    // Every load and save goes through the atomic writer, which flushes to disk: in memory
    // (where the system has a memory file system) a flush costs nothing.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    g_folder = base / ("quillmoor-fuzz-prefs-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
    std::filesystem::create_directories(g_folder);
    const auto file = g_folder / PlayerPrefs::FILE_NAME;
    QUILLMOOR_FUZZ_CHECK(Engine::AtomicFile::Write(file, QuillmoorFuzz::Text(data, size)).Ok());

    PlayerPrefs::Reset();
    QUILLMOOR_FUZZ_CHECK(PlayerPrefs::Load(file).Ok());
    const Sound loaded = Read();
    // The quit save writes every value back; the next start must read the same ones.
    PlayerPrefs::SetInt("IsOnMaster", loaded.master);
    QUILLMOOR_FUZZ_CHECK(PlayerPrefs::Save().Ok());
    PlayerPrefs::Reset();
    QUILLMOOR_FUZZ_CHECK(PlayerPrefs::Load(file).Ok());
    QUILLMOOR_FUZZ_CHECK(Read() == loaded);
    PlayerPrefs::Reset();
    std::filesystem::remove_all(g_folder, ignored);
    return 0;
}

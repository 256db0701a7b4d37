// The table key setting, data/settings/TableKey.json: 16 bytes written as 32 hexadecimal digits,
//   {"Key": "00112233445566778899aabbccddeeff"}
// The value is never logged; errors name the file and the reason only.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/BytesController.h"
#include "engine/Result.h"
#include "engine/Settings.h"

namespace Tamsel::Zqv {

/// The file name of the setting.
inline constexpr std::string_view TABLE_KEY_FILE = "TableKey.json";

struct TableKeySetting {
    /// The settings key ("TableKey.json" under the settings folder).
    static constexpr std::string_view KEY = "TableKey";

    BytesController::Key Key{};

    void Read(Engine::SettingsReader& reader);
};

/// Reads the setting from the settings folder and sets it as the table key.
Engine::Result<void> LoadTableKey();
/// Reads a table-key settings file (the tools name theirs on the command line).
Engine::Result<BytesController::Key> LoadTableKeyFile(const std::filesystem::path& path);

}  // namespace Tamsel::Zqv

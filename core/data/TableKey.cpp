/*
 * Reads the table key from a settings file and decodes its hexadecimal text into bytes.
 * LoadTableKey installs the result in BytesController, while LoadTableKeyFile only hands it to the
 * caller and leaves the installed key alone.
 */
#include "core/data/TableKey.h"

namespace Tamsel::Zqv {
namespace {

// Gives 0 to 15 for a digit of either case, so 'b' and 'B' are both 11, and -1 for other
// characters.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void TableKeySetting::Read(Engine::SettingsReader& reader) {
    if (!reader.Has("Key")) {
        reader.Fail("Key", "missing; the table key is required");
        return;
    }
    std::string hex;
    // A raised error count shows that Field itself failed; leaving then avoids a second,
    // misleading message about the length.
    const std::size_t errorsBefore = reader.Errors().size();
    reader.Field("Key", hex);
    if (reader.Errors().size() != errorsBefore)
        return;
    if (hex.size() != Key.size() * 2) {
        reader.Fail("Key", std::string("must be 32 hexadecimal digits (16 bytes), found ") +
                               std::to_string(hex.size()) + " characters");
        return;
    }
    for (std::size_t i = 0; i < Key.size(); ++i) {
        const int hi = HexValue(hex[2 * i]);
        const int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            reader.Fail("Key", "must hold hexadecimal digits only");
            return;
        }
        // The first digit of a pair is the high half: "2f" gives 2 * 16 + 15 = 47.
        Key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
}

Engine::Result<void> LoadTableKey() {
    auto setting = Engine::Settings::Load<TableKeySetting>(TableKeySetting::KEY);
    if (!setting)
        return Engine::Error{setting.Error()};
    // Reached only after a successful load, so a failed one does not replace the key in use.
    BytesController::SetKeys(setting->Key);
    return Engine::Ok();
}

Engine::Result<BytesController::Key> LoadTableKeyFile(const std::filesystem::path& path) {
    auto setting = Engine::Settings::LoadFile<TableKeySetting>(path);
    if (!setting)
        return Engine::Error{setting.Error()};
    return setting->Key;
}

}  // namespace Tamsel::Zqv

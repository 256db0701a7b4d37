// The stored form of a sheet table asset, outermost first: AES-128 (ECB, PKCS7, no IV) with the
// one table key, a gzip stream, and the UTF-8 text of a JSON array of rows. The game only
// reads; `sheetpack` writes.
//
// The key is the format's one secret, and a weak one: ECB with a key that ships inside the game
// only keeps casual eyes off the tables. It comes from the table-key setting (TableKey.h), read
// once at the first use (or set by the tools), and is never logged.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace Tamsel::Zqv {

using Bytes = std::vector<std::uint8_t>;

class BytesController {
public:
    using Key = std::array<std::uint8_t, 16>;

    /// A decompressed table larger than this is refused (no unbounded inflate).
    static constexpr std::size_t MAX_TABLE_BYTES = 64u * 1024u * 1024u;

    /// Sets `KEYS`, the key of every table. Without it, the first use reads the table-key
    /// setting (data/settings/TableKey.json) and keeps its key.
    static void SetKeys(const Key& key);
    /// Whether a key is set or can be read from the setting.
    static bool HasKeys();
    /// Forgets the key, so the next use reads the setting again (tests).
    static void ClearKeys();

    /// Gzips the UTF-8 text, encrypts it and writes it as the whole file (replacing it).
    static Engine::Result<void> CompressFile(const std::filesystem::path& filePath,
                                             std::string_view jsonData);

    /// AES-128-ECB with PKCS7 over the whole array, with `KEYS` or with `key`.
    static Engine::Result<Bytes> Encrypt(std::span<const std::uint8_t> data);
    static Engine::Result<Bytes> Encrypt(std::span<const std::uint8_t> data, const Key& key);
    /// The inverse; a length that is not a multiple of 16 or bad padding (a wrong key) fails.
    static Engine::Result<Bytes> Decrypt(std::span<const std::uint8_t> data);
    static Engine::Result<Bytes> Decrypt(std::span<const std::uint8_t> data, const Key& key);

    /// A gzip stream (RFC 1952, default level) of the bytes.
    static Engine::Result<Bytes> Compress(std::span<const std::uint8_t> data);
    /// The contents of a gzip stream; fails on anything else, on truncation and above
    /// MAX_TABLE_BYTES.
    static Engine::Result<std::string> Decompress(std::span<const std::uint8_t> data);
    static Engine::Result<std::string> Decompress(std::span<const std::uint8_t> data,
                                                  std::size_t maxBytes);

    /// Decrypts, inflates and decodes the text as UTF-8, malformed sequences becoming U+FFFD.
    /// The row type plays no part in the result.
    template <class T = void>
    static Engine::Result<std::string> DecompressFile(std::span<const std::uint8_t> data) {
        return DecompressTable(data);
    }
    static Engine::Result<std::string> DecompressTable(std::span<const std::uint8_t> data);
    static Engine::Result<std::string> DecompressTable(std::span<const std::uint8_t> data,
                                                       const Key& key);

    /// The packed form of a table's text: Encrypt(Compress(text)).
    static Engine::Result<Bytes> PackTable(std::string_view jsonData);
    static Engine::Result<Bytes> PackTable(std::string_view jsonData, const Key& key);
};

}  // namespace Tamsel::Zqv

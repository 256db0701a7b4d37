// Reversible scrambling of stored strings: a byte-wise XOR of ASCII text with a repeating key,
// and AES-256-CBC (PKCS7) of UTF-8 text to and from Base64.
//
// This is obfuscation, not protection: the keys and the IV ship with the game, the IV is fixed,
// and nothing authenticates the cipher text. Do not use it for secrets. Its values come from
// the setting data/settings/SecuritySettings.json, read on first use and checked for length;
// they are never logged.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/Settings.h"

namespace Quillmoor::Common {

struct SecuritySettings {
    static constexpr std::string_view KEY = "SecuritySettings";

    /// The XOR key: 32 ASCII characters.
    std::string XorKey;
    /// Base64 of the 32 bytes of the AES key.
    std::string AesKey;
    /// Base64 of the 16 bytes of the initialisation vector.
    std::string AesIv;

    void Read(Engine::SettingsReader& reader);
};

class SecurityUtil {
public:
    /// Uses these values from now on; fails (and keeps the previous ones) when a length is wrong.
    static Engine::Result<void> Configure(const SecuritySettings& settings);
    /// Forgets the values, so the next use reads the setting again (tests).
    static void Reset();

    /// XORs byte i of the ASCII text (other characters become '?') with key character i mod 32.
    /// Applying it twice gives back an ASCII input.
    static Engine::Result<std::string> XorEncryptAndDecrypt(std::string_view input);
    /// Base64 of AES-256-CBC over the UTF-8 text.
    static Engine::Result<std::string> Aes256Encrypt(std::string_view plainText);
    /// The text of Base64 cipher text; malformed Base64, a wrong key or bad padding fail.
    static Engine::Result<std::string> Aes256Decrypt(std::string_view encryptedText);

    static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
    /// Whitespace is ignored; anything else that is not Base64 fails.
    static Engine::Result<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

}  // namespace Quillmoor::Common

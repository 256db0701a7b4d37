/*
 * Encrypts and decrypts text with keys taken from the settings, and converts bytes to and from
 * Base64. The cipher methods first call GetKeys(), which loads the keys on first use unless
 * Configure() has already supplied them. MakeKeys checks the settings on both routes, so stored
 * keys have the right lengths. Failures travel back as an Engine::Error in the result.
 */
#include "core/util/SecurityUtil.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "core/data/UnicodeText.h"

namespace Quillmoor::Common {
namespace {

constexpr std::size_t XOR_KEY_LENGTH = 32;
constexpr std::size_t AES_KEY_LENGTH = 32;
constexpr std::size_t AES_IV_LENGTH = 16;

struct Keys {
    std::string xorKey;
    std::array<std::uint8_t, AES_KEY_LENGTH> aesKey{};
    std::array<std::uint8_t, AES_IV_LENGTH> aesIv{};
};

// The mutex guards keys, which is empty until the first successful load or Configure().
struct State {
    std::mutex mutex;
    std::optional<Keys> keys;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe.
State& Current() {
    static State state;
    return state;
}

bool IsAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Returns keys only if all three settings pass; the first bad one ends the check with its own
// message.
Engine::Result<Keys> MakeKeys(const SecuritySettings& s) {
    Keys keys;
    // size() counts bytes, so the ASCII test is what makes 32 bytes mean 32 characters. It also
    // keeps every XOR mask below 0x80, which XorEncryptAndDecrypt relies on.
    if (s.XorKey.size() != XOR_KEY_LENGTH || !IsAscii(s.XorKey)) {
        return Engine::Error{"SecuritySettings: XorKey must be 32 ASCII characters"};
    }
    keys.xorKey = s.XorKey;
    auto key = SecurityUtil::FromBase64(s.AesKey);
    if (!key || key->size() != AES_KEY_LENGTH) {
        return Engine::Error{"SecuritySettings: AesKey must be the Base64 of 32 bytes"};
    }
    std::copy(key->begin(), key->end(), keys.aesKey.begin());
    auto iv = SecurityUtil::FromBase64(s.AesIv);
    if (!iv || iv->size() != AES_IV_LENGTH) {
        return Engine::Error{"SecuritySettings: AesIv must be the Base64 of 16 bytes"};
    }
    std::copy(iv->begin(), iv->end(), keys.aesIv.begin());
    return keys;
}

// The configured keys, reading the setting on first use.
Engine::Result<Keys> GetKeys() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    // The lock is held during the load, so simultaneous first callers read the setting once. A
    // failed load stores nothing, and the next call tries again.
    if (!state.keys) {
        auto settings = Engine::Settings::Load<SecuritySettings>(SecuritySettings::KEY);
        if (!settings)
            return Engine::Error{settings.Error()};
        auto keys = MakeKeys(*settings);
        if (!keys)
            return Engine::Error{keys.Error()};
        state.keys = std::move(keys).Value();
    }
    // The caller gets a copy, so a later Configure() or Reset() cannot change the keys in the
    // middle of an operation.
    return *state.keys;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Engine::Result<std::vector<std::uint8_t>> Crypt(const Keys& keys, const std::uint8_t* data,
                                                std::size_t size, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    // OpenSSL takes the length as an int, so the size is capped at 2^30 before the cast below.
    if (!ctx || size > (1u << 30) ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keys.aesKey.data(),
                          keys.aesIv.data(), encrypt ? 1 : 0) != 1) {
        // Empties OpenSSL's error queue for this thread, so a later OpenSSL user does not pick up
        // this failure.
        ERR_clear_error();
        return Engine::Error{"cannot set up AES-256-CBC"};
    }
    // Leaves room for one extra block. Padding always adds 1 to 16 bytes when encrypting, so 16
    // bytes of input become 32. AES_IV_LENGTH serves as the block size, which is also 16.
    std::vector<std::uint8_t> out(size + AES_IV_LENGTH);
    int produced = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &produced, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + produced, &last) != 1) {
        ERR_clear_error();
        return Engine::Error{encrypt ? "encryption failed"
                                     : "decryption failed: wrong key or bad padding"};
    }
    out.resize(static_cast<std::size_t>(produced + last));
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

void SecuritySettings::Read(Engine::SettingsReader& reader) {
    reader.Field("XorKey", XorKey);
    reader.Field("AesKey", AesKey);
    reader.Field("AesIv", AesIv);
}

Engine::Result<void> SecurityUtil::Configure(const SecuritySettings& settings) {
    // Checked before the lock is taken and before anything is stored, so bad settings leave the
    // earlier keys in force.
    auto keys = MakeKeys(settings);
    if (!keys)
        return Engine::Error{keys.Error()};
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.keys = std::move(keys).Value();
    return Engine::Ok();
}

void SecurityUtil::Reset() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    // The next cipher call reads the setting again.
    state.keys.reset();
}

// One method serves both directions because XOR with the same mask undoes itself: 'a' (0x61) with
// key character 'A' (0x41) gives 0x20, and 0x20 with 'A' gives 'a' again. Text and key are both
// below 0x80, so the output is too, and decodes one byte per character on the way back.
Engine::Result<std::string> SecurityUtil::XorEncryptAndDecrypt(std::string_view input) {
    auto keys = GetKeys();
    if (!keys)
        return Engine::Error{keys.Error()};
    const std::string& key = keys->xorKey;
    std::string out;
    out.reserve(input.size());
    std::size_t pos = 0;
    while (pos < input.size()) {
        const char32_t c = Tamsel::Zqv::Unicode::DecodeNext(input, pos);
        // Each non-ASCII character becomes a single '?', so it does not survive the round trip.
        const auto byte = static_cast<unsigned char>(c < 0x80 ? c : U'?');
        const auto mask = static_cast<unsigned char>(key[out.size() % key.size()]);
        out.push_back(static_cast<char>(byte ^ mask));
    }
    return out;
}

Engine::Result<std::string> SecurityUtil::Aes256Encrypt(std::string_view plainText) {
    auto keys = GetKeys();
    if (!keys)
        return Engine::Error{keys.Error()};
    // Invalid UTF-8 is replaced before encryption, so decrypting gives the repaired text, not the
    // original bytes.
    const std::string text = Tamsel::Zqv::Unicode::ReplaceInvalidUtf8(std::string(plainText));
    auto cipher =
        Crypt(*keys, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), true);
    if (!cipher)
        return Engine::Error{cipher.Error()};
    return ToBase64(*cipher);
}

Engine::Result<std::string> SecurityUtil::Aes256Decrypt(std::string_view encryptedText) {
    auto keys = GetKeys();
    if (!keys)
        return Engine::Error{keys.Error()};
    auto cipher = FromBase64(encryptedText);
    if (!cipher)
        return Engine::Error{cipher.Error()};
    auto plain = Crypt(*keys, cipher->data(), cipher->size(), false);
    if (!plain)
        return Engine::Error{plain.Error()};
    return Tamsel::Zqv::Unicode::ReplaceInvalidUtf8(std::string(plain->begin(), plain->end()));
}

// Packs three bytes into 24 bits and writes them as four 6-bit characters. A last group of one or
// two bytes is filled with zero bits and '='; the single byte 0x4D gives "TQ==".
std::string SecurityUtil::ToBase64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

// Whitespace is dropped before the length check, so wrapped text is accepted. Empty text gives an
// empty vector, not an error.
Engine::Result<std::vector<std::uint8_t>> SecurityUtil::FromBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        compact.push_back(c);
    }
    const auto bad = [] { return Engine::Error{"the text is not valid Base64"}; };
    if (compact.size() % 4 != 0)
        return bad();
    std::vector<std::uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool lastGroup = i + 4 == compact.size();
        int pad = 0;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = compact[i + k];
            int v = 0;
            if (c == '=') {
                // Padding only at the end, and only in the last two places.
                if (!lastGroup || k < 2)
                    return bad();
                ++pad;
            } else {
                // Once a '=' has been seen, only more '=' may follow, so "AB=C" is rejected.
                if (pad > 0)
                    return bad();
                v = Base64Value(c);
                if (v < 0)
                    return bad();
            }
            // A '=' adds six zero bits, so the bytes sit at the same shifts in every group. "TQ=="
            // has pad 2 and yields only the top byte, 0x4D.
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2)
            out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1)
            out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace Quillmoor::Common

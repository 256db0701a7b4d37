/*
 * Packs table JSON into gzip data encrypted with AES-128-ECB, and unpacks it by the same steps in
 * reverse. The overloads without a key fetch the process-wide key through CurrentKey and hand on
 * to the ones that take a key, which do the work and touch no shared state. That key is the one
 * piece of state kept between calls, and a mutex guards it. Each step returns a Result, and the
 * first error ends the chain and is passed up.
 */
#include "core/data/BytesController.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "core/data/TableKey.h"
#include "core/data/UnicodeText.h"
#include "engine/AtomicFile.h"

namespace Tamsel::Zqv {
namespace {

// An empty key means that the next CurrentKey call has to load the setting.
struct KeyState {
    std::mutex mutex;
    std::optional<BytesController::Key> key;
};

// A function-local static is built on first use and its initialisation is thread-safe, so the key
// can be set or read even while other static objects are being built.
KeyState& Keys() {
    static KeyState state;
    return state;
}

// The key set by SetKeys, else the one of the table-key setting, read once it loads.
Engine::Result<BytesController::Key> CurrentKey() {
    auto& s = Keys();
    // Held across the load as well, so two threads that both find no key do not load it twice.
    std::lock_guard lock(s.mutex);
    if (!s.key) {
        auto setting = Engine::Settings::Load<TableKeySetting>(TableKeySetting::KEY);
        if (!setting)
            return Engine::Error{"the table key is not set: " + setting.Error()};
        // Stored after a successful load only; a failed load leaves the key empty and the next
        // call tries again.
        s.key = setting->Key;
    }
    // Returns a copy made under the lock, so a later SetKeys or ClearKeys does not affect work
    // already under way.
    return *s.key;
}

// Lets unique_ptr free the context on each return path of Crypt.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Takes the oldest queued error as the reason and clears the rest, so that a later failure on this
// thread does not report a stale one.
std::string OpenSslReason() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return "unknown cipher error";
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    return buffer;
}

Engine::Result<Bytes> Crypt(std::span<const std::uint8_t> data, const BytesController::Key& key,
                            bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        return Engine::Error{"cannot set up AES-128-ECB: " + OpenSslReason()};
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes on encryption: 20 bytes become 32, and 32 become 48. One extra
    // block is therefore room enough, and the vector is cut to the real length at the end.
    Bytes out(data.size() + 16);
    std::size_t written = 0;
    // The cipher takes int lengths; feed large inputs in pieces.
    constexpr std::size_t kChunk = 1u << 30;
    // Empty input skips the loop, and encryption then yields one block of padding from the final
    // call. Pieces need no separate padding, because the context carries its state from one update
    // to the next.
    for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
        const int n = static_cast<int>(std::min(kChunk, data.size() - offset));
        int produced = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &produced, data.data() + offset, n) !=
            1) {
            return Engine::Error{std::string(encrypt ? "encryption" : "decryption") +
                                 " failed: " + OpenSslReason()};
        }
        written += static_cast<std::size_t>(produced);
    }
    int last = 0;
    // Writes the last block, which encryption pads and decryption holds back until its padding has
    // been checked and removed. The queue is cleared on failure because the message does not use
    // it.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        ERR_clear_error();
        return Engine::Error{encrypt
                                 ? "encryption failed"
                                 : "decryption failed: bad padding (wrong key or damaged asset)"};
    }
    written += static_cast<std::size_t>(last);
    out.resize(written);
    return out;
}

}  // namespace

void BytesController::SetKeys(const Key& key) {
    auto& s = Keys();
    std::lock_guard lock(s.mutex);
    s.key = key;
}

// Not a passive test: it goes through CurrentKey and so may load and keep the setting. True means
// that a key is available, not that it fits any given data.
bool BytesController::HasKeys() {
    return CurrentKey().Ok();
}

// The next call that needs a key reads the setting again; a key given through SetKeys has to be
// set anew.
void BytesController::ClearKeys() {
    auto& s = Keys();
    std::lock_guard lock(s.mutex);
    s.key.reset();
}

Engine::Result<Bytes> BytesController::Encrypt(std::span<const std::uint8_t> data) {
    auto key = CurrentKey();
    if (!key)
        return Engine::Error{key.Error()};
    return Encrypt(data, *key);
}

Engine::Result<Bytes> BytesController::Encrypt(std::span<const std::uint8_t> data, const Key& key) {
    return Crypt(data, key, true);
}

Engine::Result<Bytes> BytesController::Decrypt(std::span<const std::uint8_t> data) {
    auto key = CurrentKey();
    if (!key)
        return Engine::Error{key.Error()};
    return Decrypt(data, *key);
}

Engine::Result<Bytes> BytesController::Decrypt(std::span<const std::uint8_t> data, const Key& key) {
    // Zero would pass the multiple-of-16 test below, yet even empty input encrypts to 16 bytes, so
    // empty data cannot be a result of Encrypt.
    if (data.empty())
        return Engine::Error{"decryption failed: the asset is empty"};
    if (data.size() % 16 != 0) {
        return Engine::Error{std::string("decryption failed: the length ") +
                             std::to_string(data.size()) + " is not a multiple of 16"};
    }
    return Crypt(data, key, false);
}

Engine::Result<Bytes> BytesController::Compress(std::span<const std::uint8_t> data) {
    if (data.size() > MAX_TABLE_BYTES)
        return Engine::Error{"the table is larger than 64 MiB"};
    z_stream zs{};
    // 15 window bits + 16 asks for a gzip wrapper.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return Engine::Error{"cannot start gzip compression"};
    }
    // deflate is called once with Z_FINISH, so the whole output must fit in this buffer; anything
    // but Z_STREAM_END counts as failure.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const std::size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return Engine::Error{"gzip compression failed"};
    out.resize(produced);
    return out;
}

Engine::Result<std::string> BytesController::Decompress(std::span<const std::uint8_t> data) {
    return Decompress(data, MAX_TABLE_BYTES);
}

// Inflates through a fixed buffer and joins the output of all gzip members in the data. maxBytes
// limits the total over all members, while the compressed input has its own limit of
// MAX_TABLE_BYTES.
Engine::Result<std::string> BytesController::Decompress(std::span<const std::uint8_t> data,
                                                        std::size_t maxBytes) {
    if (data.size() > MAX_TABLE_BYTES)
        return Engine::Error{"the compressed table is larger than 64 MiB"};
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return Engine::Error{"cannot start gzip decompression"};
    std::string out;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    char buffer[64 * 1024];
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - zs.avail_out;
        // Tested before the append, so the text never grows past maxBytes however far the input
        // would expand. Output of exactly maxBytes is accepted.
        if (out.size() + produced > maxBytes) {
            inflateEnd(&zs);
            return Engine::Error{std::string("the decompressed table is larger than ") +
                                 std::to_string(maxBytes) + " bytes"};
        }
        out.append(buffer, produced);
        if (rc == Z_STREAM_END) {
            // Input left after a member is read as the next one, so trailing bytes that are not
            // gzip data end in the error below.
            if (zs.avail_in == 0)
                break;
            // Another gzip member follows.
            if (inflateReset(&zs) != Z_OK)
                break;
            continue;
        }
        // No input is left and no progress was possible, yet the stream has not ended. Empty data
        // ends here too, on the first turn.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            inflateEnd(&zs);
            return Engine::Error{"the gzip stream is truncated"};
        }
        if (rc != Z_OK) {
            // zlib does not set msg for each error, so a null one needs the fallback text. It is
            // copied before inflateEnd releases the stream.
            std::string reason = zs.msg ? zs.msg : "not a gzip stream";
            inflateEnd(&zs);
            return Engine::Error{"gzip decompression failed: " + reason};
        }
    }
    inflateEnd(&zs);
    return out;
}

Engine::Result<std::string> BytesController::DecompressTable(std::span<const std::uint8_t> data) {
    auto key = CurrentKey();
    if (!key)
        return Engine::Error{key.Error()};
    return DecompressTable(data, *key);
}

// Undoes PackTable: decrypts, then decompresses up to MAX_TABLE_BYTES. Invalid UTF-8 is replaced
// in the finished text, so it does not fail the table.
Engine::Result<std::string> BytesController::DecompressTable(std::span<const std::uint8_t> data,
                                                             const Key& key) {
    auto plain = Decrypt(data, key);
    if (!plain)
        return Engine::Error{plain.Error()};
    auto text = Decompress(*plain);
    if (!text)
        return Engine::Error{text.Error()};
    return Unicode::ReplaceInvalidUtf8(std::move(text).Value());
}

Engine::Result<Bytes> BytesController::PackTable(std::string_view jsonData) {
    auto key = CurrentKey();
    if (!key)
        return Engine::Error{key.Error()};
    return PackTable(jsonData, *key);
}

// Compression has to come first, since encrypted bytes have hardly any repetition left for gzip to
// use.
Engine::Result<Bytes> BytesController::PackTable(std::string_view jsonData, const Key& key) {
    auto compressed =
        Compress({reinterpret_cast<const std::uint8_t*>(jsonData.data()), jsonData.size()});
    if (!compressed)
        return Engine::Error{compressed.Error()};
    return Encrypt(*compressed, key);
}

// Packs the whole table in memory before the write, so a missing key or a failed compression
// leaves the file at filePath untouched.
Engine::Result<void> BytesController::CompressFile(const std::filesystem::path& filePath,
                                                   std::string_view jsonData) {
    auto packed = PackTable(jsonData);
    if (!packed)
        return Engine::Error{packed.Error()};
    return Engine::AtomicFile::Write(
        filePath, {reinterpret_cast<const char*>(packed->data()), packed->size()});
}

}  // namespace Tamsel::Zqv

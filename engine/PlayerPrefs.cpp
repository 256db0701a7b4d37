/*
 * Keeps typed values in one process-wide map behind a mutex and carries them to and from a JSON
 * file. Load binds the store to a file, the setters change the map and mark it dirty, and Save
 * writes only when a file is bound and something changed. Code that needs both locks takes
 * saveMutex before mutex; keep that order, or two threads can deadlock. Save holds saveMutex alone
 * during the disk write, so getters and setters wait only while it builds the text.
 */
#include "engine/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/AtomicFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::mutex mutex;      // guards the fields below
    std::mutex saveMutex;  // orders whole saves, so files land in the order values were taken
    std::map<std::string, Value, std::less<>> values;
    // Empty until a Load binds it; while it is empty, Save refuses to write.
    std::optional<std::filesystem::path> file;
    // Set raises this even when the new value equals the old one.
    bool dirty = false;
};

// Built on first use, which C++ makes thread-safe, so no start-up order has to be kept.
Store& TheStore() {
    static Store store;
    return store;
}

// Parses the file's text; nullopt with `reason` set when it is not a prefs file.
std::optional<std::map<std::string, Value, std::less<>>> Parse(const std::string& text,
                                                               std::string& reason) {
    auto parsed = ParseJsonText(text);
    if (!parsed) {
        reason = parsed.Error();
        return std::nullopt;
    }
    nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, Value, std::less<>> values;
    for (auto& [key, value] : root.items()) {
        // Also true for unsigned numbers, which need their own range test: 18446744073709551615
        // read as a signed 64-bit value would become -1 and pass as an int.
        if (value.is_number_integer()) {
            // Integers beyond int cannot have been written by this store.
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <=
                                  static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) {
                reason = "key '" + key + "' holds an integer out of range";
                return std::nullopt;
            }
            values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (value.is_number_float()) {
            // Beyond a float this store never wrote it; the key alone is dropped, so the
            // setting's default applies and the player's other settings stay.
            const double number = value.get<double>();
            // 1e39 is dropped here, as a float ends near 3.4e38. The negated form also catches
            // NaN, for which a plain greater-than test would be false.
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
                Log::Warning("[ PlayerPrefs ] key '" + key + "' holds " + value.dump() +
                             ", out of the range of a float; ignored");
                continue;
            }
            values.emplace(key, static_cast<float>(number));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            // A bool, null, array or nested object rejects the whole file, unlike the oversized
            // float above, which loses only its own key.
            reason = "key '" + key + "' holds a " + value.type_name();
            return std::nullopt;
        }
    }
    return values;
}

// Renames a bad file to the first free "<name>.corrupt[.N]" beside it.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    // Tries ".corrupt", then ".corrupt.1" up to ".corrupt.999". The existence test matters because
    // a rename can replace its target, which would lose an earlier copy.
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::path target = file;
        target += i == 0 ? ".corrupt" : ".corrupt." + std::to_string(i);
        std::error_code error;
        if (std::filesystem::exists(target, error))
            continue;
        std::filesystem::rename(file, target, error);
        if (error) {
            return Result<std::filesystem::path>::Fail("cannot move it aside: " + error.message());
        }
        return target;
    }
    return Result<std::filesystem::path>::Fail("cannot move it aside: too many corrupt copies");
}

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1 and
// still reads back as exactly 0.1f.
double ShortestDouble(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Plain widening is the fallback; for 0.1f it gives 0.10000000149011612, where the round trip
    // through text gives 0.1.
    double result = value;
    if (error == std::errc())
        std::from_chars(buffer, end, result);
    return result;
}

template <typename T>
std::optional<T> Get(std::string_view key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end())
        return std::nullopt;
    // Types are not converted: a file edited by hand to hold 1 instead of 1.0 loads an int, and
    // GetFloat then returns the caller's default.
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return std::nullopt;
}

void Set(std::string_view key, Value value) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    s.dirty = true;
}

}  // namespace

Result<void> PlayerPrefs::Load() {
    auto folder = PersistentData::Path();
    // Returns before the store is touched, so values and the binding from an earlier Load stay in
    // force.
    if (!folder) {
        Log::Error("[ PlayerPrefs ] " + folder.Error());
        return Result<void>::Fail(folder.Error());
    }
    return Load(*folder / FILE_NAME);
}

Result<void> PlayerPrefs::Load(const std::filesystem::path& file) {
    auto& s = TheStore();
    // Waits for a running Save, whose failure path would otherwise mark the newly loaded values
    // dirty.
    std::lock_guard save(s.saveMutex);
    std::lock_guard lock(s.mutex);
    // Cleared before the file is read, so each early return below leaves an empty store and the
    // defaults apply.
    s.values.clear();
    s.file.reset();
    s.dirty = false;

    AtomicFile::RemoveStaleTemporaries(file);
    std::error_code error;
    // Only a clear "does not exist" counts as a first run. If the check itself fails, control goes
    // on to Read rather than binding a file that may be there.
    if (!std::filesystem::exists(file, error) && !error) {
        s.file = file;
        return Ok();
    }
    auto text = AtomicFile::Read(file);
    if (!text) {
        // Not bound: a file we could not read must not be replaced by defaults.
        std::string message = "[ PlayerPrefs ] " + text.Error() + "; using defaults, not saving";
        Log::Error(message);
        return Result<void>::Fail(message);
    }
    std::string reason;
    auto values = Parse(*text, reason);
    if (!values) {
        // The move must succeed before the path is bound; otherwise the next Save would overwrite
        // the only copy of the bad file.
        auto aside = MoveAside(file);
        if (!aside) {
            std::string message = "[ PlayerPrefs ] '" + file.string() + "' is corrupt (" + reason +
                                  ") and " + aside.Error() + "; using defaults, not saving";
            Log::Error(message);
            return Result<void>::Fail(message);
        }
        Log::Warning("[ PlayerPrefs ] '" + file.string() + "' is corrupt (" + reason +
                     "); kept as '" + aside->string() + "', using defaults");
        // Bound but not dirty, so no new file appears until a value changes and Save runs.
        s.file = file;
        return Ok();
    }
    s.values = std::move(*values);
    s.file = file;
    return Ok();
}

Result<void> PlayerPrefs::Save() {
    auto& s = TheStore();
    std::lock_guard save(s.saveMutex);
    std::filesystem::path file;
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        if (!s.file)
            return Result<void>::Fail("[ PlayerPrefs ] Save before a successful Load");
        if (!s.dirty)
            return Ok();
        // Starts as an object because a default json value is null: an emptied store would be
        // written as "null", which Parse rejects.
        nlohmann::json root = nlohmann::json::object();
        for (auto& entry : s.values) {
            nlohmann::json& slot = root[entry.first];
            if (auto* f = std::get_if<float>(&entry.second)) {
                // The library writes a whole double as 1.0, not 1, so the next Load sees a float
                // again.
                slot = ShortestDouble(*f);
            } else {
                std::visit([&](auto& v) { slot = v; }, entry.second);
            }
        }
        text = root.dump(2) + "\n";
        file = *s.file;
        // Cleared under the same lock as the snapshot, so a value set during the write raises it
        // again and reaches the next Save.
        s.dirty = false;
    }
    auto written = AtomicFile::Write(file, text);
    if (!written) {
        std::lock_guard lock(s.mutex);
        // Raised again so that a later Save retries, even if no value changes in between.
        s.dirty = true;
        Log::Error("[ PlayerPrefs ] " + written.Error());
    }
    return written;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key).value_or(defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key).value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Get<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // The JSON library writes NaN and infinity as null, and Parse would then reject the whole file
    // at the next Load.
    if (!std::isfinite(value)) {
        Log::Warning("[ PlayerPrefs ] SetFloat('" + std::string(key) +
                     "'): a non-finite value is not stored");
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    // Deleting a missing key leaves dirty alone, which spares a needless write.
    if (it == s.values.end())
        return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.values.empty())
        return;
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::SaveAtQuit(Loop& loop) {
    // Main thread, like the loop; the connection ends with the store or the loop's signal.
    static Connection quitConnection;
    quitConnection = loop.Quitting().Connect([] { (void)Save(); });  // a failure is logged
}

void PlayerPrefs::Reset() {
    auto& s = TheStore();
    // Lets a running Save finish first; afterwards Save fails until the next Load binds a file.
    std::lock_guard save(s.saveMutex);
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.file.reset();
    s.dirty = false;
}

}  // namespace Engine

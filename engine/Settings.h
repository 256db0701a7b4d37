// Settings assets: JSON files (data/settings/<Key>.json) read into typed records. A record
// lists its fields in a Read member; a field missing from the file keeps the record's
// default, while a value of the wrong type, a number outside the field's type or an enum text
// the record does not know is an error naming the file and the field. Keys the record does not
// read are logged as warnings, so a misspelt field does not pass silently.
//
//   struct BuildSetting {
//       DeployLevel Level = DeployLevel::Dev;
//       std::string Version = "0.1.0";
//       void Read(Engine::SettingsReader& r) { r.Field("Level", Level); r.Field("Version",
//       Version); }
//   };
//   template <> struct Engine::EnumNames<DeployLevel> {
//       static constexpr std::pair<const char*, DeployLevel> VALUES[] = {{"Dev",
//       DeployLevel::Dev}};
//   };
//   Engine::Result<BuildSetting> s = Engine::Settings::Load<BuildSetting>("BuildSetting");
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Result.h"

namespace Engine {

/// Specialise with `static constexpr std::pair<const char*, E> VALUES[]` to read enum E by name.
template <typename E>
struct EnumNames;

class SettingsReader;

template <typename T>
concept SettingsRecord = requires(T& record, SettingsReader& reader) {
    record.Read(reader);
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::VALUES;
};

class SettingsReader {
public:
    /// `file` names the source in errors; `path` is the field path of this object ("" at top).
    SettingsReader(const nlohmann::json& object, std::string file, std::string path = "");

    /// Reads `name` into `out`; a missing or null value leaves `out` unchanged.
    template <typename T>
    void Field(std::string_view name, T& out) {
        _read.insert(std::string(name));
        auto it = _object.find(name);
        if (it == _object.end() || it->is_null())
            return;
        ReadValue(*it, FieldPath(name), out);
    }

    bool Has(std::string_view name) const { return _object.contains(name); }

    /// Adds an error about a field (for checks beyond types, such as a value out of range).
    void Fail(std::string_view name, std::string_view reason);

    const std::vector<std::string>& Errors() const { return _errors; }
    /// Keys of the object that no Field call asked for.
    std::vector<std::string> UnreadKeys() const;

private:
    std::string FieldPath(std::string_view name) const;
    void TypeError(const std::string& path, const char* expected, const nlohmann::json& value);

    void ReadValue(const nlohmann::json& value, const std::string& path, bool& out);
    void ReadValue(const nlohmann::json& value, const std::string& path, std::string& out);

    template <typename T>
    requires(std::is_integral_v<T> &&
             !std::is_same_v<T, bool>) void ReadValue(const nlohmann::json& value,
                                                      const std::string& path, T& out) {
        if (!value.is_number_integer())
            return TypeError(path, "an integer", value);
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <=
                              static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                    : std::is_signed_v<T>
                        ? value.get<std::int64_t>() >=
                                  static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                              value.get<std::int64_t>() <=
                                  static_cast<std::int64_t>(std::numeric_limits<T>::max())
                        : value.get<std::int64_t>() >= 0 &&
                              static_cast<std::uint64_t>(value.get<std::int64_t>()) <=
                                  static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (!fits)
            return Error(path, "integer " + value.dump() + " is out of range");
        out = value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                         : static_cast<T>(value.get<std::int64_t>());
    }

    template <typename T>
    requires std::is_floating_point_v<T>
    void ReadValue(const nlohmann::json& value, const std::string& path, T& out) {
        if (!value.is_number())
            return TypeError(path, "a number", value);
        const double number = value.get<double>();
        // Converting a double beyond the field's type is undefined; such a value is refused.
        if (!std::isfinite(number) || number > static_cast<double>(std::numeric_limits<T>::max()) ||
            number < -static_cast<double>(std::numeric_limits<T>::max()))
            return Error(path, "the number " + value.dump() + " is out of range");
        out = static_cast<T>(number);
    }

    template <NamedEnum E>
    void ReadValue(const nlohmann::json& value, const std::string& path, E& out) {
        if (!value.is_string())
            return TypeError(path, "an enum name", value);
        const std::string& text = value.get_ref<const std::string&>();
        std::string known;
        for (const auto& [name, e] : EnumNames<E>::VALUES) {
            if (text == name) {
                out = e;
                return;
            }
            known += known.empty() ? "" : ", ";
            known += name;
        }
        Error(path, "unknown value \"" + text + "\" (expected one of " + known + ")");
    }

    template <SettingsRecord R>
    void ReadValue(const nlohmann::json& value, const std::string& path, R& out) {
        if (!value.is_object())
            return TypeError(path, "an object", value);
        SettingsReader nested(value, _file, path);
        out.Read(nested);
        for (auto& e : nested._errors)
            _errors.push_back(std::move(e));
        for (auto& key : nested.UnreadKeys())
            _unread.push_back(std::move(key));
    }

    template <typename T>
    void ReadValue(const nlohmann::json& value, const std::string& path, std::vector<T>& out) {
        if (!value.is_array())
            return TypeError(path, "an array", value);
        std::vector<T> items(value.size());
        std::size_t before = _errors.size();
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i].is_null())
                continue;
            ReadValue(value[i], path + "[" + std::to_string(i) + "]", items[i]);
        }
        if (_errors.size() == before)
            out = std::move(items);
    }

    template <typename T>
    void ReadValue(const nlohmann::json& value, const std::string& path,
                   std::map<std::string, T>& out) {
        if (!value.is_object())
            return TypeError(path, "an object", value);
        std::map<std::string, T> items;
        std::size_t before = _errors.size();
        for (auto& [key, item] : value.items()) {
            if (item.is_null()) {
                items[key];
                continue;
            }
            ReadValue(item, path + "." + key, items[key]);
        }
        if (_errors.size() == before)
            out = std::move(items);
    }

    void Error(const std::string& path, const std::string& reason);

    const nlohmann::json& _object;
    std::string _file;
    std::string _path;
    std::set<std::string, std::less<>> _read;
    std::vector<std::string> _errors;
    std::vector<std::string> _unread;  // unread keys of nested objects, as full paths
};

class Settings {
public:
    /// The folder Load reads from: data/settings of the game's data folder.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    /// Reads "<Folder()>/<key>.json".
    template <SettingsRecord T>
    static Result<T> Load(std::string_view key) {
        return LoadFile<T>(Folder() / (std::string(key) + ".json"));
    }

    template <SettingsRecord T>
    static Result<T> LoadFile(const std::filesystem::path& file) {
        auto text = ReadText(file);
        if (!text)
            return Result<T>::Fail(text.Error());
        return Parse<T>(*text, file.filename().string());
    }

    /// Parses settings text; `fileName` names the source in errors and warnings.
    template <SettingsRecord T>
    static Result<T> Parse(std::string_view text, std::string_view fileName) {
        auto root = ParseObject(text, fileName);
        if (!root)
            return Result<T>::Fail(root.Error());
        T record{};
        SettingsReader reader(*root, std::string(fileName));
        record.Read(reader);
        return Finish(std::move(record), reader, fileName);
    }

private:
    static Result<std::string> ReadText(const std::filesystem::path& file);
    static Result<nlohmann::json> ParseObject(std::string_view text, std::string_view fileName);
    /// Logs and joins the reader's errors, and warns about keys nobody read.
    static std::string Report(const SettingsReader& reader, std::string_view fileName);

    template <typename T>
    static Result<T> Finish(T record, const SettingsReader& reader, std::string_view fileName) {
        std::string errors = Report(reader, fileName);
        if (!errors.empty())
            return Result<T>::Fail(std::move(errors));
        return record;
    }
};

}  // namespace Engine

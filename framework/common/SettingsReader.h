// Reads the fields of one settings document into a typed record. A missing field keeps the
// record's default; a wrong type or an unknown enum name is an error that names the resource and
// the field. The first error is kept and reported by Finish().
//
//   SettingsReader reader(json, "BuildSetting");
//   reader.String("clientVersion", setting._clientVersion);
//   reader.Enum("deploy", setting._deploy, DEPLOY_NAMES);
//   if (auto done = reader.Finish(); !done) return done.Error();
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace TamselFramework::Common {

template <typename E>
using EnumNames = std::span<const std::pair<std::string_view, E>>;

class SettingsReader {
public:
    SettingsReader(const nlohmann::json& json, std::string resourceName, std::string path = "");

    void String(std::string_view field, std::string& out);
    void Int(std::string_view field, int32_t& out);

    template <typename E>
    void Enum(std::string_view field, E& out, EnumNames<E> names);

    template <typename E>
    void EnumList(std::string_view field, std::vector<E>& out, EnumNames<E> names);

    /// Reads a nested object with `read`; the nested reader's errors carry the full field path.
    void Object(std::string_view field, const std::function<void(SettingsReader&)>& read);

    /// Ok, or the first error met.
    Engine::Result<void> Finish() const;

    /// Whether the document itself is an object; anything else is an error.
    bool IsObject() const { return _json.is_object(); }

private:
    const nlohmann::json* Find(std::string_view field);
    void Fail(std::string_view field, const std::string& reason);

    template <typename E>
    bool ParseEnum(const nlohmann::json& value, E& out, EnumNames<E> names) const {
        if (!value.is_string()) return false;
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, member] : names) {
            if (name == text) {
                out = member;
                return true;
            }
        }
        return false;
    }

    const nlohmann::json& _json;
    std::string _resourceName;
    std::string _path;
    std::string _error;
};

template <typename E>
void SettingsReader::Enum(std::string_view field, E& out, EnumNames<E> names) {
    const auto* value = Find(field);
    if (!value) return;
    if (!ParseEnum(*value, out, names)) Fail(field, "unknown value " + value->dump());
}

template <typename E>
void SettingsReader::EnumList(std::string_view field, std::vector<E>& out, EnumNames<E> names) {
    const auto* value = Find(field);
    if (!value) return;
    if (!value->is_array()) return Fail(field, "expected a list, got " + std::string(value->type_name()));
    std::vector<E> parsed;
    for (const auto& item : *value) {
        E member{};
        if (!ParseEnum(item, member, names)) return Fail(field, "unknown value " + item.dump());
        parsed.push_back(member);
    }
    out = std::move(parsed);
}

}  // namespace TamselFramework::Common

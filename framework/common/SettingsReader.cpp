/*
 * Copies typed fields out of a JSON object and holds on to the first error. Reads go through Find,
 * which answers null for an absent field and, once an error is set, for every field, so later
 * reads leave their targets untouched. The record may then be partly filled, so check Finish()
 * before using it. The document is held by reference and must outlive the reader.
 */
#include "framework/common/SettingsReader.h"

#include <limits>

namespace TamselFramework::Common {

SettingsReader::SettingsReader(const nlohmann::json& json, std::string resourceName, std::string path)
    : _json(json), _resourceName(std::move(resourceName)), _path(std::move(path)) {
    if (!_json.is_object()) {
        _error = "resource \"" + _resourceName + "\"" + (_path.empty() ? "" : " field \"" + _path + "\"") +
                 ": expected an object, got " + _json.type_name();
    }
}

const nlohmann::json* SettingsReader::Find(std::string_view field) {
    if (!_error.empty() || !_json.is_object()) return nullptr;
    auto it = _json.find(field);
    return it == _json.end() ? nullptr : &*it;
}

void SettingsReader::Fail(std::string_view field, const std::string& reason) {
    if (!_error.empty()) return;
    std::string full = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    _error = "resource \"" + _resourceName + "\" field \"" + full + "\": " + reason;
}

void SettingsReader::String(std::string_view field, std::string& out) {
    const auto* value = Find(field);
    if (!value) return;
    // A JSON null counts as present, so it fails here instead of keeping the default.
    if (!value->is_string()) return Fail(field, "expected a string, got " + std::string(value->type_name()));
    out = value->get<std::string>();
}

void SettingsReader::Int(std::string_view field, int32_t& out) {
    const auto* value = Find(field);
    if (!value) return;
    if (!value->is_number_integer()) return Fail(field, "expected an integer, got " + std::string(value->type_name()));
    auto wide = value->get<int64_t>();
    // Tested before the signed range because the conversion to int64_t wraps: 18446744073709551615
    // becomes -1, which the check below would accept.
    if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) {
        return Fail(field, "out of range");
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return Fail(field, "out of range");
    }
    out = static_cast<int32_t>(wide);
}

void SettingsReader::Object(std::string_view field, const std::function<void(SettingsReader&)>& read) {
    const auto* value = Find(field);
    if (!value) return;
    std::string full = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    // Inside "ads", the field "retry" is reported as "ads.retry". If the value is not an object,
    // the constructor sets the error; `read` still runs but finds no fields.
    SettingsReader nested(*value, _resourceName, full);
    read(nested);
    // The callback may also have used the outer reader; an error already set there stays the
    // first.
    if (auto done = nested.Finish(); !done && _error.empty()) _error = done.Error();
}

Engine::Result<void> SettingsReader::Finish() const {
    if (_error.empty()) return Engine::Ok();
    return Engine::Result<void>::Fail(_error);
}

}  // namespace TamselFramework::Common

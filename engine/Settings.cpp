/*
 * Turns settings text into checked records and gathers what went wrong. ReadText and ParseObject
 * stop at the first failure, while a SettingsReader collects errors and unread keys as it goes, so
 * one load can report several mistakes together. Report then logs them, and its joined text
 * decides in Finish whether the caller gets the record or a failure.
 */
#include "engine/Settings.h"

#include <mutex>

#include "engine/AtomicFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace Engine {
namespace {

std::mutex g_folderMutex;
std::filesystem::path g_folder = "data/settings";

// The JSON library keeps negative and non-negative parsed integers as separate kinds, so -5 and 5
// share one wording here, while 1.0 counts as fractional.
const char* Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a fractional number";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "null";
    }
}

}  // namespace

SettingsReader::SettingsReader(const nlohmann::json& object, std::string file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {}

// At the top level the path is empty and the name stands alone; with path Waves[2] and name Count
// the result is Waves[2].Count.
std::string SettingsReader::FieldPath(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

void SettingsReader::Error(const std::string& path, const std::string& reason) {
    _errors.push_back("Settings '" + _file + "': field '" + path + "': " + reason);
}

void SettingsReader::Fail(std::string_view name, std::string_view reason) {
    Error(FieldPath(name), std::string(reason));
}

void SettingsReader::TypeError(const std::string& path, const char* expected,
                               const nlohmann::json& value) {
    Error(path, std::string("expected ") + expected + ", found " + Describe(value));
}

void SettingsReader::ReadValue(const nlohmann::json& value, const std::string& path, bool& out) {
    if (!value.is_boolean())
        return TypeError(path, "true or false", value);
    out = value.get<bool>();
}

void SettingsReader::ReadValue(const nlohmann::json& value, const std::string& path,
                               std::string& out) {
    if (!value.is_string())
        return TypeError(path, "text", value);
    out = value.get<std::string>();
}

// A key counts as read once Field asks for it, even if its value is null. Entries in _unread come
// from nested readers and already carry full paths, so they are added without FieldPath.
std::vector<std::string> SettingsReader::UnreadKeys() const {
    std::vector<std::string> keys;
    for (auto& [key, _] : _object.items()) {
        if (_read.find(key) == _read.end())
            keys.push_back(FieldPath(key));
    }
    keys.insert(keys.end(), _unread.begin(), _unread.end());
    return keys;
}

void Settings::SetFolder(std::filesystem::path folder) {
    std::lock_guard lock(g_folderMutex);
    g_folder = std::move(folder);
}

// Returns a copy made under the lock, so the caller can use it while another thread sets a new
// folder.
std::filesystem::path Settings::Folder() {
    std::lock_guard lock(g_folderMutex);
    return g_folder;
}

Result<std::string> Settings::ReadText(const std::filesystem::path& file) {
    auto text = AtomicFile::Read(file);
    if (!text) {
        std::string message = "Settings '" + file.filename().string() + "': " + text.Error();
        Log::Error(message);
        return Result<std::string>::Fail(message);
    }
    return text;
}

// Both failures share the logging at the end; only an object returns early. Valid JSON such as [1]
// still fails, with "expected a JSON object, found an array".
Result<nlohmann::json> Settings::ParseObject(std::string_view text, std::string_view fileName) {
    std::string message;
    auto root = ParseJsonText(text);
    if (!root) {
        message = "Settings '" + std::string(fileName) + "': " + root.Error();
    } else if (!root->is_object()) {
        message = "Settings '" + std::string(fileName) + "': expected a JSON object, found " +
                  Describe(*root);
    } else {
        return std::move(root).Value();
    }
    Log::Error(message);
    return Result<nlohmann::json>::Fail(message);
}

// Unknown fields only warn and stay out of the returned text, so they do not fail a load. Errors A
// and B give "A; B"; an empty string means success to Finish.
std::string Settings::Report(const SettingsReader& reader, std::string_view fileName) {
    for (auto& key : reader.UnreadKeys()) {
        Log::Warning("Settings '" + std::string(fileName) + "': unknown field '" + key +
                     "' ignored");
    }
    std::string joined;
    for (auto& error : reader.Errors()) {
        Log::Error(error);
        joined += joined.empty() ? "" : "; ";
        joined += error;
    }
    return joined;
}

}  // namespace Engine

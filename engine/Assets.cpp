#include "engine/Assets.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace Engine {

Assets::Assets() = default;
Assets::~Assets() = default;

Assets& Assets::Main() {
    static Assets assets;
    return assets;
}

std::string Assets::Demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

Result<void> Assets::Add(std::string key, Entry entry, const std::vector<std::string>& labels) {
    if (key.empty()) {
        Log::Error("[ Assets ] An asset cannot have an empty key");
        return Result<void>::Fail("[ Assets ] An asset cannot have an empty key");
    }
    if (_entries.find(key) != _entries.end()) {
        std::string message = "[ Assets ] Key '" + key + "' is already registered";
        Log::Error(message);
        return Result<void>::Fail(message);
    }
    _entries.emplace(key, std::move(entry));
    for (const std::string& label : labels)
        AddLabel(label, key);
    return Ok();
}

Result<int> Assets::MountFolder(const std::filesystem::path& folder, MountOptions options) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::string message = "[ Assets ] Cannot mount '" + folder.string() + "': not a folder";
        Log::Error(message);
        return Result<int>::Fail(message);
    }
    // Sorted, so keys and label order do not depend on the file system's listing order.
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error))
            files.push_back(it->path());
    }
    if (error) {
        std::string message =
            "[ Assets ] Cannot mount '" + folder.string() + "': " + error.message();
        Log::Error(message);
        return Result<int>::Fail(message);
    }
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const auto& file : files) {
        std::filesystem::path relative = file.lexically_relative(folder);
        if (options.withoutExtension)
            relative.replace_extension();
        std::string key = options.prefix + relative.generic_string();
        Entry entry;
        entry.kind = Kind::File;
        entry.file = file;
        if (Add(key, std::move(entry), options.labels))
            ++added;
    }
    return added;
}

Result<void> Assets::AddLabel(std::string_view label, std::string_view key) {
    if (_entries.find(key) == _entries.end()) {
        return Result<void>::Fail(MissingKey(key));
    }
    auto it = _labels.find(label);
    if (it == _labels.end())
        it = _labels.emplace(std::string(label), std::vector<std::string>{}).first;
    auto& keys = it->second;
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.emplace_back(key);
    return Ok();
}

bool Assets::IsValidKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) const {
    auto it = _labels.find(label);
    return it == _labels.end() ? std::vector<std::string>{} : it->second;
}

std::string Assets::MissingKey(std::string_view key) const {
    std::string message = "[ Assets ] No asset has the key '" + std::string(key) + "'";
    Log::Error(message);
    return message;
}

Assets::ErasedLoad Assets::LoadErased(std::string_view key, std::type_index type,
                                      const std::string& typeName, const FileLoadFn& fileLoader) {
    auto entryIt = _entries.find(key);
    if (entryIt == _entries.end())
        return ErasedLoad::Fail(MissingKey(key));
    const Entry& entry = entryIt->second;

    auto fail = [&](const std::string& reason) {
        std::string message =
            "[ Assets ] Cannot load '" + std::string(key) + "' as " + typeName + ": " + reason;
        Log::Error(message);
        return ErasedLoad::Fail(message);
    };
    if (entry.kind == Kind::Template)
        return fail("it is a template; instantiate it instead");
    if (entry.kind == Kind::Asset && entry.type != type)
        return fail("it is a " + entry.typeName);
    if (entry.kind == Kind::File && !fileLoader)
        return fail("files cannot be read as that type");

    auto loadedIt = _loaded.find(key);
    if (loadedIt != _loaded.end()) {
        for (Loaded& loaded : loadedIt->second) {
            if (loaded.type == type) {
                ++loaded.count;
                return loaded.asset;
            }
        }
    }
    ErasedLoad made = entry.kind == Kind::File ? fileLoader(entry.file) : entry.factory();
    if (!made)
        return fail(made.Error());
    if (loadedIt == _loaded.end())
        loadedIt = _loaded.emplace(std::string(key), std::vector<Loaded>{}).first;
    loadedIt->second.push_back(Loaded{type, *made, 1});
    _keyOfLoaded.emplace(made->get(), loadedIt->first);
    return made;
}

bool Assets::ReleaseErased(const void* asset) {
    auto keyIt = asset ? _keyOfLoaded.find(asset) : _keyOfLoaded.end();
    if (keyIt == _keyOfLoaded.end()) {
        Log::Warning(
            "[ Assets ] Release of an asset the catalogue did not load (or already freed)");
        return false;
    }
    auto loadedIt = _loaded.find(keyIt->second);
    auto& list = loadedIt->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->asset.get() != asset)
            continue;
        if (--it->count == 0) {
            _keyOfLoaded.erase(keyIt);
            list.erase(it);
            if (list.empty())
                _loaded.erase(loadedIt);
        }
        break;
    }
    return true;
}

int Assets::ReferenceCount(std::string_view key) const {
    auto it = _loaded.find(key);
    if (it == _loaded.end())
        return 0;
    int count = 0;
    for (const Loaded& loaded : it->second)
        count += loaded.count;
    return count;
}

}  // namespace Engine

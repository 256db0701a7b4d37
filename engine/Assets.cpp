/*
 * Maps string keys to entries that record how something is made; registering or mounting reads no
 * file and builds no object. Instantiate runs a template's builder and tracks the new object by
 * its handle slot, while loading finds or makes a shared object and counts its uses per key and
 * type. Each kind of release works from those records, so only what the catalogue handed out can
 * be given back.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Engine {

Assets::Assets() = default;
Assets::~Assets() = default;

Assets& Assets::Main() {
    static Assets assets;
    return assets;
}

// Templates, typed assets and files are all registered through here. A refused key leaves the
// earlier entry as it was, without the new labels.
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
    // The key was just added, so labelling it cannot miss.
    for (const std::string& label : labels)
        (void)AddLabel(label, key);
    return Ok();
}

Result<void> Assets::RegisterTemplate(std::string key, TemplateBuilder build,
                                      std::vector<std::string> labels, bool startsActive) {
    // An empty std::function would otherwise throw only when an instance is made, far from this
    // registration.
    if (!build) {
        std::string message = "[ Assets ] Template '" + key + "' has no builder";
        Log::Error(message);
        return Result<void>::Fail(message);
    }
    Entry entry;
    entry.kind = Kind::Template;
    entry.build = std::move(build);
    entry.startsActive = startsActive;
    return Add(std::move(key), std::move(entry), labels);
}

Result<Ref<GameObject>> Assets::Instantiate(std::string_view key, GameObject* parent) {
    return Make(key, parent, nullptr, 0.0f);
}

Result<Ref<GameObject>> Assets::Instantiate(std::string_view key, GameObject* parent,
                                            Vector3 position, float rotationZ) {
    return Make(key, parent, &position, rotationZ);
}

Task<Result<Ref<GameObject>>> Assets::InstantiateAsync(std::string key, Ref<GameObject> parent) {
    // Noted before the wait, so that a null parent afterwards can be told apart: none was given
    // (the instance becomes a root) or it died in between (the call fails).
    bool hadParent = parent.IsAlive();
    co_await NextFrame();
    GameObject* parentNow = parent.Get();
    if (hadParent && parentNow == nullptr) {
        std::string message =
            "[ Assets ] Cannot instantiate '" + key + "': its parent was destroyed meanwhile";
        Log::Error(message);
        co_return Result<Ref<GameObject>>::Fail(message);
    }
    co_return Make(key, parentNow, nullptr, 0.0f);
}

// The order matters: create inactive, build, place, activate, then record. A null position keeps
// the builder's placement and ignores rotationZ.
Result<Ref<GameObject>> Assets::Make(std::string_view key, GameObject* parent,
                                     const Vector3* position, float rotationZ) {
    auto entryIt = _entries.find(key);
    if (entryIt == _entries.end())
        return Result<Ref<GameObject>>::Fail(MissingKey(key));
    const Entry& entry = entryIt->second;
    auto fail = [&](const std::string& reason) {
        std::string message = "[ Assets ] Cannot instantiate '" + std::string(key) + "': " + reason;
        Log::Error(message);
        return Result<Ref<GameObject>>::Fail(message);
    };
    if (entry.kind != Kind::Template)
        return fail("it is not a template");
    if (World::Current() == nullptr)
        return fail("no engine loop is running");

    // The name is the last part of the key: "UI/Popup/Shop" gives "Shop(Clone)", and a key without
    // a slash is used whole.
    std::size_t slash = key.find_last_of('/');
    std::string_view leaf = slash == std::string_view::npos ? key : key.substr(slash + 1);
    GameObject* root = GameObject::Create(std::string(leaf) + "(Clone)", parent);
    // Built inactive, so the components wake up only once their fields are wired.
    root->SetActive(false);
    // Wired: this instance is known as one of ours through every re-use by a pool.
    Ref<GameObject> instance = Ref<GameObject>::Wired(root);
    {
        // Handles the builder and the first wake-up take within the tree are its wiring.
        Detail::WiringScope wiring(root);
        // When a builder throws, the half-built tree is destroyed at once and no instance is
        // recorded.
        try {
            entry.build(*root);
        } catch (const std::exception& e) {
            Object::DestroyImmediate(root);
            return fail(std::string("its builder failed: ") + e.what());
        } catch (...) {
            Object::DestroyImmediate(root);
            return fail("its builder failed");
        }
        // Placed after the builder, so this overrides its placement, and before activation, so
        // waking components already see the final position.
        if (position != nullptr) {
            root->transform()->SetPosition(*position);
            root->transform()->SetRotationZ(rotationZ);
        }
        if (entry.startsActive)
            root->SetActive(true);
    }
    // Waking runs component code that may destroy the object, so root must not be used again
    // before this check.
    if (!instance)
        return fail("the instance was destroyed while it woke up");
    _instances.insert_or_assign(root->HandleIndex(), Instance{instance, std::string(key)});
    // Sweeping only after the table has grown well past its last size keeps the cost per instance
    // small: the first sweep comes at 64 records, and if 40 survive it, the next comes at 2 * 40 +
    // 64 = 144.
    if (_instances.size() >= 2 * _instancesAtLastSweep + 64)
        ForgetDeadInstances();
    return Ref<GameObject>(root);  // an ordinary handle for the caller
}

bool Assets::Release(GameObject* instance) {
    if (instance != nullptr) {
        auto it = _instances.find(instance->HandleIndex());
        // The slot alone is no proof, since another object may have taken it; the stored Ref must
        // still lead to this very object.
        if (it != _instances.end() && it->second.object.Get() == instance) {
            // The record goes at once, so a second Release of the same object returns false.
            _instances.erase(it);
            Object::Destroy(instance);
            return true;
        }
    }
    Log::Warning("[ Assets ] Release of an object the catalogue did not instantiate");
    return false;
}

void Assets::ForgetDeadInstances() {
    std::erase_if(_instances, [](const auto& item) { return !item.second.object.IsAlive(); });
    _instancesAtLastSweep = _instances.size();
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
    // The walk ends before any key is added, so a listing error leaves the catalogue unchanged.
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
        // The key is the prefix plus the path below the folder, with forward slashes on every
        // platform. With prefix "cfg/" and extensions dropped, "a/B.json" becomes "cfg/a/B".
        std::filesystem::path relative = file.lexically_relative(folder);
        if (options.withoutExtension)
            relative.replace_extension();
        std::string key = options.prefix + relative.generic_string();
        Entry entry;
        entry.kind = Kind::File;
        entry.file = file;
        // Dropping extensions can give two files the same key, such as B.json and B.txt; the first
        // in sorted order keeps it, and the other is logged and not counted.
        if (Add(key, std::move(entry), options.labels))
            ++added;
    }
    return added;
}

Result<void> Assets::MountFile(const std::filesystem::path& file, std::string key,
                               std::vector<std::string> labels) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        std::string message = "[ Assets ] Cannot mount '" + file.string() + "': not a file";
        Log::Error(message);
        return Result<void>::Fail(message);
    }
    Entry entry;
    entry.kind = Kind::File;
    entry.file = file;
    return Add(std::move(key), std::move(entry), labels);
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

// Logs as well as building the text, so callers pass the result to Fail without logging it again.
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
    // The types must be identical, and a base class does not count, because LoadAsset casts the
    // untyped pointer straight back to T.
    if (entry.kind == Kind::Asset && entry.type != type)
        return fail("it is a " + entry.typeName);
    if (entry.kind == Kind::File && !fileLoader)
        return fail("files cannot be read as that type");

    auto loadedIt = _loaded.find(key);
    if (loadedIt != _loaded.end()) {
        // Objects are shared per key and type: a file read as two types has two objects, each with
        // its own count.
        for (Loaded& loaded : loadedIt->second) {
            if (loaded.type == type) {
                ++loaded.count;
                return loaded.asset;
            }
        }
    }
    // A failure stores nothing, so the next load tries again.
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
        // At zero the catalogue drops only its own share; the object lives on while callers hold a
        // shared_ptr. The pointer's key goes too, so releasing it again returns false, and the
        // next load runs the factory or reads the file anew.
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
    int count = 0;
    auto it = _loaded.find(key);
    if (it != _loaded.end()) {
        // Counts add up over types: two loads as one type and one as another give 3.
        for (const Loaded& loaded : it->second)
            count += loaded.count;
    }
    // Records of destroyed instances can stay until the next sweep, so each is checked for life
    // before it counts.
    for (const auto& [_, instance] : _instances) {
        if (instance.key == key && instance.object.IsAlive())
            ++count;
    }
    return count;
}

}  // namespace Engine

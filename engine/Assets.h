// The asset catalogue: string keys to templates (C++ builders that make an object tree) and
// to typed assets (settings records, text and bytes, sprites, atlases, clips, ...). Files
// under a mounted folder are assets too, reachable by their path relative to the folder.
// Labels list keys in registration order ("google" lists the sheet tables).
//
// Loads are counted: every LoadAsset of a key needs one Release; at zero the catalogue lets
// go of the asset, and the next load makes a fresh one. An instance of a template is released
// by destroying it. The async forms complete on a later frame, in the task phase. A missing
// key or a failed load is an error result and an error line naming the key; nothing throws.
// Main thread only.
//
//   auto atlas = assets.LoadAsset<Engine::SpriteAtlas>("Atlas/UI");
//   if (!atlas) return;            // already logged
//   ... (*atlas)->GetSprite("UI_Icon_01") ...
//   assets.Release(*atlas);
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Result.h"
#include "engine/Settings.h"
#include "engine/Task.h"
#include "engine/TextAsset.h"
#include "engine/TypeName.h"
#include "engine/Vector3.h"

namespace Engine {

/// How a file-backed asset becomes a T. Specialise for more types; settings records and
/// TextAsset are built in.
template <typename T>
struct AssetFileDecoder;

template <>
struct AssetFileDecoder<TextAsset> {
    static Result<TextAsset> Decode(const std::filesystem::path& file, std::string bytes) {
        return TextAsset{file.stem().string(), std::move(bytes)};
    }
};

template <SettingsRecord T>
struct AssetFileDecoder<T> {
    static Result<T> Decode(const std::filesystem::path& file, std::string bytes) {
        return Settings::Parse<T>(bytes, file.filename().string());
    }
};

template <typename T>
concept FileDecodable = requires(const std::filesystem::path& file, std::string bytes) {
    { AssetFileDecoder<T>::Decode(file, std::move(bytes)) } -> std::same_as<Result<T>>;
};

class Assets {
public:
    struct MountOptions {
        /// Put before every relative path ("sheets/" gives "sheets/StageData.bytes").
        std::string prefix{};
        /// Drop the extension from keys ("BuildSetting" for settings/BuildSetting.json).
        bool withoutExtension = false;
        /// Labels given to every file of the folder, in the folder's sorted path order.
        std::vector<std::string> labels{};
    };

    Assets();
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// The catalogue the game uses.
    static Assets& Main();

    /// Registers a typed asset made by `factory` each time it is first loaded. A key can be
    /// registered once; a second registration is refused (error result and log).
    template <typename T>
    Result<void> RegisterAsset(std::string key, std::function<std::shared_ptr<T>()> factory,
                               std::vector<std::string> labels = {}) {
        Entry entry;
        entry.kind = Kind::Asset;
        entry.type = std::type_index(typeid(T));
        entry.typeName = TypeName<T>();
        entry.factory = [factory = std::move(factory)]() -> Result<std::shared_ptr<void>> {
            std::shared_ptr<T> made = factory();
            if (!made)
                return Result<std::shared_ptr<void>>::Fail("its factory made nothing");
            return std::shared_ptr<void>(std::move(made));
        };
        return Add(std::move(key), std::move(entry), labels);
    }

    /// Registers a typed asset from a value, copied into a fresh object at each first load.
    template <typename T>
    Result<void> RegisterAsset(std::string key, T value, std::vector<std::string> labels = {}) {
        return RegisterAsset<T>(std::move(key),
                                std::function<std::shared_ptr<T>()>([value = std::move(value)] {
                                    return std::make_shared<T>(value);
                                }),
                                std::move(labels));
    }

    /// Fills a template's root, which the catalogue has made (named, parented, inactive):
    /// add components, children, and wire their fields. The root comes alive afterwards, so
    /// Awake and OnEnable see wired fields.
    using TemplateBuilder = std::function<void(GameObject& root)>;

    /// Registers a template. `startsActive` false leaves new instances inactive.
    Result<void> RegisterTemplate(std::string key, TemplateBuilder build,
                                  std::vector<std::string> labels = {}, bool startsActive = true);

    /// Makes an instance under `parent` (null: a root of the active scene) with the root's
    /// local placement as the builder left it. The root is named "<last key part>(Clone)".
    Result<Ref<GameObject>> Instantiate(std::string_view key, GameObject* parent = nullptr);
    /// The same, placed at a world position and z rotation (degrees).
    Result<Ref<GameObject>> Instantiate(std::string_view key, GameObject* parent, Vector3 position,
                                        float rotationZ);
    /// Completes on a later frame. A parent destroyed meanwhile fails the instantiation.
    Task<Result<Ref<GameObject>>> InstantiateAsync(std::string key, Ref<GameObject> parent = {});

    /// Destroys an instance this catalogue made (at the end of the frame). False, with a
    /// warning, for anything else.
    bool Release(GameObject* instance);

    /// Makes every regular file under `folder` an asset. Returns how many files were added;
    /// a missing folder is an error.
    Result<int> MountFolder(const std::filesystem::path& folder, MountOptions options);
    /// Makes one file an asset under `key`; a missing file or a key already taken is an error.
    Result<void> MountFile(const std::filesystem::path& file, std::string key,
                           std::vector<std::string> labels = {});
    Result<int> MountFolder(const std::filesystem::path& folder) {
        return MountFolder(folder, MountOptions{});
    }

    /// Adds a label to a registered key (kept once per key, in the order given).
    Result<void> AddLabel(std::string_view label, std::string_view key);

    bool IsValidKey(std::string_view key) const;
    /// The keys under a label, in the order they got it; empty for an unknown label.
    std::vector<std::string> KeysWithLabel(std::string_view label) const;

    /// Loads (or shares the already loaded) asset of `key` as a T and counts one use.
    template <typename T>
    Result<std::shared_ptr<T>> LoadAsset(std::string_view key) {
        auto loaded = LoadErased(key, std::type_index(typeid(T)), TypeName<T>(), FileLoader<T>());
        if (!loaded)
            return Result<std::shared_ptr<T>>::Fail(loaded.Error());
        return std::static_pointer_cast<T>(*loaded);
    }

    /// LoadAsset, completing on a later frame.
    template <typename T>
    Task<Result<std::shared_ptr<T>>> LoadAssetAsync(std::string key) {
        co_await NextFrame();
        co_return LoadAsset<T>(key);
    }

    /// LoadAssets, completing on a later frame.
    template <typename T>
    Task<Result<std::vector<std::shared_ptr<T>>>> LoadAssetsAsync(std::string label) {
        co_await NextFrame();
        co_return LoadAssets<T>(label);
    }

    /// Loads every key of a label as a T, in label order. All or nothing: on a failure the
    /// assets loaded so far are released again.
    template <typename T>
    Result<std::vector<std::shared_ptr<T>>> LoadAssets(std::string_view label) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& key : KeysWithLabel(label)) {
            auto asset = LoadAsset<T>(key);
            if (!asset) {
                for (auto& done : assets)
                    Release(done);
                return Result<std::vector<std::shared_ptr<T>>>::Fail(asset.Error());
            }
            assets.push_back(std::move(*asset));
        }
        return assets;
    }

    /// Gives back one use of a loaded asset; false (and a warning) if it is not one of ours.
    template <typename T>
    bool Release(const std::shared_ptr<T>& asset) {
        return ReleaseErased(asset.get());
    }

    /// Uses of the key's loaded asset of any type, or live instances of a template.
    int ReferenceCount(std::string_view key) const;

private:
    enum class Kind { Asset, File, Template };
    using ErasedLoad = Result<std::shared_ptr<void>>;
    using FileLoadFn = std::function<ErasedLoad(const std::filesystem::path&)>;

    struct Entry {
        Kind kind = Kind::Asset;
        TemplateBuilder build;
        bool startsActive = true;
        std::type_index type = std::type_index(typeid(void));
        std::string typeName;
        std::function<ErasedLoad()> factory;
        std::filesystem::path file;
    };

    struct Loaded {
        std::type_index type;
        std::shared_ptr<void> asset;
        int count = 0;
    };

    template <typename T>
    static std::string TypeName() {
        return Engine::TypeName<T>();
    }

    template <typename T>
    static FileLoadFn FileLoader() {
        if constexpr (FileDecodable<T>) {
            return [](const std::filesystem::path& file) -> ErasedLoad {
                auto bytes = AtomicFile::Read(file);
                if (!bytes)
                    return ErasedLoad::Fail(bytes.Error());
                auto decoded = AssetFileDecoder<T>::Decode(file, std::move(*bytes));
                if (!decoded)
                    return ErasedLoad::Fail(decoded.Error());
                return std::shared_ptr<void>(std::make_shared<T>(std::move(*decoded)));
            };
        } else {
            return nullptr;
        }
    }

    Result<void> Add(std::string key, Entry entry, const std::vector<std::string>& labels);
    ErasedLoad LoadErased(std::string_view key, std::type_index type, const std::string& typeName,
                          const FileLoadFn& fileLoader);
    bool ReleaseErased(const void* asset);
    /// Logs and returns the error for a key that is not in the catalogue.
    std::string MissingKey(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<std::string, std::vector<std::string>, std::less<>> _labels;
    // Loaded assets by key; usually one per key, more when a file is read as several types.
    std::map<std::string, std::vector<Loaded>, std::less<>> _loaded;
    std::unordered_map<const void*, std::string> _keyOfLoaded;

    struct Instance {
        Ref<GameObject> object;  // wired, so a pooled instance stays releasable
        std::string key;
    };
    Result<Ref<GameObject>> Make(std::string_view key, GameObject* parent, const Vector3* position,
                                 float rotationZ);
    void ForgetDeadInstances();
    // By handle slot; a slot reused by another object fails the Ref check and is dropped.
    std::unordered_map<std::uint32_t, Instance> _instances;
    std::size_t _instancesAtLastSweep = 0;
};

}  // namespace Engine

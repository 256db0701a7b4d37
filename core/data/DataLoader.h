// Loads the packed sheet-table assets into their containers, once at start-up. Each asset is
// matched to its row class by name; an asset without one is logged and passed over, and a table
// that fails to decrypt, inflate or parse stops the loading with an error naming it.
//
//   DataLoader::MountTables(Engine::Assets::Main(), dataFolder / "sheets");
//   if (auto r = DataLoader::LoadLabel(Engine::Assets::Main()); !r) { ... fatal for the boot ... }
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "core/data/RowRegistry.h"
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/TextAsset.h"

namespace Tamsel::DataControl {

/// The label of the sheet-table assets in the catalogue.
inline constexpr std::string_view TABLE_LABEL = "google";
/// The key prefix and file extension of packed tables ("sheets/StageData.bytes").
inline constexpr std::string_view TABLE_KEY_PREFIX = "sheets/";
inline constexpr std::string_view TABLE_FILE_EXTENSION = ".bytes";

/// One table asset: its name (the row class) and its packed bytes.
struct TableBytes {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

class DataLoader {
public:
    /// Loads every table, in list order, into the registry's containers.
    static Engine::Result<void> LoadData(std::span<const TableBytes> tables,
                                         const RowRegistry& registry = RowRegistry::Default());
    static Engine::Result<void> LoadData(std::span<const Engine::TextAsset> textAssets);
    static Engine::Result<void> LoadData(
        std::span<const std::shared_ptr<Engine::TextAsset>> textAssets);

    /// Loads the text assets of the label from the catalogue, loads them as tables and releases
    /// them again.
    static Engine::Result<void> LoadLabel(Engine::Assets& assets,
                                          std::string_view label = TABLE_LABEL);

    /// Makes the packed tables of `folder` catalogue assets with the table label.
    static Engine::Result<int> MountTables(Engine::Assets& assets,
                                           const std::filesystem::path& folder);

    static TableBytes BytesOf(const Engine::TextAsset& asset);
};

}  // namespace Tamsel::DataControl

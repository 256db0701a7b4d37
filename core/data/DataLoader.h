// Loads the packed sheet-table assets into their containers, once at start-up. Each asset is
// matched to its row class by name; an asset without one is logged and passed over, and a table
// that fails to decrypt, inflate or parse stops the loading with an error naming it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/data/RowRegistry.h"
#include "engine/Result.h"

namespace Tamsel::DataControl {

/// One table asset: its name (the row class) and its packed bytes.
struct TextAsset {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

class DataLoader {
public:
    /// Loads every asset, in list order, into the game's tables.
    static Engine::Result<void> LoadData(std::span<const TextAsset> textAssets);
    static Engine::Result<void> LoadData(std::span<const TextAsset> textAssets,
                                         const RowRegistry& registry);
};

}  // namespace Tamsel::DataControl

/*
 * Reduces its inputs to a list of named byte spans and passes each span to the row class the
 * registry finds under that name. The asset overloads and LoadLabel all end in the first LoadData.
 * The names and spans are views into the text assets, so the assets must stay alive until it
 * returns. MountTables has to run before LoadLabel can find the tables of a folder.
 */
#include "core/data/DataLoader.h"

#include <vector>

#include "engine/Log.h"

namespace Tamsel::DataControl {

TableBytes DataLoader::BytesOf(const Engine::TextAsset& asset) {
    return {asset.name,
            {reinterpret_cast<const std::uint8_t*>(asset.bytes.data()), asset.bytes.size()}};
}

Engine::Result<void> DataLoader::LoadData(std::span<const TableBytes> tables,
                                          const RowRegistry& registry) {
    for (const TableBytes& table : tables) {
        const RowClassInfo* row = registry.Find(table.Name);
        if (row == nullptr) {
            Engine::Log::Error(std::string("No matching datatable found for ") +
                               std::string(table.Name));
            continue;
        }
        // Stops at the first failure, and the tables before it stay filled: if the third of five
        // fails, two are loaded and the last two are not tried.
        auto loaded = row->LoadData(table.Bytes);
        if (!loaded) {
            std::string message = "'";
            message.append(table.Name).append("'에서 데이터 파싱 문제 발생");
            Engine::Log::Error(message);
            return Engine::Error{message + ": " + loaded.Error()};
        }
    }
    return Engine::Ok();
}

Engine::Result<void> DataLoader::LoadData(std::span<const Engine::TextAsset> textAssets) {
    std::vector<TableBytes> tables;
    tables.reserve(textAssets.size());
    for (const auto& asset : textAssets)
        tables.push_back(BytesOf(asset));
    return LoadData(tables);
}

Engine::Result<void> DataLoader::LoadData(
    std::span<const std::shared_ptr<Engine::TextAsset>> textAssets) {
    std::vector<TableBytes> tables;
    tables.reserve(textAssets.size());
    for (const auto& asset : textAssets) {
        // Null entries are dropped here because BytesOf needs a real asset.
        if (asset)
            tables.push_back(BytesOf(*asset));
    }
    return LoadData(tables);
}

Engine::Result<void> DataLoader::LoadLabel(Engine::Assets& assets, std::string_view label) {
    auto loaded = assets.LoadAssets<Engine::TextAsset>(label);
    if (!loaded)
        return Engine::Error{loaded.Error()};
    auto result = LoadData(*loaded);
    // Released after the load because the spans point into these assets, and on failure as well as
    // success.
    for (const auto& asset : *loaded)
        assets.Release(asset);
    return result;
}

Engine::Result<int> DataLoader::MountTables(Engine::Assets& assets,
                                            const std::filesystem::path& folder) {
    Engine::Assets::MountOptions options;
    options.prefix = std::string(TABLE_KEY_PREFIX);
    options.labels = {std::string(TABLE_LABEL)};
    return assets.MountFolder(folder, options);
}

}  // namespace Tamsel::DataControl

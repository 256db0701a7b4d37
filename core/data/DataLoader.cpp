#include "core/data/DataLoader.h"

#include "engine/Log.h"

namespace Tamsel::DataControl {

Engine::Result<void> DataLoader::LoadData(std::span<const TextAsset> textAssets) {
    return LoadData(textAssets, RowRegistry::Default());
}

Engine::Result<void> DataLoader::LoadData(std::span<const TextAsset> textAssets,
                                          const RowRegistry& registry) {
    for (const TextAsset& asset : textAssets) {
        const RowClassInfo* row = registry.Find(asset.Name);
        if (row == nullptr) {
            Engine::Log::Error("No matching datatable found for " + asset.Name);
            continue;
        }
        auto loaded = row->LoadData(asset.Bytes);
        if (!loaded) {
            const std::string message = "'" + asset.Name + "'에서 데이터 파싱 문제 발생";
            Engine::Log::Error(message);
            return Engine::Error{message + ": " + loaded.Error()};
        }
    }
    return Engine::Ok();
}

}  // namespace Tamsel::DataControl

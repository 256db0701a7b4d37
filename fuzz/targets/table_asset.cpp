// The packed sheet-table asset (data/sheets/<RowClass>.bytes) as the data manager loads it:
// the first byte picks the row class, the second which layer the rest stands for: the asset as
// shipped (AES-128-ECB over gzip over JSON), the gzip stream inside it, or the JSON text inside
// that, so the fuzzer reaches every layer. The bytes are packed up to an asset, decrypted,
// inflated (within its cap) and read into rows, and the stage index and the draw weights are
// built over whatever loaded. Any bytes give rows or an error naming the problem.
#include <vector>

#include "core/data/BytesController.h"
#include "core/data/DataManager.h"
#include "core/data/RowRegistry.h"
#include "core/data/TableKey.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Tamsel::DataControl::RowRegistry;
using Tamsel::Zqv::BytesController;

BytesController::Key g_key{};
// Kept for the whole run (never freed: the process ends with them).
Quillmoor::System::DataManager* g_data = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    // The shipped key, so the seeds are the shipped assets byte for byte.
    auto key = Tamsel::Zqv::LoadTableKeyFile(QUILLMOOR_SOURCE_DIR "/data/settings/TableKey.json");
    QUILLMOOR_FUZZ_CHECK(key.Ok());
    g_key = *key;
    BytesController::SetKeys(g_key);
    new Engine::Loop();
    g_data = Engine::GameObject::Create("DataManager")
                 ->AddComponent<Quillmoor::System::DataManager>(*new Engine::Assets());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto& rows = RowRegistry::Default().All();
    const auto& row = rows[data[0] % rows.size()];
    const std::span<const std::uint8_t> rest(data + 2, size - 2);
    std::vector<std::uint8_t> asset;
    switch (data[1] % 3) {
        case 0:
            asset.assign(rest.begin(), rest.end());
            break;
        case 1: {
            auto encrypted = BytesController::Encrypt(rest, g_key);
            QUILLMOOR_FUZZ_CHECK(encrypted.Ok());
            asset = std::move(*encrypted);
            break;
        }
        default: {
            auto packed =
                BytesController::PackTable(QuillmoorFuzz::Text(rest.data(), rest.size()), g_key);
            QUILLMOOR_FUZZ_CHECK(packed.Ok());
            asset = std::move(*packed);
            break;
        }
    }
    auto loaded = row.LoadData(asset);
    if (loaded) {
        g_data->BuildStageIndex();
        g_data->BuildGachaProbabilities();
    } else {
        QUILLMOOR_FUZZ_CHECK(!loaded.Error().empty());
    }
    RowRegistry::Default().ClearAll();
    return 0;
}

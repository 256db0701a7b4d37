// The settings assets (data/settings/*.json) read into their records: the first byte picks the
// record, the rest is the file's text. Any text gives the record or an error naming the file.
#include "engine/Settings.h"
#include "core/atlas/AtlasDataBase.h"
#include "core/data/DataManager.h"
#include "core/data/TableKey.h"
#include "core/scene/ProjectDataBase.h"
#include "core/scene/SceneDataBase.h"
#include "core/system/ManagerRegistration.h"
#include "core/util/SecurityUtil.h"
#include "framework/ads/AdsUnitId.h"
#include "framework/attribution/AdjustManager.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/common/TamselFrameworkConfig.h"
#include "framework/debug/DebugAsset.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <Engine::SettingsRecord T>
void Read(std::string_view text) {
    auto parsed = Engine::Settings::Parse<T>(text, "Fuzzed.json");
    if (!parsed)
        QUILLMOOR_FUZZ_CHECK(parsed.Error().find("Settings 'Fuzzed.json'") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

// The order of the seeds in fuzz/corpus/settings: the first byte of each is its record here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text = QuillmoorFuzz::Text(data + 1, size - 1);
    switch (data[0] % 12) {
        case 0:
            Read<TamselFramework::Attribution::AdjustEventTokens>(text);
            break;
        case 1:
            Read<TamselFramework::Ads::AdsUnitId>(text);
            break;
        case 2:
            Read<Quillmoor::System::AtlasDataBase>(text);
            break;
        case 3:
            Read<TamselFramework::BuildSetting::BuildSetting>(text);
            break;
        case 4:
            Read<TamselFramework::Debug::DebugAsset>(text);
            break;
        case 5:
            Read<Quillmoor::System::ManagerHubKeys>(text);
            break;
        case 6:
            Read<Quillmoor::System::ProjectDataBase>(text);
            break;
        case 7:
            Read<Quillmoor::System::SceneDataBase>(text);
            break;
        case 8:
            Read<Quillmoor::Common::SecuritySettings>(text);
            break;
        case 9:
            Read<Quillmoor::System::SystemDataSO>(text);
            break;
        case 10:
            Read<Tamsel::Zqv::TableKeySetting>(text);
            break;
        default:
            Read<TamselFramework::Common::TamselFrameworkConfig>(text);
            break;
    }
    return 0;
}

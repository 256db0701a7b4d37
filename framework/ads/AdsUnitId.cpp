#include "framework/ads/AdsUnitId.h"

#include <mutex>

#include "engine/Log.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/common/FrameworkResources.h"
#include "framework/common/SettingsReader.h"

namespace TamselFramework::Ads {
namespace {

struct UnitIdState {
    std::mutex mutex;
    std::shared_ptr<const AdsUnitId> instance;
};

UnitIdState& State() {
    static UnitIdState state;
    return state;
}

void ReadUnit(Common::SettingsReader& reader, const char* field, AdsUnitId::UnitId& unit) {
    reader.Object(field, [&](Common::SettingsReader& r) {
        r.String("aos", unit.aos);
        r.String("ios", unit.ios);
    });
}

bool IsService() {
    return BuildSetting::BuildSetting::Deploy() == BuildSetting::BuildSetting::EDeploy::SERVICE;
}

}  // namespace

std::shared_ptr<const AdsUnitId> AdsUnitId::Instance() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.instance) return state.instance;
    auto json = Common::FrameworkResources::Load(SettingsAssetName);
    auto parsed = json ? FromJson(*json) : Engine::Result<AdsUnitId>::Fail(json.Error());
    if (parsed) {
        state.instance = std::make_shared<const AdsUnitId>(std::move(parsed).Value());
    } else {
        Engine::Log::Warning("[ AdsUnitId ] " + parsed.Error() + "; using no ad units");
        state.instance = std::make_shared<const AdsUnitId>();
    }
    return state.instance;
}

AdsUnitId::UnitId AdsUnitId::RewardedUnitAd() {
    auto ids = Instance();
    return IsService() ? ids->RewardedAd : ids->Test_RewardedAd;
}

AdsUnitId::UnitId AdsUnitId::InterstitialUnitAd() {
    auto ids = Instance();
    return IsService() ? ids->InterstitialAd : ids->Test_InterstitialAd;
}

AdsUnitId::UnitId AdsUnitId::BannerUnitAd() {
    auto ids = Instance();
    return IsService() ? ids->BannerAd : ids->Test_BannerAd;
}

Engine::Result<AdsUnitId> AdsUnitId::FromJson(const nlohmann::json& json) {
    AdsUnitId ids;
    Common::SettingsReader reader(json, SettingsAssetName);
    ReadUnit(reader, "RewardedAd", ids.RewardedAd);
    ReadUnit(reader, "InterstitialAd", ids.InterstitialAd);
    ReadUnit(reader, "BannerAd", ids.BannerAd);
    ReadUnit(reader, "Test_RewardedAd", ids.Test_RewardedAd);
    ReadUnit(reader, "Test_InterstitialAd", ids.Test_InterstitialAd);
    ReadUnit(reader, "Test_BannerAd", ids.Test_BannerAd);
    if (auto done = reader.Finish(); !done) return Engine::Error{done.Error()};
    return ids;
}

void AdsUnitId::Unload() {
    std::lock_guard lock(State().mutex);
    State().instance.reset();
}

}  // namespace TamselFramework::Ads

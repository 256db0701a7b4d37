// The ad unit ids: real ones for service builds, test ones for every other build. Loaded once
// from the settings asset "AdsUnitId"; when it is missing or malformed an empty asset is used
// (logged once), which leaves every ad slot without a unit and so silent.
#pragma once
#include <memory>
#include <string>

#include "engine/Settings.h"

namespace TamselFramework::Ads {

class AdsUnitId {
public:
    static constexpr const char* SettingsAssetName = "AdsUnitId";
    static constexpr const char* SettingsAssetExtension = ".asset";

    struct UnitId {
        std::string aos;
        std::string ios;

        void Read(Engine::SettingsReader& reader) {
            reader.Field("aos", aos);
            reader.Field("ios", ios);
        }
    };
    struct TestUnitId : UnitId {};

    /// The loaded asset, or an empty one; never null.
    static std::shared_ptr<const AdsUnitId> Instance();

    /// The real unit in a SERVICE build, the test unit otherwise.
    static UnitId RewardedUnitAd();
    static UnitId InterstitialUnitAd();
    static UnitId BannerUnitAd();

    /// Does nothing: the asset is authored as a settings file and only read at run time.
    static void Save() {}

    void Read(Engine::SettingsReader& reader);

    /// Forgets the asset, so the next read loads it again.
    static void Unload();

    UnitId RewardedAd;
    UnitId InterstitialAd;
    UnitId BannerAd;
    TestUnitId Test_RewardedAd;
    TestUnitId Test_InterstitialAd;
    TestUnitId Test_BannerAd;
};

}  // namespace TamselFramework::Ads

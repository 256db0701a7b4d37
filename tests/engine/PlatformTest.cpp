#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Engine::HeadlessSystemInfo;
using Engine::Platform;
using Engine::SystemLanguage;

TEST(Platform, TheSystemLanguageComesFromTheLocaleName) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"ja_JP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"fr_FR@euro", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it_IT", SystemLanguage::Italian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ru_RU", SystemLanguage::Russian},
        {"es_ES", SystemLanguage::Spanish},
        {"th_TH", SystemLanguage::Thai},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"KO_kr", SystemLanguage::Korean},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"nl_NL", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(HeadlessSystemInfo::LanguageFromLocale(locale), expected) << locale;
    }
}

TEST(Platform, HeadlessDefaultsAndInjectedServices) {
    EXPECT_EQ(Platform::Screen().Width(), 1080);
    EXPECT_EQ(Platform::Screen().Height(), 1920);
    EXPECT_EQ(Platform::Screen().Orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_FALSE(Platform::System().OperatingSystem().empty());
    EXPECT_EQ(Platform::System().AppVersion(), Platform::BuildVersion());

    auto vibration = std::make_shared<Engine::HeadlessVibration>();
    Platform::SetVibration(vibration);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 25; ++i)
                Platform::Vibration().Vibrate();
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(vibration->Count(), 100);

    Platform::SetSystem(std::make_shared<HeadlessSystemInfo>(
        SystemLanguage::Korean, "Android OS 13 / API-33 (TQ3A)", "1.2.3"));
    Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1920, 1080));
    EXPECT_EQ(Platform::System().Language(), SystemLanguage::Korean);
    EXPECT_EQ(Platform::System().OperatingSystem(), "Android OS 13 / API-33 (TQ3A)");
    EXPECT_EQ(Platform::System().AppVersion(), "1.2.3");
    EXPECT_EQ(Platform::Screen().Orientation(), Engine::ScreenOrientation::Landscape);
    EXPECT_EQ(Engine::HeadlessScreen(0, -4).Width(), 1080);

    Platform::SetVibration(nullptr);
    Platform::SetSystem(nullptr);
    Platform::SetScreen(nullptr);
    EXPECT_EQ(Platform::Screen().Width(), 1080);
}

}  // namespace

/*
 * Checks how the hub is wired up: the list of core managers, the template that carries the asset
 * keys, and the typed getters when nothing is listed. Managers are registered as types only;
 * Initialize() is not called, so none of them is created or started.
 */
#include "core/system/ManagerRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/LocalizeManager.h"
#include "core/save/SaveManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

using namespace Quillmoor::System;

class ManagerRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
    }
    void TearDown() override {
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
    }

    // Declared before the loop and so destroyed after it.
    Engine::Assets assets;
    Engine::Loop loop;
};

TEST_F(ManagerRegistrationTest, TheCoreManagersAreListedOnce) {
    EXPECT_TRUE(RegisterCoreManagers());
    std::vector<std::string> names;
    // The list keeps the order of registration; sorting by priority is left to the hub's start-up.
    for (const auto& type : ManagerHub::RegisteredManagerTypes())
        names.push_back(type.name);
    EXPECT_EQ(names, (std::vector<std::string>{"DataManager", "AtlasManager", "SaveManager",
                                               "SceneManager", "SoundManager", "UIManager",
                                               "LocalizeManager"}));

    Engine::Log::Capture capture;
    auto again = RegisterCoreManagers();
    ASSERT_FALSE(again);
    // The second call tries the whole list instead of stopping at the first refusal, so the error
    // names all seven managers and the registry stays as it was.
    EXPECT_EQ(again.Error(),
              "the manager hub refused 'DataManager', 'AtlasManager', 'SaveManager', "
              "'SceneManager', 'SoundManager', 'UIManager', 'LocalizeManager' (listed already)");
    EXPECT_EQ(ManagerHub::RegisteredManagerTypes().size(), 7u);
}

TEST_F(ManagerRegistrationTest, TheHubTemplateCarriesItsKeysAndIsTheInstanceTheGettersRead) {
    auto keys = Engine::Settings::Parse<ManagerHubKeys>(
        R"({"audioMixerKey": "Audio/Mixer", "sceneDataBaseKey": "SceneDB",
            "atlasDataBaseKey": "AtlasDB"})",
        "ManagerHub.json");
    ASSERT_TRUE(keys) << keys.Error();
    ASSERT_TRUE(RegisterManagerHubTemplate(assets, *keys));
    // Has to come before the first Instance() call. With no hub in the scene, that call would make
    // one of its own, without the template's keys.
    auto made = assets.Instantiate(MANAGER_HUB_TEMPLATE_KEY);
    ASSERT_TRUE(made) << made.Error();
    // Instance() does not keep an object it merely finds, so whoever instantiates the template
    // must mark it to survive scene changes.
    Engine::Object::DontDestroyOnLoad(made->Get());

    ManagerHub* hub = ManagerHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject(), made->Get()) << "the holder finds the template's instance";
    EXPECT_EQ(ManagerHub::AudioMixerKey(), "Audio/Mixer");
    EXPECT_EQ(ManagerHub::SceneDataBaseKey(), "SceneDB");
    EXPECT_EQ(ManagerHub::AtlasDataBaseKey(), "AtlasDB");
}

TEST_F(ManagerRegistrationTest, GettersOfManagersNotListedLogTheirNameAndGiveNull) {
    Engine::Log::Capture capture;
    // SetUp emptied the registry, so these lookups miss. Local() is the getter for
    // LocalizeManager, as the logged name shows.
    EXPECT_EQ(ManagerHub::Data(), nullptr);
    EXPECT_EQ(ManagerHub::Save(), nullptr);
    EXPECT_EQ(ManagerHub::Local(), nullptr);
    EXPECT_TRUE(capture.Contains("'DataManager'를 찾을 수 없습니다.", Engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("'SaveManager'를 찾을 수 없습니다.", Engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("'LocalizeManager'를 찾을 수 없습니다.", Engine::LogLevel::Error));
}

}  // namespace

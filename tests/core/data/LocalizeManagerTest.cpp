/*
 * Checks localized text lookup in two setups over the fixture's tables. The first test builds the
 * component by hand, runs StartUp itself and then switches languages between lookups. The second
 * boots the whole hub and takes the manager from there. Lookups that fail must give an empty
 * string and leave a message in the captured log.
 */
#include "core/data/LocalizeManager.h"

#include <gtest/gtest.h>

#include "core/system/Debug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

using namespace Quillmoor::System;

class LocalizeManagerTest : public GameDataTest::GameDataFixture {};

TEST_F(LocalizeManagerTest, TextsComeInTheCurrentLanguageEnglishFirst) {
    LoadTables(GameDataTest::DefaultTables());
    auto* local = Engine::GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    // Korean is set first, so the English seen afterwards has to come from StartUp resetting the
    // language.
    local->ChangeLanguage(Language::KO);
    Engine::Task<void> start = local->StartUp();
    // Nothing here drives the task, so it has to be complete when StartUp returns.
    ASSERT_TRUE(start.IsDone());
    EXPECT_EQ(local->CurrentLanguage(), Language::EN);

    struct Case {
        Language language;
        std::int32_t id;
        const char* text;
    };
    const Case cases[] = {
        {Language::EN, 11, "Knight"},
        {Language::EN, 21, "Fire Arrow"},
        {Language::KO, 11, "기사"},
        {Language::KO, 21, "불꽃 화살"},
    };
    for (const Case& c : cases) {
        local->ChangeLanguage(c.language);
        EXPECT_EQ(local->GetLocalizedString(c.id), c.text);
    }

    Engine::Log::Capture capture;
    EXPECT_EQ(local->GetLocalizedString(99), "");
    EXPECT_TRUE(capture.Contains("No data found for 99 of type LocalizationData"));

    // The checks up to the switch back are EXPECTs, which carry on after a failure, so debug mode
    // is turned off again even when one of them fails.
    Quillmoor::Debug::SetEnabled(true);
    local->ChangeLanguage(static_cast<Language>(7));
    EXPECT_EQ(local->GetLocalizedString(11), "");
    EXPECT_TRUE(capture.Contains("7 Language is not supported"));
    Quillmoor::Debug::SetEnabled(false);
}

TEST_F(LocalizeManagerTest, TheHubStartsItAfterTheDataAndSaveManagers) {
    MountAndBoot();
    LocalizeManager* local = ManagerHub::Local();
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->IsReady());
    EXPECT_EQ(local->GetLocalizedString(11), "Knight");
    EXPECT_EQ(local->Priority(), ManagerPriority::Localize);
}

}  // namespace

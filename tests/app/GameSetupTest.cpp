// The composition root's set-up, run in this process as the executable runs it.
#include "app/GameSetup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Loop.h"

namespace {

using Quillmoor::System::ManagerHub;

// A manager the hub already lists cannot be listed again; the set-up must not go on as if it
// had been, or the boot would start without knowing.
TEST(GameSetup, ARefusedRegistrationEndsTheSetUpNamingIt) {
    ManagerHub::ResetRegistryForTesting();
    ASSERT_TRUE(ManagerHub::RegisterManager<Quillmoor::System::SoundManager>());
    auto data = Quillmoor::App::FindDataFolder();
    ASSERT_TRUE(data) << data.Error();
    Engine::Loop loop;
    auto set = Quillmoor::App::SetUpGame(*data);
    ManagerHub::ResetRegistryForTesting();
    ASSERT_FALSE(set);
    EXPECT_NE(set.Error().find("'SoundManager'"), std::string::npos) << set.Error();
    EXPECT_EQ(set.Error().find("'DataManager'"), std::string::npos) << "only the refused one";
}

}  // namespace

// The battle's templates in the game's catalogue for the whole run, before any test: the
// composition root registers them at boot, and the screens and pools find them by key.
#include <gtest/gtest.h>

#include "battle/passive/templates/PassiveCardTemplates.h"
#include "battle/pickup/templates/PickUpTemplates.h"
#include "battle/popup/templates/PopupTemplates.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/scene/SceneRegistration.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "engine/Assets.h"

namespace {

class BattleTemplates final : public ::testing::Environment {
public:
    void SetUp() override {
        using namespace Quillmoor;
        Engine::Assets& main = Engine::Assets::Main();
        ASSERT_TRUE(InGame::HudTemplates::Register(main));
        ASSERT_TRUE(InGame::PopupTemplates::Register(main));
        ASSERT_TRUE(InGame::PickUpTemplates::Register(main));
        ASSERT_TRUE(InGame::PassiveCardTemplates::Register(main));
        ASSERT_TRUE(UI::RegisterFadeSlotTemplate(main));
        if (!main.IsValidKey(System::SceneTransitionFX_FadeInOut::TEMPLATE_KEY)) {
            ASSERT_TRUE(System::RegisterSceneTemplates(main));
        }
    }
};

const ::testing::Environment* const BATTLE_TEMPLATES =
    ::testing::AddGlobalTestEnvironment(new BattleTemplates);

}  // namespace

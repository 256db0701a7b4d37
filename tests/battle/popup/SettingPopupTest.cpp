// The battle's pause screen through the real UI manager and event system: what stands still
// while it is open, the chosen passive cards it lists, and giving up from it.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/InGameDefeatState.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/ui/InGameCostInfo.h"
#include "battle/ui/InGameDefaultSlot.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"
#include "engine/Await.h"
#include "engine/Scope.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;
using InGame::InGameSettingPopup;

// The coroutine writes through a pointer after its caller has moved on, so the flag has to live
// until the delay has run out.
Engine::Task<void> SetAfter(int milliseconds, bool* flag) {
    co_await Engine::Delay(milliseconds);
    *flag = true;
}

class SettingPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle();
        // StartBattle can fail without leaving SetUp, and no battle screen should be built on top
        // of that.
        if (HasFatalFailure())
            return;
        battle = MakeBattleScreen();
    }

    static Engine::Button* ButtonOf(const InGameSettingPopup& popup, const std::string& name) {
        return popup.gameObject()->FindChild("Panel/" + name)->GetComponent<Engine::Button>();
    }
    // Only slots under the grid are collected, so the list holds the popup's cards and no slot
    // from elsewhere on the screen.
    static std::vector<InGame::InGameDefaultSlot*> Slots(const InGameSettingPopup& popup) {
        return popup.gameObject()
            ->FindChild("Panel/Grid")
            ->GetComponentsInChildren<InGame::InGameDefaultSlot>();
    }

    InGame::InGameStarter* battle = nullptr;
};

TEST_F(SettingPopupTest, WhileOpenDelaysAnimatorsTweensAndGameTimeStandStill) {
    Engine::Scope scope;
    bool delayDone = false;
    scope.Run(SetAfter(300, &delayDone));
    // The gauge is built only to have a playing animator; its fever clip starts from normalized
    // time 0.
    InGame::InGameCostInfo* gauge = InGame::HudTemplates::BuildCostInfo(*UI()->MainCanvas());
    auto* animator = gauge->GetComponent<Engine::Animator>();
    animator->Play(InGame::InGameCostInfo::FEVER_TIME_STATE, 0, 0.0f);
    float tweened = 0.0f;
    Engine::Tweens::Value(0.0f, 1.0f, 1.0f, [&tweened](float v) {
        tweened = v;
    }).SetEase(Engine::Ease::Linear);
    // Everything runs for 0.1 s first, so the samples below are taken midway. At that point the
    // delay has about 0.2 s left and the tween stands near 0.1.
    Seconds(0.1);

    InGameSettingPopup* popup = Show<InGameSettingPopup>();
    ASSERT_NE(popup, nullptr);
    // One frame passes after opening, so the samples are taken with the pause already in force.
    Frames(1);
    const double gameTime = Engine::Time::GameTime();
    const float clip = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float value = tweened;
    // One second is longer than the rest of the delay and of the tween, so anything still running
    // would clearly have moved on or finished.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(delayDone) << "a delay";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, clip) << "an animator";
    EXPECT_FLOAT_EQ(tweened, value) << "a tween";
    EXPECT_DOUBLE_EQ(Engine::Time::GameTime(), gameTime) << "game time";

    // The tap has to work at time scale 0, or there would be no way out of the pause.
    Tap(*ButtonOf(*popup, "BTN_Continue"));
    EXPECT_EQ(Shown<InGameSettingPopup>(), nullptr);
    // With 0.1 s spent before the pause, this brings the delay to 0.5 s of running time, past its
    // 0.3 s. The tween gets to about 0.5, so it is still under way.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(delayDone);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, clip);
    EXPECT_GT(tweened, value);
    EXPECT_GT(Engine::Time::GameTime(), gameTime);
    // The record was not cleared in this test, so opening the popup must have made no sound: the
    // only one is the button's.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Button_Big"});
}

TEST_F(SettingPopupTest, ItListsEachChosenPassiveCardOnceEachTimeItOpens) {
    InGame::InGamePassiveCardManager& cards = InGame::InGamePassiveCardManager::Instance();
    // The ids are deliberately out of numeric order, so a list sorted by id would fail the check
    // on the order chosen.
    for (int id : {70101, 70501, 70102})
        cards.AddPassiveCard(id, nullptr);
    // The second opening shows that old slots are not kept: if they were, it would find six
    // instead of three.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        InGameSettingPopup* popup = Show<InGameSettingPopup>();
        ASSERT_NE(popup, nullptr);
        const auto slots = Slots(*popup);
        // The count is asserted because the loop uses each slot's index to read the list of chosen
        // cards.
        ASSERT_EQ(slots.size(), 3u);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::Find(
                cards.SelectedPassiveCards()[i]);
            auto* icon =
                slots[i]->gameObject()->FindChild("IMG_Icon")->GetComponent<Engine::Image>();
            ASSERT_NE(icon->GetSprite(), nullptr);
            EXPECT_EQ(icon->GetSprite(), Atlas()->GetSprite(row.Icon)) << "in the order chosen";
        }
        Tap(*ButtonOf(*popup, "BTN_Continue"));
        ASSERT_EQ(Shown<InGameSettingPopup>(), nullptr);
    }
}

TEST_F(SettingPopupTest, HomeGivesTheBattleUpUnlessItsResultIsShown) {
    struct Case {
        const char* what;
        bool resultShown;
        bool defeat;
    };
    const Case cases[] = {
        {"during the battle", false, true},
        {"with the result shown", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flow is set back for each case; otherwise the defeat state reached in the first
        // would still be there in the second.
        Flow()->Initialize();
        // This flag alone separates the cases. The popup closes and time runs again in both, but
        // the defeat state is entered only while the flag is off.
        battle->SetIsEndGame(c.resultShown);
        InGameSettingPopup* popup = Show<InGameSettingPopup>();
        ASSERT_NE(popup, nullptr);
        Tap(*ButtonOf(*popup, "BTN_Home"));
        EXPECT_EQ(Shown<InGameSettingPopup>(), nullptr);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(Flow()->CheckState<InGame::InGameDefeatState>(), c.defeat);
    }
}

TEST_F(SettingPopupTest, TheSoundButtonOnlySounds) {
    InGameSettingPopup* popup = Show<InGameSettingPopup>();
    ASSERT_NE(popup, nullptr);
    Engine::AudioBackend::Main().Clear();
    Tap(*ButtonOf(*popup, "BTN_Sound"));
    // The same instance must still be up, and the time scale below must still be 0: the button
    // neither closes the popup nor ends the pause.
    EXPECT_EQ(Shown<InGameSettingPopup>(), popup);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Button_Big"});
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
}

}  // namespace

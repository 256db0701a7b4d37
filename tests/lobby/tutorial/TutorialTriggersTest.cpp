// The lesson triggers: the battle lessons armed on the battle's real cost values, with
// code-built card slots standing in for the hand the battle's HUD deals; the lobby lesson
// opened at a lobby entry with its two popups loaded ahead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/card/InGameSkillSlot.h"
#include "battle/stage/InGameStageManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/tutorial/ExecuteTutorialHandler.h"
#include "lobby/tutorial/FocusTutorialHandler.h"
#include "lobby/tutorial/InGameTutorialFocus.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "lobby/tutorial/TutorialRegistration.h"
#include "tests/lobby/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using Quillmoor::InGame::InGameSkillSlot;
using Quillmoor::InGame::InGameStageManager;
using Quillmoor::System::InGameTutorialFocus;
using Quillmoor::System::TutorialFocusItem;
namespace Keys = Quillmoor::System::TutorialFocusKeys;

// Where the stand-in hand's slots sit (virtual-screen pixels).
constexpr Engine::Vector2 SLOT_CENTRES[] = {{240.0f, 200.0f}, {540.0f, 200.0f}, {840.0f, 200.0f}};
constexpr Engine::Vector2 SLOT_SIZE{220.0f, 300.0f};

class TutorialTriggersTest : public TutorialFixture {
protected:
    void TearDown() override {
        _carry.Disconnect();
        TutorialFixture::TearDown();
    }

    // The battle's values as a battle's set-up leaves them (the stage state is one per process:
    // the previous test's values are put back first), with the stage state's own carry
    // listener, which a battle connects before the tutorial's.
    static InGameStageManager& FreshStage() {
        InGameStageManager& stage = InGameStageManager::Instance();
        stage.Cost().SetValue(0);
        stage.CostInc().SetValue(0.0f);
        return stage;
    }
    void ConnectCarry(InGameStageManager& stage) {
        _carry = stage.CostInc().OnValueChanged.Connect([&stage](float value) {
            if (value >= 1.0f) {
                const int whole = static_cast<int>(std::floor(value));
                stage.Cost().SetValue(stage.Cost().Value() + whole);
                stage.CostInc().SetValue(value - static_cast<float>(whole));
            }
        });
    }

    // A hand of card slots on the main canvas, focusable as the armed lessons make them.
    std::vector<Engine::Ref<InGameSkillSlot>> AddHand(int count = 3) {
        std::vector<Engine::Ref<InGameSkillSlot>> slots;
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* object = Quillmoor::UI::TemplateKit::Child(
                *mainCanvas.Get(), "Slot_" + std::to_string(i), {0.0f, 0.0f}, {0.0f, 0.0f},
                SLOT_SIZE, SLOT_CENTRES[i % 3]);
            slots.emplace_back(object->AddComponent<InGameSkillSlot>());
        }
        return slots;
    }

    // The popup of `group` is on screen at its full size (the show has completed).
    static bool PopupShownFor(int group) {
        const TutorialPopup* popup = Tutorial()->TutorialPopupShown();
        return popup != nullptr && popup->TutorialGroupId() == group;
    }
    void Dialogs(int n) {
        for (int i = 0; i < n; ++i) {
            Dialog();
            Frames(1);
        }
    }

private:
    Engine::Connection _carry;
};

// A new player in the tutorial battle: group 1 opens at set-up, group 2 at the next cost above
// 0 once group 1 is done, group 3 at the next cost-increment change with more than 1 cost,
// each battle lesson pointing at its card slot; then the lobby lessons are next.
TEST_F(TutorialTriggersTest, TheBattleLessonsOpenOneAfterAnotherOnTheBattlesValues) {
    BootScene(TUTORIAL_SCENE);
    InGameStageManager& stage = FreshStage();
    ConnectCarry(stage);
    const auto hand = AddHand();
    Engine::Log::Capture log;
    Tutorial()->SetInGameTutorial();
    EXPECT_TRUE(log.Contains("no battle hand to point the lessons at", Engine::LogLevel::Warning))
        << "no battle screen here: the test attaches its own hand";
    InGameTutorialFocus::AttachSkillSlotFocusItems(hand);
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(1); }, 10));
    EXPECT_EQ(Speed(), 0.0f);

    // Cost changes during group 1 open nothing.
    stage.Cost().SetValue(3);
    stage.CostInc().SetValue(0.5f);
    Frames(2);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<TutorialPopup>().size(), 1u);
    Dialogs(3);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 2);
    EXPECT_TRUE(Tutorial()->IsSummonTutorial());
    EXPECT_EQ(Speed(), 1.0f) << "the battle runs between the lessons";

    // Group 2: the next cost change to a value above 0.
    stage.Cost().SetValue(0);
    Frames(2);
    EXPECT_EQ(ShownPopup(), nullptr);
    stage.Cost().SetValue(1);
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(2); }, 10));
    Dialogs(1);
    auto* focus = ShownPopup()->GetComponentInChildren<Quillmoor::System::FocusTutorialHandler>();
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus->Target(), nullptr);
    EXPECT_EQ(focus->Target()->Key(), Keys::IN_GAME_SKILL_SLOT_0);
    EXPECT_FLOAT_EQ(focus->HoleCenter().x, SLOT_CENTRES[0].x - 540.0f);
    EXPECT_FLOAT_EQ(focus->HoleSize().y, SLOT_SIZE.y);
    EXPECT_EQ(Speed(), 0.0f);
    hand[0]->OnTutorialCompleteCallback().Raise();  // the card is played
    EXPECT_EQ(Speed(), 1.0f) << "the summon plays out during the 1.5 s delay";
    RunFor(1.6);
    Dialogs(1);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(Tutorial()->IsUseSkillTutorial());

    // Group 3: an increment change with the cost at 1 opens nothing; one that carries a whole
    // unit into the cost (2) does, the carry having run first.
    stage.Cost().SetValue(1);
    stage.CostInc().SetValue(0.4f);
    Frames(2);
    EXPECT_EQ(ShownPopup(), nullptr);
    stage.CostInc().SetValue(1.3f);
    EXPECT_EQ(stage.Cost().Value(), 2);
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(3); }, 10));
    Dialogs(1);
    auto* execute =
        ShownPopup()->GetComponentInChildren<Quillmoor::System::ExecuteTutorialHandler>();
    ASSERT_NE(execute, nullptr);
    ASSERT_NE(execute->Target(), nullptr);
    EXPECT_EQ(execute->Target()->Key(), Keys::IN_GAME_SKILL_SLOT_1);
    EXPECT_NE(execute->Hint(), nullptr) << "the skill lesson's hint";
    hand[1]->OnTutorialCompleteCallback().Raise();
    RunFor(2.1);
    Dialogs(1);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 4);
    EXPECT_TRUE(Tutorial()->IsClearInGameTutorial());
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"tutorial_1_clear", "tutorial_2_clear",
                                                         "tutorial_3_clear"}));

    // Later changes in this battle open nothing: the lobby opens group 4.
    stage.Cost().SetValue(5);
    stage.CostInc().SetValue(0.9f);
    Frames(2);
    EXPECT_EQ(ShownPopup(), nullptr);
}

// Each battle set-up arms the lessons anew; the previous battle's listeners go, so a trigger
// opens one popup however many battles were set up.
TEST_F(TutorialTriggersTest, ArmingAgainReplacesTheListeners) {
    WriteSave(false, 2);
    BootScene(TUTORIAL_SCENE);
    InGameStageManager& stage = FreshStage();
    const std::size_t costListeners = stage.Cost().OnValueChanged.Count();
    const std::size_t incListeners = stage.CostInc().OnValueChanged.Count();
    Tutorial()->SetInGameTutorial();
    Tutorial()->SetInGameTutorial();
    EXPECT_EQ(stage.Cost().OnValueChanged.Count(), costListeners + 1);
    EXPECT_EQ(stage.CostInc().OnValueChanged.Count(), incListeners + 1);
    Frames(2);
    EXPECT_EQ(ShownPopup(), nullptr) << "group 2 waits for the cost";
    Engine::Log::Capture log;
    stage.Cost().SetValue(1);
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(2); }, 10));
    EXPECT_EQ(log.Count("[ Tutorial ] group 2 row 4"), 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<TutorialPopup>().size(), 1u);
}

// Slot i of the hand gets the lessons' key i and reports as itself; a slot the keys do not
// cover is logged, and one that has an item keeps it.
TEST_F(TutorialTriggersTest, CardSlotsGetTheirFocusItemsByPosition) {
    BootScene(TUTORIAL_SCENE);
    auto hand = AddHand(4);
    hand[2]->gameObject()->AddComponent<TutorialFocusItem>()->Setup("Own_Key", nullptr, nullptr);
    Engine::Log::Capture log;
    InGameTutorialFocus::AttachSkillSlotFocusItems(hand);
    InGameTutorialFocus::AttachSkillSlotFocusItems(hand);  // once is enough
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto items = hand[i]->GetComponents<TutorialFocusItem>();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->Key(), Keys::IN_GAME_SKILL_SLOT_KEYS[i]);
        EXPECT_EQ(items[0]->UIElement(), hand[i]->transform());
        EXPECT_EQ(items[0]->Condition(),
                  static_cast<Quillmoor::System::ITutorialCondition*>(hand[i].Get()));
    }
    EXPECT_EQ(hand[2]->GetComponents<TutorialFocusItem>().size(), 1u);
    EXPECT_EQ(hand[2]->GetComponent<TutorialFocusItem>()->Key(), "Own_Key");
    EXPECT_EQ(hand[3]->GetComponent<TutorialFocusItem>(), nullptr);
    EXPECT_EQ(log.Count("card slot 3 has no focus key"), 2);
    EXPECT_EQ(TutorialFocusItem::Find(Keys::IN_GAME_SKILL_SLOT_1),
              hand[1]->GetComponent<TutorialFocusItem>());
}

// A lobby entry before the clear opens the current group, whatever its number, and leaves one
// entered draw-result and one character popup in the pool for the lesson's later steps.
TEST_F(TutorialTriggersTest, TheLobbyLessonOpensTheCurrentGroupAndLoadsItsPopupsAhead) {
    WriteSave(false, 4);
    BootScene(LOBBY_SCENE);
    Engine::Log::Capture log;
    Tutorial()->SetLobbyTutorial().Forget();
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(4); }, 10));
    EXPECT_TRUE(log.Contains("[ Tutorial ] group 4 row 10 Dialog Tutorial/Portrait_Hero"));
    ASSERT_TRUE(FramesUntil(
        [] {
            return UI()->PooledCount(typeid(Quillmoor::Lobby::LobbyGachaResultPopup)) == 1 &&
                   UI()->PooledCount(typeid(Quillmoor::Lobby::LobbyCharGrowthPopup)) == 1;
        },
        20));
    EXPECT_EQ(Speed(), 1.0f) << "the lobby keeps its speed";
}

// A player who left the tutorial battle early meets that battle lesson in the lobby.
TEST_F(TutorialTriggersTest, ABattleLessonLeftUnfinishedOpensInTheLobby) {
    WriteSave(false, 2);
    BootScene(LOBBY_SCENE);
    Engine::Log::Capture log;
    Tutorial()->SetLobbyTutorial().Forget();
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(2); }, 10));
    EXPECT_TRUE(log.Contains("[ Tutorial ] group 2 row 4 Dialog"));
}

// A game without the popup's screen gets no popup, and the slot is free again at once: each
// later trigger tries anew instead of finding the slot taken for the rest of the run.
TEST_F(TutorialTriggersTest, APopupTheUiManagerCannotMakeLeavesTheSlotFreeForTheNextTrigger) {
    Quillmoor::UI::UIScreenRegistry::ResetForTesting();
    BootScene(LOBBY_SCENE);
    Engine::Log::Capture log;
    for (int trigger = 1; trigger <= 2; ++trigger) {
        SCOPED_TRACE(trigger);
        Tutorial()->CreateTutorialPopup().Forget();
        Frames(3);
        EXPECT_EQ(Tutorial()->TutorialPopupShown(), nullptr);
        EXPECT_TRUE(Tutorial()->CanCreatePopup());
        EXPECT_EQ(log.Count("TutorialPopup"), trigger) << "each trigger asks the UI manager";
    }
    EXPECT_EQ(ShownPopup(), nullptr);
}

// A lobby whose draw-result and character popups cannot be made still opens its lesson; each
// popup that could not be loaded ahead is logged.
TEST_F(TutorialTriggersTest, TheLobbyLessonOpensEvenWhenItsPopupsCannotBeLoadedAhead) {
    WriteSave(false, 4);
    BootScene(LOBBY_SCENE);
    Quillmoor::UI::UIScreenRegistry::ResetForTesting();
    Quillmoor::System::RegisterTutorialScreens();
    Engine::Log::Capture log;
    Tutorial()->SetLobbyTutorial().Forget();
    ASSERT_TRUE(FramesUntil([] { return PopupShownFor(4); }, 10));
    for (const char* name : {"LobbyGachaResultPopup", "LobbyCharGrowthPopup"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(log.Contains(
            std::string("the lobby lesson could not load ") + name + " ahead of its step",
            Engine::LogLevel::Warning));
    }
}

}  // namespace

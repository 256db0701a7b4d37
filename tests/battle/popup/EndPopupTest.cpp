// The end popup over the real save manager and its user-data file: what it shows and records
// for each outcome, the gold slot before the exit, one credit per battle, and the way back to
// the lobby.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/popup/InGameEndPopup.h"
#include "core/save/SaveManager.h"
#include "core/ui/FadeSlot.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;
using InGame::InGameEndPopup;

class EndPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle();
        // An ASSERT that fails inside StartBattle leaves only that function. Without this check
        // SetUp would go on with a battle that never started.
        if (HasFatalFailure())
            return;
        // Past the tutorial the save manager writes the file at each save.
        Save()->IsClearTutorial().SetValue(true);
        battle = MakeBattleScreen();
    }

    static std::string TextOf(const InGameEndPopup& popup, const std::string& path) {
        Engine::GameObject* child = popup.gameObject()->FindChild(path);
        auto* text = child != nullptr ? child->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Only the child's own active flag is read, not its parents'. A child that does not exist
    // counts as not shown.
    static bool IsShown(const InGameEndPopup& popup, const std::string& path) {
        Engine::GameObject* child = popup.gameObject()->FindChild(path);
        return child != nullptr && child->ActiveSelf();
    }
    static Engine::Button* ExitButton(const InGameEndPopup& popup) {
        return popup.gameObject()->FindChild("Panel/BTN_Exit")->GetComponent<Engine::Button>();
    }
    // With exceptions switched off, a missing or broken file parses to a discarded value. The
    // caller has to test is_object() before it reads a key.
    nlohmann::json UserDataFile() const {
        std::ifstream in(GameDataFixture::UserDataFile());
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The battle that the next result is credited to. A test that wants another credit destroys
    // this one and makes a new one.
    InGame::InGameStarter* battle = nullptr;
};

TEST_F(EndPopupTest, EachOutcomeShowsTheHeightAndBestAndRecordsProgressAndGold) {
    // The best shown is the larger of score and old best, whatever the outcome. The best stored
    // depends on it: a clear resets it to 0 and moves one stage on, a defeat keeps the larger
    // value and the stage. So 900 against 500 shows 900 both times, but stores 0 after a clear and
    // 900 after a defeat.
    struct Case {
        const char* what;
        bool cleared;
        int score;
        int best;
        const char* bestShown;
        int bestStored;
        int stageStep;
        const char* sound;
    };
    const Case cases[] = {
        {"a clear below the best", true, 320, 500, " Best : 500 M", 0, 1, "SFX_InGame_Win"},
        {"a clear above the best", true, 900, 500, " Best : 900 M", 0, 1, "SFX_InGame_Win"},
        {"a defeat below the best", false, 320, 500, " Best : 500 M", 500, 0, "SFX_InGame_Defeat"},
        {"a defeat above the best", false, 900, 500, " Best : 900 M", 900, 0, "SFX_InGame_Defeat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is a battle of its own.
        Engine::Object::DestroyImmediate(battle->gameObject());
        battle = MakeBattleScreen();
        Save()->BestScore().SetValue(c.best);
        // Gold and stage carry over from case to case, so the starting values are read anew each
        // time. Over the four cases gold grows by 300 and the stage by 2.
        const int gold = Save()->Gold().Value();
        const int stage = Save()->ClearStageId().Value();
        Stage().Score().SetValue(c.score);
        Stage().Gold().SetValue(75);
        Engine::AudioBackend::Main().Clear();

        InGameEndPopup* popup = Show<InGameEndPopup>(c.cleared);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->IsCleared(), c.cleared);
        EXPECT_EQ(TextOf(*popup, "Panel/TXT_ClearCnt"),
                  std::to_string(c.score) + " <size=60>M</size>");
        EXPECT_EQ(TextOf(*popup, "Panel/TXT_ClearDesc"), c.bestShown);
        EXPECT_EQ(IsShown(*popup, "Light"), c.cleared);
        EXPECT_EQ(IsShown(*popup, "Panel/WinPanel"), c.cleared);
        EXPECT_EQ(IsShown(*popup, "Panel/DefeatPanel"), !c.cleared);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});

        EXPECT_EQ(Save()->BestScore().Value(), c.bestStored);
        EXPECT_EQ(Save()->ClearStageId().Value(), stage + c.stageStep);
        EXPECT_EQ(Save()->Gold().Value(), gold + 75) << "gold is credited in both outcomes";
        const nlohmann::json file = UserDataFile();
        // This must hold before the lookups below, since operator[] with a key throws on a value
        // that is not an object.
        ASSERT_TRUE(file.is_object()) << "saved";
        EXPECT_EQ(file["BestScore"], c.bestStored);
        EXPECT_EQ(file["ClearStageId"], stage + c.stageStep);
        EXPECT_EQ(file["Gold"], gold + 75);
        // The popup is taken down and two frames pass before the next case shows its own.
        UI()->HideUI(popup);
        Frames(2);
    }
}

TEST_F(EndPopupTest, TheExitStaysHiddenUntilTheGoldSlotHasPoppedIn) {
    Stage().Gold().SetValue(120);
    InGameEndPopup* popup = Show<InGameEndPopup>(false);
    ASSERT_NE(popup, nullptr);
    Engine::Button* exit = ExitButton(*popup);
    auto* image = exit->GetComponent<Engine::Image>();
    EXPECT_FALSE(exit->gameObject()->ActiveSelf());
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));

    // The enter animation makes the slot; the slot reports when it has popped in.
    Seconds(0.45);
    auto* slot = popup->gameObject()->GetComponentInChildren<Quillmoor::UI::FadeSlot>();
    ASSERT_NE(slot, nullptr) << "the gold slot";
    EXPECT_EQ(slot->AmountText()->GetText(), "x120");
    ASSERT_NE(slot->IconImg()->GetSprite(), nullptr);
    EXPECT_FALSE(exit->gameObject()->ActiveSelf()) << "still popping in";
    Seconds(0.25);
    EXPECT_TRUE(exit->gameObject()->ActiveSelf());
    Seconds(0.55);
    EXPECT_EQ(image->GetColor(), Engine::Color::White()) << "faded in over half a second";
    // The popup holds a single slot, the one for gold.
    EXPECT_EQ(popup->gameObject()->GetComponentsInChildren<Quillmoor::UI::FadeSlot>().size(), 1u);
}

TEST_F(EndPopupTest, ABattleIsCreditedOnceHoweverOftenItsResultIsShown) {
    // The best of 100 lies below the score of 300, and the first show is a clear. A credited clear
    // therefore leaves 0 stored, which tells it apart from both the old best and the score.
    Save()->BestScore().SetValue(100);
    const int gold = Save()->Gold().Value();
    const int stage = Save()->ClearStageId().Value();
    Stage().Gold().SetValue(40);
    Stage().Score().SetValue(300);

    InGameEndPopup* first = Show<InGameEndPopup>(true);
    ASSERT_NE(first, nullptr);
    // Shown again in the same battle (a second instance while the first is up, then the
    // first again from the pool): the texts show, nothing is credited twice.
    InGameEndPopup* second = Show<InGameEndPopup>(true);
    ASSERT_NE(second, nullptr);
    UI()->HideUI(first);
    UI()->HideUI(second);
    Frames(2);
    // The outcome is switched to a defeat on purpose. If this show were recorded, it would store
    // 300 as the best; the 0 checked below proves that it was not.
    InGameEndPopup* third = Show<InGameEndPopup>(false);
    ASSERT_NE(third, nullptr);
    // The text is worked out on each show from the present values: the stored best is 0 by now and
    // the score is still 300, so 300 is the larger.
    EXPECT_EQ(TextOf(*third, "Panel/TXT_ClearDesc"), " Best : 300 M") << "still shown";
    EXPECT_EQ(Save()->Gold().Value(), gold + 40);
    EXPECT_EQ(Save()->ClearStageId().Value(), stage + 1) << "one stage advanced";
    EXPECT_EQ(Save()->BestScore().Value(), 0) << "the clear's reset stays";
    UI()->HideUI(third);
    Frames(2);

    // The next battle is credited again.
    Engine::Object::DestroyImmediate(battle->gameObject());
    battle = MakeBattleScreen();
    ASSERT_NE(Show<InGameEndPopup>(false), nullptr);
    // The stage still holds 40 gold, so the second battle adds another 40 to the first battle's
    // 40. This one is a defeat, so the best becomes the larger of 0 and 300.
    EXPECT_EQ(Save()->Gold().Value(), gold + 80);
    EXPECT_EQ(Save()->BestScore().Value(), 300);
}

TEST_F(EndPopupTest, TheExitLeadsToTheLobbyOnceAndIgnoresASecondPress) {
    int lobbyBuilds = 0;
    // The builder counts its runs through a reference to the local counter, so a scene change
    // carried out twice would show as 2. It builds just a root canvas with two stretched layers
    // under it.
    Engine::SceneManager::RegisterScene("LobbyScene", [&lobbyBuilds](Engine::Scene&) {
        ++lobbyBuilds;
        Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
        Quillmoor::UI::TemplateKit::Stretch(*root);
        root->AddComponent<Engine::Canvas>();
        Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
        Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
    });
    InGameEndPopup* popup = Show<InGameEndPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The exit has to be active and faded in before it is pressed; the gold slot test above sees
    // that finished by 1.25 s.
    Seconds(1.3);
    Engine::Button* exit = ExitButton(*popup);
    ASSERT_TRUE(exit->gameObject()->ActiveSelf());
    Engine::AudioBackend::Main().Clear();

    // A double tap: the press through the event system, and a second one in the same frame.
    Engine::Log::Capture log;
    Engine::Ref<InGameEndPopup> held = popup;
    Tap(*exit, 2);
    popup->OnClickedExitButton();
    Frames(2);
    EXPECT_FALSE(held.IsAlive()) << "hidden at the first press";
    // The scene change takes time of its own, so the active scene is looked at only after a
    // generous wait.
    Seconds(3.0);
    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "LobbyScene");
    EXPECT_EQ(lobbyBuilds, 1);
    // The second press asked for nothing: no second change for the scene manager to refuse,
    // no second hide.
    EXPECT_FALSE(log.Contains("A scene change is running"));
    EXPECT_FALSE(log.Contains("[InGameEndPopup]"));
    EXPECT_FALSE(log.Contains("already hidden"));
    EXPECT_EQ(Shown<InGameEndPopup>(), nullptr);
}

}  // namespace

// The battle HUD's views over the stage's real observable values: the stage progress and its
// wave markers, the gold view, the cost gauge, the card tooltip, HP bars, damage numbers and
// the hero's HUD with its speech bubbles, each built by the HUD's own template builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/pool/BattlePools.h"
#include "battle/ui/HPBarView.h"
#include "battle/ui/HeroInfo.h"
#include "battle/ui/InGameCostInfo.h"
#include "battle/ui/InGameDamageBase.h"
#include "battle/ui/InGameGoldView.h"
#include "battle/ui/InGameSkillInfo.h"
#include "battle/ui/InGameStageProgress.h"
#include "battle/ui/InGameTopUI.h"
#include "battle/ui/StageInfoSlot.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/data/GetData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/ui/UIShakeEffect.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;
using InGame::HudTemplates;

class HudViewsTest : public HudFixture {
protected:
    // The base set-up comes first because it resets the hub's helpers, the screen registry and the
    // stage values that StartBattle then builds on.
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle();
    }

    Engine::GameObject& Screen() { return *UI()->MainCanvas(); }

    // Null means either that the path has no child or that the child lacks the component. A path
    // may go through several levels, as in "StageInfo_5/IMG_Clear".
    template <typename T>
    static T* Part(const Engine::Component& owner, const std::string& path) {
        Engine::GameObject* child = owner.gameObject()->FindChild(path);
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    // The placeholder keeps a missing text apart from one that is present but empty, and makes a
    // wrong path readable in the failure message.
    static std::string TextOf(const Engine::Component& owner, const std::string& path) {
        auto* text = Part<Engine::Text>(owner, path);
        return text != nullptr ? text->GetText() : "<none>";
    }
    static std::string StateOf(Engine::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(HudViewsTest, AMarkerShowsClearedOnlyOnceItsWaveIsBehindAndTheBossUntilWave16) {
    InGame::InGameStageProgress* progress = HudTemplates::BuildStageProgress(Screen());
    struct Case {
        int marker;
        int currentWave;
        const char* shown;
    };
    // A marker turns to clear when the current wave is greater than its own number, not equal to
    // it: marker 5 is still elite at wave 5 and clear at 6. The boss marker follows the same rule
    // with 15 and 16.
    const Case cases[] = {
        {5, 1, "IMG_Elite"}, {5, 4, "IMG_Elite"},   {5, 5, "IMG_Elite"},
        {5, 6, "IMG_Clear"}, {10, 10, "IMG_Elite"}, {10, 11, "IMG_Clear"},
        {15, 1, "IMG_Boss"}, {15, 15, "IMG_Boss"},  {15, 16, "IMG_Clear"},
    };
    for (const Case& c : cases) {
        progress->SetStageInfoSlots(c.currentWave);
        auto* marker =
            Part<InGame::StageInfoSlot>(*progress, "StageInfo_" + std::to_string(c.marker));
        ASSERT_NE(marker, nullptr) << c.marker;
        EXPECT_EQ(marker->WaveNumber(), c.marker);
        // All three images are checked, not just the expected one, so a marker that switches one
        // on without switching the others off fails.
        for (const char* image : {"IMG_Clear", "IMG_Elite", "IMG_Boss"}) {
            EXPECT_EQ(marker->gameObject()->FindChild(image)->ActiveSelf(),
                      std::string(image) == c.shown)
                << "marker " << c.marker << " at wave " << c.currentWave << ": " << image;
        }
    }
}

TEST_F(HudViewsTest, TheProgressStartsAtZeroMetresWhateverTheLastBattleLeftAndFillsAt1500) {
    // The score keeps its value object from battle to battle.
    Stage().Score().SetValue(700);
    // Wave 6 is past marker 5, so Initialize must show that marker as cleared. Unlike the leftover
    // score, the wave is taken as it stands.
    Stage().Wave().SetValue(6);
    InGame::InGameStageProgress* progress = HudTemplates::BuildStageProgress(Screen());
    progress->Initialize();
    auto* slider = Part<Engine::Slider>(*progress, "Slider");
    EXPECT_EQ(TextOf(*progress, "TXT_Score"), "0m");
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(progress->gameObject()->FindChild("StageInfo_5/IMG_Clear")->ActiveSelf())
        << "markers for the current wave";

    // From here on the view is driven only by setting the stage's values; no refresh is called.
    // The slider is the score over 1500, so 750 gives 0.5.
    Stage().Score().SetValue(750);
    EXPECT_EQ(TextOf(*progress, "TXT_Score"), "750m");
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Stage().Score().SetValue(InGame::InGameStageManager::MAX_SCORE);
    EXPECT_EQ(TextOf(*progress, "TXT_Score"), "1500m");
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // Wave 11 lies between the last two markers: 10 is behind it and clears, 15 is ahead and keeps
    // its boss image.
    Stage().Wave().SetValue(11);
    EXPECT_TRUE(progress->gameObject()->FindChild("StageInfo_10/IMG_Clear")->ActiveSelf());
    EXPECT_TRUE(progress->gameObject()->FindChild("StageInfo_15/IMG_Boss")->ActiveSelf());
}

TEST_F(HudViewsTest, TheGoldViewStartsAtZeroAndFollowsTheStagesGold) {
    // The 90 stands for gold left from an earlier battle: the view must start at 0 despite it and
    // show the stage's figure only from the next change.
    Stage().Gold().SetValue(90);
    InGame::InGameTopUI* top = HudTemplates::BuildTopUI(Screen());
    top->Initialize();
    InGame::InGameGoldView* gold = top->GoldView();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(TextOf(*gold, "TXT_Gold"), "0");
    Stage().Gold().SetValue(135);
    EXPECT_EQ(TextOf(*gold, "TXT_Gold"), "135");
    ASSERT_NE(gold->GoldIconTr(), nullptr);
    EXPECT_EQ(gold->GoldIconTr()->gameObject()->Name(), "IMG_Gold");
}

TEST_F(HudViewsTest, TheCostGaugeAnimatesGainsSpendsAndRefusalsAndIsQuietDuringFever) {
    // Set before Initialize on purpose: unlike the score and gold views, the gauge opens with the
    // stage's present value.
    Stage().Cost().SetValue(3);
    InGame::InGameCostInfo* gauge = HudTemplates::BuildCostInfo(Screen());
    gauge->Initialize();
    auto* animator = gauge->GetComponent<Engine::Animator>();
    auto* fill = Part<Engine::Image>(*gauge, "IMG_Fill");
    Engine::GameObject* fever = gauge->gameObject()->FindChild("FeverTime");
    EXPECT_EQ(TextOf(*gauge, "TXT_Cost"), "3");
    EXPECT_FALSE(fever->ActiveSelf());
    EXPECT_EQ(gauge->CostTr(), fill->transform()) << "where cost pick-ups fly to";

    // The increment is the progress towards the next point of cost, already a fraction, and goes
    // into the fill unscaled.
    Stage().CostInc().SetValue(0.4f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* text;
        const char* state;
        bool feverShown;
    };
    // The steps share one gauge and each depends on the one before, so their order matters: cost
    // goes 3, 4, 2, then fever starts at 2, then 0 and 1. A change is a gain or a spend only by
    // comparison with the previous value. During fever the number keeps following the stage while
    // the animation state stays on fever.
    const Step steps[] = {
        {"a gain", [] { Stage().Cost().SetValue(4); }, "4", InGame::InGameCostInfo::DROP_STATE,
         false},
        {"a spend", [] { Stage().Cost().SetValue(2); }, "2", InGame::InGameCostInfo::SPEND_STATE,
         false},
        {"a refused press", [gauge] { gauge->PlayNoCostAnimation(); }, "2",
         InGame::InGameCostInfo::NO_COST_STATE, false},
        {"fever", [gauge] { gauge->SetupFeverTime(2.0f); }, "2",
         InGame::InGameCostInfo::FEVER_TIME_STATE, true},
        {"a card played during fever", [] { Stage().Cost().SetValue(0); }, "0",
         InGame::InGameCostInfo::FEVER_TIME_STATE, true},
        {"a gain during fever", [] { Stage().Cost().SetValue(1); }, "1",
         InGame::InGameCostInfo::FEVER_TIME_STATE, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(TextOf(*gauge, "TXT_Cost"), step.text) << step.what;
        EXPECT_EQ(StateOf(*animator), step.state) << step.what;
        EXPECT_EQ(fever->ActiveSelf(), step.feverShown) << step.what;
    }
    // No frame runs during the steps, so the shake begun by the third one is still going here. A
    // tick added to the loop could let it finish before this check.
    EXPECT_TRUE(gauge->GetComponent<Quillmoor::UI::UIShakeEffect>()->IsShaking())
        << "the refused press shook the gauge";

    // Slightly longer than the two-second fever, so the frame that ends it has certainly run.
    Seconds(2.05);
    EXPECT_FALSE(fever->ActiveSelf());
    EXPECT_EQ(StateOf(*animator), InGame::InGameCostInfo::IDLE_STATE);
    // The first change after fever compares with the value from before it (2), not with the
    // number shown (1): back to 2 is no gain at all, then 0 is a spend.
    Stage().Cost().SetValue(2);
    EXPECT_EQ(StateOf(*animator), InGame::InGameCostInfo::IDLE_STATE);
    EXPECT_EQ(TextOf(*gauge, "TXT_Cost"), "2");
    Stage().Cost().SetValue(0);
    EXPECT_EQ(StateOf(*animator), InGame::InGameCostInfo::SPEND_STATE);
}

// The gauge keeps the latest end time among the fevers asked for. Fever at 0 s for 2 s ends at 2;
// another at 1 s moves the end to 3; one at 2.5 s for 0.2 s would end at 2.7 and changes nothing.
TEST_F(HudViewsTest, ALaterFeverExtendsTheMarksOneEndAndAShorterOneNeverCutsIt) {
    InGame::InGameCostInfo* gauge = HudTemplates::BuildCostInfo(Screen());
    gauge->Initialize();
    Engine::GameObject* fever = gauge->gameObject()->FindChild("FeverTime");

    gauge->SetupFeverTime(2.0f);
    Seconds(1.0);
    gauge->SetupFeverTime(2.0f);  // ends at 3 s now, not at 2 s
    // Now at 2.5 s, after the first fever's end but before the extended one.
    Seconds(1.5);
    EXPECT_TRUE(fever->ActiveSelf()) << "the first fever's end does not end the mark";
    gauge->SetupFeverTime(0.2f);  // would end at 2.7 s
    // Now at 2.9 s: the short fever is over and 0.1 s of the long one remains. The next wait
    // reaches 3.1 s.
    Seconds(0.4);
    EXPECT_TRUE(fever->ActiveSelf()) << "a shorter fever does not cut the mark";
    Seconds(0.2);
    EXPECT_FALSE(fever->ActiveSelf());
}

TEST_F(HudViewsTest, TheTooltipShowsTheCardInEitherLanguageWhilePressed) {
    InGame::InGameTopUI* top = HudTemplates::BuildTopUI(Screen());
    InGame::InGameSkillInfo* info = top->SkillInfo();
    ASSERT_NE(info, nullptr);
    // Find returns a reference, so a missing row cannot show up as null; comparing the ID confirms
    // that the wanted card was found before its texts are used.
    const auto& card = Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(43101);
    ASSERT_EQ(card.ID, 43101);
    std::vector<std::string> names;
    for (System::Language language : {System::Language::EN, System::Language::KO}) {
        // The language is switched before SetData each time, because this test relies on SetData
        // to fill in the texts for the language then in use.
        Local()->ChangeLanguage(language);
        info->SetData(43101);
        EXPECT_EQ(TextOf(*info, "TXT_Name"), Local()->GetLocalizedString(card.Name));
        EXPECT_EQ(TextOf(*info, "TXT_Desc"), Local()->GetLocalizedString(card.Description));
        EXPECT_FALSE(TextOf(*info, "TXT_Desc").empty());
        names.push_back(TextOf(*info, "TXT_Name"));
    }
    // The checks in the loop look up both sides through the same manager, so they would pass even
    // if the language were ignored. This comparison rules that out.
    EXPECT_NE(names[0], names[1]) << "the two languages differ";
    ASSERT_NE(Part<Engine::Image>(*info, "IMG_Icon")->GetSprite(), nullptr);

    // The tooltip hides by scaling to zero, so its scale, not its active flag, tells whether it
    // can be seen. The waits below give the scaling time to finish.
    EXPECT_FLOAT_EQ(info->transform()->LocalScale().x, 0.0f);
    info->Show();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(info->transform()->LocalScale().x, 1.0f);
    info->Hide();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(info->transform()->LocalScale().x, 0.0f);
}

TEST_F(HudViewsTest, AnHPBarShowsWholeHPAndHidesAtFull) {
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    InGame::HPBarView* bar = HudTemplates::BuildHPBar(*unit, 1.2f);
    const Engine::Color green{0.2f, 0.9f, 0.3f, 1.0f};
    bar->Initialize(green);
    auto* fill = Part<Engine::SpriteRenderer>(*bar, "Fill");
    EXPECT_FALSE(bar->gameObject()->ActiveSelf()) << "hidden until hit";
    EXPECT_EQ(fill->GetColor(), green);

    struct Case {
        float max;
        float cur;
        bool shown;
        float fill;
    };
    // Both figures are cut to whole numbers before they are compared or divided. So 99.6 of 100
    // counts as 99, which still shows the bar, and 75.2 of 150.7 becomes 75 / 150 = 0.5. Negative
    // health is held at 0. A maximum of 0.8 becomes 0, where the division must be avoided: the
    // fill is 0, and the bar hides because 0 of 0 counts as full.
    const Case cases[] = {
        {100.0f, 40.0f, true, 0.4f},  {100.0f, 100.0f, false, 1.0f},  // healed back to full
        {100.0f, 99.6f, true, 0.99f},                                 // 99 of 100
        {150.7f, 75.2f, true, 0.5f},                                  // 75 of 150
        {100.0f, -12.0f, true, 0.0f},                                 // an overkill
        {0.8f, 0.3f, false, 0.0f},                                    // a maximum below 1: 0 of 0
    };
    // The same bar goes through all the cases, so it must come back after hiding at full health.
    for (const Case& c : cases) {
        bar->Refresh(c.max, c.cur);
        EXPECT_EQ(bar->gameObject()->ActiveSelf(), c.shown) << c.max << " / " << c.cur;
        EXPECT_NEAR(fill->transform()->LocalScale().x, c.fill, 1e-5f) << c.max << " / " << c.cur;
    }
    // The bar was built at height 1.2 on a unit left at its starting position, so the point lies
    // at 1.55.
    const Engine::Vector3 point = bar->DamageCreatePoint();
    EXPECT_NEAR(point.y, 1.2f + 0.35f, 1e-5f) << "damage numbers start above the bar";
}

TEST_F(HudViewsTest, ADamageNumberIsTheWholeDamageAndGoesBackToItsPoolAfterASecond) {
    Quillmoor::Pool::DamageTextPool::Instance().ResetRegistry();
    auto* number = Quillmoor::Pool::DamageTextPool::Get<InGame::InGameDamageBase>();
    ASSERT_NE(number, nullptr);
    number->transform()->SetParent(UI()->FloatingCanvas()->transform(), false);
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    number->Initialize(12.9f, red);
    auto* text = Part<Engine::Text>(*number, "TXT_Damage");
    EXPECT_EQ(text->GetText(), "12");
    EXPECT_EQ(text->GetColor(), red);

    Seconds(0.5);
    // Restarting at 0.5 s moves the return from 1.0 s to 1.5 s. The checks fall at 1.25 s, when a
    // leftover first timer would already have parked the number, and at 1.55 s.
    number->Initialize(3.0f, Engine::Color::White());  // taken again: its own second
    Seconds(0.75);
    EXPECT_TRUE(number->gameObject()->ActiveSelf()) << "1.25 s after the first, 0.75 s after";
    Seconds(0.3);
    EXPECT_FALSE(number->gameObject()->ActiveSelf()) << "parked";
    // Getting the same object back shows that it was returned to the pool and not merely switched
    // off.
    EXPECT_EQ(Quillmoor::Pool::DamageTextPool::Get<InGame::InGameDamageBase>(), number);
    Quillmoor::Pool::DamageTextPool::ClearPool();
}

class HeroInfoTest : public HudViewsTest {
protected:
    // The view is built and activated but not initialised, because Initialize starts a bubble of
    // its own. Tests that time a particular bubble leave it out.
    void SetUp() override {
        HudViewsTest::SetUp();
        info = HudTemplates::BuildHeroInfo(Screen());
        info->gameObject()->SetActive(true);
    }
    std::string Bubble() const { return TextOf(*info, "SpeechBubble/TXT_Speech"); }
    Engine::GameObject* BubbleObject() const {
        return info->gameObject()->FindChild("SpeechBubble");
    }
    // Resolves the text in the language set at the time of the call, so a test that changes the
    // language must do so before asking for its expected line.
    std::string Line(int id) const { return Local()->GetLocalizedString(id); }

    InGame::HeroInfo* info = nullptr;
};

TEST_F(HeroInfoTest, FillsAndLevelFollowTheStageAndAMaximumBelowOneShowsEmpty) {
    info->Initialize();
    auto* hp = Part<Engine::Image>(*info, "IMG_HP");
    auto* exp = Part<Engine::Image>(*info, "IMG_Exp");
    EXPECT_EQ(TextOf(*info, "Level/TXT_Level"), "1");
    EXPECT_FLOAT_EQ(exp->FillAmount(), 0.0f);
    // The stage counts levels from 0 and the view shows them from 1, so 2 reads as "3".
    Stage().Level().SetValue(2);
    EXPECT_EQ(TextOf(*info, "Level/TXT_Level"), "3");

    // Health is cut to whole numbers as on the HP bar: 99.6 of 100 fills 0.99, and 0.9 of 0.9 is 0
    // of 0, which shows empty although the hero is at full health.
    const std::pair<std::pair<float, float>, float> cases[] = {
        {{100.0f, 99.6f}, 0.99f}, {{200.0f, 50.0f}, 0.25f}, {{0.9f, 0.9f}, 0.0f}};
    for (const auto& [values, expected] : cases) {
        info->RefreshHP(values.first, values.second);
        EXPECT_NEAR(hp->FillAmount(), expected, 1e-5f) << values.first << " / " << values.second;
    }
}

TEST_F(HeroInfoTest, ABubbleTypesItsLineHoldsItTwoSecondsOfGameTimeAndFades) {
    Local()->ChangeLanguage(System::Language::KO);
    const std::string line = Line(21001);
    const std::size_t length = Engine::Utf8::Length(line);
    // The line must be longer than the five characters allowed below, or the check at 0.1 s could
    // meet a finished line and prove nothing about typing.
    ASSERT_GT(length, 5u);
    info->ShowSpeechBubble(21001);
    EXPECT_TRUE(BubbleObject()->ActiveSelf());
    Seconds(0.1);  // about four characters at 25 ms each
    const std::size_t typed = Engine::Utf8::Length(Bubble());
    EXPECT_GE(typed, 3u);
    EXPECT_LE(typed, 5u);
    EXPECT_EQ(Bubble(), Engine::Utf8::Prefix(line, typed)) << "whole Hangul characters";
    // Counts the full typing time again on top of the 0.1 s already spent, so the last character
    // has been out for about 0.2 s when this ends.
    Seconds(0.025 * static_cast<double>(length) + 0.1);
    EXPECT_EQ(Bubble(), line);
    // About two seconds after the last character: the fade may be starting but cannot have
    // finished. The 0.6 s that follow cover it.
    Seconds(1.8);
    EXPECT_TRUE(BubbleObject()->ActiveSelf()) << "held for two seconds";
    Seconds(0.6);
    EXPECT_FALSE(BubbleObject()->ActiveSelf()) << "faded and off";
}

TEST_F(HeroInfoTest, AtGameSpeedZeroABubbleTypesOneCharacterPerFrameAndStaysUntilTheGameGoesOn) {
    const std::string line = Line(21002);
    // Speed zero must be set before the bubble starts, so that no character is timed at normal
    // speed.
    Flow()->SetUpdateSpeed(0.0f);
    info->ShowSpeechBubble(21002);
    EXPECT_EQ(Engine::Utf8::Length(Bubble()), 1u) << "the first at once";
    Frames(3);
    EXPECT_EQ(Engine::Utf8::Length(Bubble()), 4u) << "then one per frame";
    Frames(static_cast<int>(Engine::Utf8::Length(line)) + 2);
    EXPECT_EQ(Bubble(), line);
    // Seconds counts unscaled time, which goes on at speed zero, while the hold is measured in
    // game time and does not advance.
    Seconds(5.0);
    EXPECT_TRUE(BubbleObject()->ActiveSelf()) << "game time stands still";
    Flow()->SetUpdateSpeed(1.0f);
    // None of the hold was used up while the game stood still, so this wait has to cover all two
    // seconds of it as well as the fade.
    Seconds(2.4);
    EXPECT_FALSE(BubbleObject()->ActiveSelf());
}

TEST_F(HeroInfoTest, ANewBubbleCancelsTheOneStillPrinting) {
    const std::string second = Line(21102);
    info->ShowSpeechBubble(21101);
    Seconds(0.2);
    info->ShowSpeechBubble(21102);
    // The frame limit stops a line that never completes from hanging the run; the assertion after
    // the loop then reports it. Checking the prefix on every frame catches even a single character
    // written by the cancelled bubble.
    for (int frame = 0; frame < 200 && Bubble() != second; ++frame) {
        Frames(1);
        ASSERT_EQ(Bubble(), Engine::Utf8::Prefix(second, Engine::Utf8::Length(Bubble())))
            << "frame " << frame << ": only the new line is typed";
    }
    ASSERT_EQ(Bubble(), second);
    // One hold and one fade, timed from the second line's end.
    Seconds(1.9);
    // At 1.9 s the second line's hold is not yet over. If the first bubble's timer had survived,
    // it could switch the shared bubble off at the wrong moment.
    EXPECT_TRUE(BubbleObject()->ActiveSelf());
    EXPECT_EQ(Bubble(), second);
    Seconds(0.5);
    EXPECT_FALSE(BubbleObject()->ActiveSelf());
}

TEST_F(HeroInfoTest, TheStartBubbleIsOneOfTheStartLines) {
    info->Initialize();
    // The whole line must be out by now, since it is compared with complete lines, and the hold
    // must not be over. At 25 ms a character, 1.5 s is enough for about 60 characters.
    Seconds(1.5);
    const std::vector<std::string> lines{Line(21001), Line(21002), Line(21003)};
    EXPECT_NE(std::find(lines.begin(), lines.end(), Bubble()), lines.end()) << Bubble();
}

}  // namespace

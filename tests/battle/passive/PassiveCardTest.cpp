// The passive cards over the game's own card table: which cards a level-up may offer, the
// cards chosen so far and the bar that groups them, and the level-up popup through the real UI
// manager and event system at game speed 0.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/passive/InGamePassiveCardInfo.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/PassiveCardSlot.h"
#include "battle/passive/templates/PassiveCardTemplates.h"
#include "battle/ui/InGameDefaultSlot.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"
#include "core/ui/UIFadeEffect.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;
using InGame::InGamePassiveCardManager;
using InGame::InGamePassiveCardPopup;
using InGame::PassiveCardSlot;
using Tamsel::Zqv::PassiveCardData;

// Expected names, icons and grades are read from the same table the game uses. A changed look of a
// card therefore does not break these tests, while a changed id does.
const PassiveCardData& Row(int id) {
    return Tamsel::DataControl::GetData<PassiveCardData>::Find(id);
}

class PassiveCardTest : public HudFixture {
protected:
    void SetUp() override {
        // The HUD fixture has to be up before the battle starts. Every test then begins without a
        // chosen card, which the first offers and the checks for an empty selection depend on.
        HudFixture::SetUp();
        StartBattle();
    }
    static InGamePassiveCardManager& Cards() { return InGamePassiveCardManager::Instance(); }
    // No unit is passed here or in Choose, so what moves the offer in these tests is the set of
    // cards chosen so far.
    static std::vector<int> Offered() { return Cards().GetCanSelectedPassiveCards(nullptr); }
    static void Choose(int id) { Cards().AddPassiveCard(id, nullptr); }

    // The slots come in the order of the ids given to the popup, so slots[1] stands for the second
    // card offered; the tap test relies on that.
    static std::vector<PassiveCardSlot*> SlotsOf(const InGamePassiveCardPopup& popup) {
        return popup.gameObject()->FindChild("Slots")->GetComponentsInChildren<PassiveCardSlot>();
    }
    static std::string TextOf(const Engine::Component& part, const std::string& path) {
        return part.gameObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(PassiveCardTest, ACardBuildingOnAnotherIsOfferedOnlyOnceThatOneIsChosenAndNoCardTwice) {
    // Cards building on nothing, in table order; the rest build on a card, a skill or a buff.
    const std::vector<int> first{70101, 70201, 70301, 70501, 70601, 70701, 71201, 71202};
    EXPECT_EQ(Offered(), first);

    struct Step {
        int chosen;
        std::vector<int> offered;
    };
    // The steps add up, as nothing is cleared between them. 70101 makes way for 70102 and that for
    // 70103, 71202 opens 70401, and 71201 opens 70801. New cards take their place in table order,
    // not at the end: 70401 appears between 70301 and 70501.
    const Step steps[] = {
        {70101, {70102, 70201, 70301, 70501, 70601, 70701, 71201, 71202}},
        {70102, {70103, 70201, 70301, 70501, 70601, 70701, 71201, 71202}},
        {71202, {70103, 70201, 70301, 70401, 70501, 70601, 70701, 71201}},
        {71201, {70103, 70201, 70301, 70401, 70501, 70601, 70701, 70801}},
    };
    for (const Step& step : steps) {
        Choose(step.chosen);
        EXPECT_EQ(Offered(), step.offered) << "after " << step.chosen;
    }
    // The selection keeps the order of choosing, so 71202 stands before 71201 although the table
    // has them the other way round.
    EXPECT_EQ(Cards().SelectedPassiveCards(), (std::vector<int>{70101, 70102, 71202, 71201}));
    Cards().Clear();
    EXPECT_TRUE(Cards().SelectedPassiveCards().empty());
    // Clearing must also undo what the choices unlocked, and offer the chosen cards again.
    EXPECT_EQ(Offered(), first);
}

TEST_F(PassiveCardTest, AChosenCardIsRecordedAndAnnouncedAndTheBestOfEachGroupIsKept) {
    std::vector<int> announced;
    Engine::Connection listening =
        Cards().OnAddPassiveCard.Connect([&announced](int id) { announced.push_back(id); });
    // 70102 is chosen before 70101 on purpose: group 1 must keep 70102, so the best card cannot
    // simply be the latest one. It also shows that adding a card does not check whether it was on
    // offer, since 70102 builds on 70101.
    for (int id : {70102, 70501, 70101, 71201})
        Choose(id);
    EXPECT_EQ(announced, (std::vector<int>{70102, 70501, 70101, 71201}));
    const std::map<int, int> best{{1, 70102}, {5, 70501}, {12, 71201}};
    EXPECT_EQ(Cards().GetPassiveCardIdsToPrint(), best);
    EXPECT_EQ(Cards().GetBestCardInGroup(1), 70102);
    EXPECT_EQ(Cards().GetBestCardInGroup(3), 0) << "a group without a chosen card";
}

TEST_F(PassiveCardTest, TheBarKeepsOneSlotPerGroupShowingItsLatestCard) {
    InGame::InGamePassiveCardInfo* bar =
        InGame::PassiveCardTemplates::BuildPassiveCardInfo(*UI()->MainCanvas());
    // From here on the bar follows the manager by itself: the test only chooses cards and never
    // tells the bar about them.
    bar->Initialize();
    // Collected afresh at each call, because slots come and go during the test and an earlier list
    // would be out of date.
    auto slots = [bar] {
        return bar->gameObject()->GetComponentsInChildren<InGame::InGameDefaultSlot>();
    };
    auto icon = [](InGame::InGameDefaultSlot* slot) {
        return slot->gameObject()
            ->FindChild("IMG_Icon")
            ->GetComponent<Engine::Image>()
            ->GetSprite();
    };
    auto frame = [](InGame::InGameDefaultSlot* slot) {
        return slot->gameObject()->FindChild("IMG_Frame")->GetComponent<Engine::Image>();
    };
    Choose(70101);
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(icon(slots()[0]), Atlas()->GetSprite(Row(70101).Icon));
    EXPECT_EQ(frame(slots()[0])->GetSprite(), Atlas()->GetSlotFrameSprite(Row(70101).Grade));
    Choose(70102);  // the same group
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(icon(slots()[0]), Atlas()->GetSprite(Row(70102).Icon));
    EXPECT_EQ(frame(slots()[0])->GetSprite(), Atlas()->GetSlotFrameSprite(Row(70102).Grade));
    EXPECT_FLOAT_EQ(frame(slots()[0])->PixelsPerUnitMultiplier(), 2.0f);
    Choose(70501);
    ASSERT_EQ(slots().size(), 2u);
    EXPECT_EQ(icon(slots()[1]), Atlas()->GetSprite(Row(70501).Icon));

    bar->Clear();
    // The slots are counted only after a frame, so Clear need not take them out of the tree on the
    // spot.
    Frames(1);
    EXPECT_TRUE(slots().empty());
    // 70201 belongs to a group the bar has not shown, so a bar still listening would add a slot
    // for it within the next frame.
    Choose(70201);
    Frames(1);
    EXPECT_TRUE(slots().empty()) << "no longer following";
}

TEST_F(PassiveCardTest, ASlotShowsItsCardInEitherLanguageWithItsStarsLit) {
    for (System::Language language : {System::Language::EN, System::Language::KO}) {
        // The language changes before the popup is shown, so the slot fills in its texts under the
        // new one.
        Local()->ChangeLanguage(language);
        auto* popup = Show<InGamePassiveCardPopup>(std::vector<int>{70103});
        ASSERT_NE(popup, nullptr);
        const auto slots = SlotsOf(*popup);
        ASSERT_EQ(slots.size(), 1u);
        PassiveCardSlot* slot = slots[0];
        const PassiveCardData& row = Row(70103);
        EXPECT_EQ(TextOf(*slot, "TXT_Name"), Local()->GetLocalizedString(row.Name));
        EXPECT_EQ(TextOf(*slot, "TXT_Description"), Local()->GetLocalizedString(row.Description));
        // Two empty strings would pass the comparison above; this rules out a missing text.
        EXPECT_FALSE(TextOf(*slot, "TXT_Name").empty());
        EXPECT_EQ(
            slot->gameObject()->FindChild("IMG_Frame")->GetComponent<Engine::Image>()->GetSprite(),
            Atlas()->GetPassiveCardFrameSprite(row.Grade));
        auto stars = slot->gameObject()
                         ->FindChild("Stars")
                         ->GetComponentsInChildren<Quillmoor::UI::UIFadeEffect>(true);
        ASSERT_EQ(stars.size(), 3u);
        // All three stars exist whatever the card's grade, and an enabled fade effect marks a lit
        // one. With a StarCount of 2 the expected states are on, on, off.
        for (std::size_t i = 0; i < stars.size(); ++i)
            EXPECT_EQ(stars[i]->Enabled(), static_cast<int>(i) < row.StarCount) << i;
        // The popup must be gone before the next language is tried. No card was chosen, so the
        // second pass starts from the same state.
        UI()->HideUI(popup);
        Frames(2);
    }
}

TEST_F(PassiveCardTest, ALevelUpAtGameSpeedZeroTakesExactlyOneCard) {
    // Set before the popup appears, so its opening, its choice and its closing all have to run on
    // unscaled time.
    Flow()->SetUpdateSpeed(0.0f);
    auto* popup = Show<InGamePassiveCardPopup>(std::vector<int>{70101, 70201, 70301});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsDone());
    const auto slots = SlotsOf(*popup);
    ASSERT_EQ(slots.size(), 3u);
    Frames(1);
    // Only one frame has passed, so the cards are still opening and this tap must be ignored;
    // otherwise 70101 would be chosen.
    Tap(*slots[0]);  // before the cards have opened
    EXPECT_TRUE(Cards().SelectedPassiveCards().empty());

    // The wait adds up to 0.85 s, by which time all three cards have to stand at full scale and
    // accept a tap.
    Seconds(0.25 + 0.15 * 2 + 0.3);
    for (PassiveCardSlot* slot : slots)
        EXPECT_NEAR(slot->transform()->LocalScale().x, 1.0f, 1e-4f) << "opened";
    // Two quick taps on two cards: the first is the choice.
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    // Taps are scheduled on the unscaled clock, which runs on at speed 0. The second follows 0.02
    // s after the first, so the popup has to close itself to input at the first choice, not when
    // it disappears.
    const double now = Engine::Time::UnscaledElapsedTime();
    source->Tap(now + 0.02, CentreOf(*slots[1]));
    source->Tap(now + 0.04, CentreOf(*slots[2]));
    Engine::Input::SetSource(source);
    Frames(4);
    EXPECT_EQ(Cards().SelectedPassiveCards(), std::vector<int>{70201});
    EXPECT_EQ(slots[1]->GetComponent<Engine::Animation>()->CurrentClip(),
              PassiveCardSlot::SELECT_CLIP);
    // Every card but the chosen one is dimmed, including the one that got the second tap.
    EXPECT_EQ(slots[0]->GetComponent<Engine::Animation>()->CurrentClip(),
              PassiveCardSlot::DIM_CLIP);
    EXPECT_EQ(slots[2]->GetComponent<Engine::Animation>()->CurrentClip(),
              PassiveCardSlot::DIM_CLIP);

    // The popup outlives the choice so that the clips can be seen: it is still open after 0.4 s
    // and done 0.15 s later. The stage can wait on IsDone, which must not turn true at the tap
    // itself.
    Seconds(0.4);
    EXPECT_FALSE(popup->IsDone());
    Seconds(0.15);
    EXPECT_TRUE(popup->IsDone());
    EXPECT_EQ(Shown<InGamePassiveCardPopup>(), nullptr);
    // Checked again after closing, because the close must not add a second card.
    EXPECT_EQ(Cards().SelectedPassiveCards(), std::vector<int>{70201});
    // The list is exact, so neither the early tap nor the second one may have played a sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_OutGame_LevelUp", "SFX_Gacha_Summon"}));
    EXPECT_FLOAT_EQ(Flow()->UpdateSpeed(), 0.0f) << "the stage resumes the battle, not the popup";
}

TEST_F(PassiveCardTest, APopupWithNothingToChooseClosesByItselfSoTheBattleNeverWaits) {
    Flow()->SetUpdateSpeed(0.0f);
    // Three ways to have no cards: an empty any, a string where a vector of ids is expected, and a
    // vector of the right type with no ids. The popup has to handle the first two without letting
    // a failed cast escape.
    const std::pair<const char*, std::any> cases[] = {
        {"no argument", std::any()},
        {"an argument of another type", std::any(std::string("70101"))},
        {"an empty offer", std::any(std::vector<int>{})},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        auto* popup = Show<InGamePassiveCardPopup>(data);
        ASSERT_NE(popup, nullptr);
        // The speed is still 0, so a popup that waited on game time would stay open here and hold
        // up the battle.
        Seconds(0.3);
        EXPECT_TRUE(popup->IsDone());
        EXPECT_EQ(Shown<InGamePassiveCardPopup>(), nullptr);
        EXPECT_TRUE(Cards().SelectedPassiveCards().empty());
    }
}

}  // namespace

/*
 * Drives the shop page through pointer taps or direct button presses and checks what each purchase
 * does to currencies, card growth, the result popup, toasts, sounds and the user-data file. A test
 * enters the shop first, which boots the managers and places the page, and then finds buttons by
 * package and draw size. A paid draw ends with the result popup on screen, so tests that go on
 * pressing close it first. Draws are made repeatable by seeding the shared gameplay random stream
 * right before a press and comparing with rows worked out from a separate stream of the same seed.
 * Tests of failing draws swap in tables whose weights or rows leave a draw without a reward.
 */
#include "lobby/shop/LobbyShopPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/util/RandomUtil.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/gacha/templates/GachaResultTemplate.h"
#include "lobby/shop/InAppPackageSlot.h"
#include "lobby/shop/LobbyPurchaseBTN.h"
#include "lobby/shop/LobbyPurchaseBTNController.h"
#include "lobby/shop/LobbyPurchaseHelper.h"
#include "lobby/shop/ShopRegistration.h"
#include "lobby/shop/templates/ShopTemplates.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/lobby/shop/ShopFixture.h"

namespace {

using namespace ShopTest;
using Quillmoor::Lobby::InAppPackageSlot;
using Quillmoor::Lobby::LobbyGachaResultPopup;
using Quillmoor::Lobby::LobbyPurchaseBTN;
using Quillmoor::Lobby::LobbyShopPopup;
using Quillmoor::Lobby::ShopPrice;
using Tamsel::Zqv::ItemType;

using ItemAmounts = std::vector<LobbyGachaResultPopup::ItemAmount>;

// The colours a price label takes: white when the balance covers the price, red when it falls
// short.
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

// The scripted ten-draw (rows 1, 1, 1, 2, 2, 5, 5, 7, 7, 9) summed per card.
const ItemAmounts LESSON_RESULTS{{11101, 15}, {11102, 10}, {11301, 4}, {11402, 2}, {11501, 1}};

// The order of the enumerators matters here and in Draw: both are cast to array indices when
// presses are counted.
enum class Package { Character, Skill };
enum class Draw { X1, X10 };

// One price button with the price it must show and charge, and the virtual-screen point that must
// hit it.
struct ButtonCase {
    const char* name;
    Package package;
    Draw draw;
    ShopPrice price;
    Engine::Vector2 tap;
};
const ButtonCase BUTTONS[] = {
    {"character x1", Package::Character, Draw::X1, Quillmoor::Lobby::CHARACTER_X1_PRICE,
     Quillmoor::Lobby::CHARACTER_X1_TAP},
    {"character x10", Package::Character, Draw::X10, Quillmoor::Lobby::CHARACTER_X10_PRICE,
     Quillmoor::Lobby::CHARACTER_X10_TAP},
    {"skill x1", Package::Skill, Draw::X1, Quillmoor::Lobby::SKILL_X1_PRICE,
     Quillmoor::Lobby::SKILL_X1_TAP},
    {"skill x10", Package::Skill, Draw::X10, Quillmoor::Lobby::SKILL_X10_PRICE,
     Quillmoor::Lobby::SKILL_X10_TAP},
};

// Helpers shared by the shop tests. EnterShop has to run before those that look up buttons,
// because they start from the page it places.
class ShopPageTest : public ShopFixture {
protected:
    // A returning player past the tutorial, or a new one, with the shop page entered.
    void EnterShop(bool clearedTutorial, std::int32_t gold = 100000, std::int32_t dia = 100000) {
        // Without a cleared tutorial no file is written, so the gold and dia arguments have no
        // effect and the game starts with a new player's own amounts.
        if (clearedTutorial)
            WriteSave(true, gold, dia);
        BootGame();
        if (HasFatalFailure())
            return;
        page = PlaceShopPage();
        ASSERT_NE(page, nullptr);
    }

    // Slots are told apart by their position among the page's children alone: the first is the
    // character package, the second the skill package. Any count other than two fails the test and
    // gives null instead of a wrong slot.
    InAppPackageSlot* PackageOf(Package package) const {
        std::vector<InAppPackageSlot*> packages =
            page->gameObject()->GetComponentsInChildren<InAppPackageSlot>(true);
        EXPECT_EQ(packages.size(), 2u);
        return packages.size() == 2 ? packages[package == Package::Character ? 0 : 1] : nullptr;
    }
    // Passes on the null of a missing slot, so a caller can assert on the button alone.
    LobbyPurchaseBTN* ButtonOf(Package package, Draw draw) const {
        InAppPackageSlot* slot = PackageOf(package);
        return slot == nullptr ? nullptr : draw == Draw::X1 ? slot->X1() : slot->X10();
    }
    // Knows two currencies: any type other than Gold is answered with the dia balance.
    static Quillmoor::ObservableProperty<std::int32_t>& Currency(ItemType type) {
        return type == ItemType::Gold ? Save()->Gold() : Save()->Dia();
    }
    // Finds the label by its object name, among inactive children as well, because one test reads
    // prices while the page is switched off. Null when no text has that name.
    static Engine::Text* PriceText(LobbyPurchaseBTN* button) {
        for (Engine::Text* text : button->gameObject()->GetComponentsInChildren<Engine::Text>(true))
            if (text->Name() == "TXT_Price")
                return text;
        return nullptr;
    }
    // Sums the pieces over all cards; the inner pair is level, then pieces. Comparing the sum
    // before and after a press shows whether anything was granted, without knowing which card.
    static std::int32_t TotalPieces() {
        std::int32_t total = 0;
        for (const auto& [id, growth] : Growths())
            total += growth.second;
        return total;
    }

    // A toast was asked for by name: shown on the floating canvas once the toast's screen is
    // registered, and until then refused by the UI manager with the name in the log.
    bool ToastRequested(const Engine::Log::Capture& log) const {
        // While the toast's screen is not registered, the logged error is the evidence, so the
        // capture passed in must have been started before the press.
        if (Quillmoor::UI::UIScreenRegistry::Find("FloatingNotification") == nullptr)
            return log.Contains("FloatingNotification", Engine::LogLevel::Error);
        for (Engine::GameObject* child : floatingCanvas->Children())
            if (child->Name() == "FloatingNotification" && child->ActiveSelf())
                return true;
        return false;
    }

    // A refusal's toast stays its second on screen; the next case starts once it has gone, so
    // a toast seen after a press is that press's own.
    void WaitForToastsToGo() {
        const auto showing = [this] {
            for (Engine::GameObject* child : floatingCanvas->Children())
                if (child->Name() == "FloatingNotification" && child->ActiveSelf())
                    return true;
            return false;
        };
        // The limit of 180 frames turns a toast that never leaves into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < 180 && showing(); ++i)
            loop.Tick();
        EXPECT_FALSE(showing());
    }

    // Closes the result popup as the player does: one tap completes the reveal, the next
    // closes it.
    void CloseResults() {
        ASSERT_NE(ShownResults(), nullptr);
        // Each Tap also runs SHOW_FRAMES frames, which gives the popup time to react before the
        // second tap and before the check that it has gone.
        Tap(Quillmoor::Lobby::GACHA_RESULT_SKIP_AND_CLOSE_TAP);
        Tap(Quillmoor::Lobby::GACHA_RESULT_SKIP_AND_CLOSE_TAP);
        ASSERT_EQ(ShownResults(), nullptr);
    }

    // The rows a draw of `count` must give from a gameplay stream seeded with `seed`: a grade
    // by the data manager's weights, then a row of that grade of the group in table order.
    static std::vector<GachaData> ExpectedDraws(std::uint64_t seed, std::int32_t group, int count) {
        // A local stream, so working out the expectation does not advance the gameplay stream the
        // game draws from.
        Engine::RandomStream stream(seed);
        const std::vector<float>& weights = Data()->GachaProbabilities();
        std::vector<GachaData> rows;
        for (int i = 0; i < count; ++i) {
            // Each draw takes one Value for the grade and then one Index for the row; swapping the
            // two would shift all later results. The flag is a zero-based index into the weights,
            // so index 0 becomes grade 1.
            const int grade =
                Quillmoor::Common::RandomUtil::FlagForValue(weights, stream.Value()) + 1;
            std::vector<GachaData> ofGrade;
            for (const GachaData& row : Tamsel::DataControl::GetData<GachaData>::FindAll())
                if (row.GachaGroupId == group && row.GachaGrade == grade)
                    ofGrade.push_back(row);
            // A grade without rows gives an empty list rather than a partial one, which callers
            // catch by comparing the size with the count they asked for.
            if (ofGrade.empty())
                return {};
            rows.push_back(
                ofGrade[static_cast<std::size_t>(stream.Index(static_cast<int>(ofGrade.size())))]);
        }
        return rows;
    }

    LobbyShopPopup* page = nullptr;
};

// Checks the published tap points from end to end: the point must reach its own button, not a
// neighbour, and charge that button's price.
TEST_F(ShopPageTest, EveryTapPointPressesItsOwnPriceButtonThroughTheEventSystem) {
    EnterShop(true);
    // A fatal assertion inside EnterShop ends only EnterShop, so the test has to stop here itself
    // before it uses the page.
    ASSERT_NE(page, nullptr);
    // Indexed by package, then by draw size.
    int presses[2][2] = {};
    std::vector<Engine::Connection> counters;
    for (Package package : {Package::Character, Package::Skill})
        for (Draw draw : {Draw::X1, Draw::X10})
            counters.push_back(
                ButtonOf(package, draw)->OnTutorialCompleteCallback().Connect([&, package, draw] {
                    // The package and draw are captured by value because the loop variables are
                    // gone by the time a press arrives; the counters are captured by reference.
                    ++presses[static_cast<int>(package)][static_cast<int>(draw)];
                }));
    for (const ButtonCase& c : BUTTONS) {
        SCOPED_TRACE(c.name);
        LobbyPurchaseBTN* button = ButtonOf(c.package, c.draw);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ItemType(), c.price.currency);
        EXPECT_EQ(button->Price(), c.price.price);
        const std::int32_t before = Currency(c.price.currency).Value();

        // All four counters are checked after each tap, so a tap that also reached a second button
        // would fail.
        Tap(c.tap);
        for (Package package : {Package::Character, Package::Skill})
            for (Draw draw : {Draw::X1, Draw::X10})
                EXPECT_EQ(presses[static_cast<int>(package)][static_cast<int>(draw)],
                          package == c.package && draw == c.draw ? 1 : 0);
        EXPECT_EQ(Currency(c.price.currency).Value(), before - c.price.price);
        // The popup has to be gone before the next tap, which would otherwise go to the popup.
        CloseResults();
        // Only the counter of this case was raised; clearing it brings all four back to zero for
        // the next round.
        presses[static_cast<int>(c.package)][static_cast<int>(c.draw)] = 0;
    }
}

// Runs as a new player, the one who gets the lesson, and ties its focus item to the character
// ten-draw button in three ways: by key, by completion condition and by UI element.
TEST_F(ShopPageTest, TheLessonsFocusItemMarksTheCharacterTenDrawAndNothingElse) {
    EnterShop(false);
    ASSERT_NE(page, nullptr);
    auto items =
        page->gameObject()->GetComponentsInChildren<Quillmoor::System::TutorialFocusItem>();
    ASSERT_EQ(items.size(), 1u);
    const auto* item = items.front();
    EXPECT_EQ(item->Key(), Quillmoor::System::TutorialFocusKeys::LOBBY_SHOP_CHARACTER_X10);
    LobbyPurchaseBTN* x10 = ButtonOf(Package::Character, Draw::X10);
    // The cast to the interface makes both sides pointers to the same base part of the button;
    // they could not be compared as the same type otherwise.
    EXPECT_EQ(item->Condition(), static_cast<Quillmoor::System::ITutorialCondition*>(x10));
    ASSERT_NE(item->UIElement(), nullptr);
    EXPECT_EQ(item->UIElement()->gameObject(), x10->gameObject());
    // The hole the lesson cuts covers the point a script taps.
    const auto corners = item->UIElement()->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their difference is the size: corners (100, 200)
    // and (400, 300) give a rectangle at (100, 200) that is 300 wide and 100 high.
    const Engine::Rect hole(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    EXPECT_TRUE(hole.Contains(Quillmoor::Lobby::CHARACTER_X10_TAP));
    // The lobby finds the page's scroll view to switch it off during the lesson.
    EXPECT_NE(page->gameObject()->GetComponentInChildren<Engine::ScrollRect>(), nullptr);
}

// Tries each button at the edge of affordability. For the skill ten-draw at 270 dia, a balance of
// 270 must buy and end at 0, while 269 must stay 269.
TEST_F(ShopPageTest, PaymentTakesExactlyThePriceAndOneShortChangesNothingButTheToast) {
    struct Case {
        const char* name;
        Package package;
        Draw draw;
        std::int32_t shortBy;  // 0: exactly the price
    };
    // Exact and short cases alternate per button. All run on one page, so each sets both balances
    // itself and leaves no popup open for the next.
    const Case cases[] = {
        {"gold x1, exact", Package::Character, Draw::X1, 0},
        {"gold x1, one short", Package::Character, Draw::X1, 1},
        {"gold x10, exact", Package::Character, Draw::X10, 0},
        {"gold x10, one short", Package::Character, Draw::X10, 1},
        {"dia x1, exact", Package::Skill, Draw::X1, 0},
        {"dia x1, one short", Package::Skill, Draw::X1, 1},
        {"dia x10, exact", Package::Skill, Draw::X10, 0},
        {"dia x10, one short", Package::Skill, Draw::X10, 1},
    };
    EnterShop(true);
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyPurchaseBTN* button = ButtonOf(c.package, c.draw);
        ASSERT_NE(button, nullptr);
        const ItemType currency = button->ItemType();
        // The currency that must stay untouched. It is set to 5000, more than any of the prices,
        // so a button that charged the wrong one would succeed and be noticed.
        const ItemType other = currency == ItemType::Gold ? ItemType::Dia : ItemType::Gold;
        const std::int32_t price = button->Price();
        Currency(currency).SetValue(price - c.shortBy);
        Currency(other).SetValue(5000);
        EXPECT_EQ(PriceText(button)->GetColor(), c.shortBy == 0 ? WHITE : RED)
            << "the label follows the currency at once";
        const std::int32_t piecesBefore = TotalPieces();
        int raised = 0;
        Engine::Connection tutorial =
            button->OnTutorialCompleteCallback().Connect([&] { ++raised; });
        // The wait comes before the sound journal is cleared and the log capture begins, so
        // nothing from the previous case is counted for this press.
        WaitForToastsToGo();
        Engine::AudioBackend::Main().Clear();
        Engine::Log::Capture log;

        // Pressed directly instead of through a tap, since this test is about payment and not
        // about where the button lies.
        button->gameObject()->GetComponent<Engine::Button>()->Press();
        Frames(SHOW_FRAMES);

        EXPECT_EQ(raised, 1) << "the lesson's callback comes paid or not";
        EXPECT_EQ(Sounds("SFX_Button_Big"), 1);
        EXPECT_EQ(Currency(other).Value(), 5000);
        if (c.shortBy == 0) {
            EXPECT_EQ(Currency(currency).Value(), 0);
            // The balance is now 0, which is below the price, so the label must have turned red by
            // itself.
            EXPECT_EQ(PriceText(button)->GetColor(), RED);
            EXPECT_GT(TotalPieces(), piecesBefore);
            ASSERT_NE(ShownResults(), nullptr);
            EXPECT_FALSE(ToastRequested(log));
            CloseResults();
        } else {
            // The short cases all lack exactly one, so this is the balance that was set before the
            // press.
            EXPECT_EQ(Currency(currency).Value(), price - 1);
            EXPECT_EQ(TotalPieces(), piecesBefore) << "nothing granted";
            EXPECT_EQ(ShownResults(), nullptr);
            EXPECT_TRUE(ToastRequested(log));
        }
    }
}

TEST_F(ShopPageTest, PricesShowThousandsSeparatorsAndTheirColourFollowsTheCurrencyOffScreen) {
    // The balances sit on the edges: 1500 gold exactly covers the ten-draw, so equality counts as
    // affordable, and 29 dia is one below the cheaper skill price of 30.
    EnterShop(true, 1500, 29);
    ASSERT_NE(page, nullptr);
    struct Case {
        Package package;
        Draw draw;
        const char* text;
        Engine::Color colour;
    };
    const Case cases[] = {
        {Package::Character, Draw::X1, "200", WHITE},
        {Package::Character, Draw::X10, "1,500", WHITE},
        {Package::Skill, Draw::X1, "30", RED},
        {Package::Skill, Draw::X10, "270", RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Text* text = PriceText(ButtonOf(c.package, c.draw));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(text->GetColor(), c.colour);
    }
    // Another page is on screen; the price buttons keep following the currencies.
    page->gameObject()->SetActive(false);
    // One gold less turns only the character ten-draw red, as 1499 still covers 200. The 270 dia
    // cover both skill prices, so both of those labels go from red to white.
    Save()->Gold().SetValue(1499);
    Save()->Dia().SetValue(270);
    EXPECT_EQ(PriceText(ButtonOf(Package::Character, Draw::X1))->GetColor(), WHITE);
    EXPECT_EQ(PriceText(ButtonOf(Package::Character, Draw::X10))->GetColor(), RED);
    EXPECT_EQ(PriceText(ButtonOf(Package::Skill, Draw::X1))->GetColor(), WHITE);
    EXPECT_EQ(PriceText(ButtonOf(Package::Skill, Draw::X10))->GetColor(), WHITE);
}

// Shows that the single draws are locked during the tutorial and that the lock is looked at again
// when the page is entered.
TEST_F(ShopPageTest, BeforeTheClearTheSingleDrawsDoNotRespondUntilTheNextEntryAfterIt) {
    EnterShop(false);
    ASSERT_NE(page, nullptr);
    // A new player has no dia. With 1000 the skill button could be paid for, so a tap without
    // effect is down to the lock and not to the balance.
    Save()->Dia().SetValue(1000);
    int raised = 0;
    std::vector<Engine::Connection> counters;
    for (Package package : {Package::Character, Package::Skill})
        counters.push_back(
            ButtonOf(package, Draw::X1)->OnTutorialCompleteCallback().Connect([&] { ++raised; }));
    const std::int32_t gold = Save()->Gold().Value();
    for (Engine::Vector2 tap : {Quillmoor::Lobby::CHARACTER_X1_TAP, Quillmoor::Lobby::SKILL_X1_TAP})
        Tap(tap);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Save()->Gold().Value(), gold);
    EXPECT_EQ(Save()->Dia().Value(), 1000);
    EXPECT_EQ(ShownResults(), nullptr);

    // The lesson is cleared; the page is set up afresh when the player opens it again.
    Tutorial()->SetIsClearTutorial(true);
    // The tutorial manager's state and the flag in the save are both set, so they agree when the
    // page is entered again.
    Save()->IsClearTutorial().SetValue(true);
    page->OnEnter(std::any());
    Tap(Quillmoor::Lobby::CHARACTER_X1_TAP);
    // Exactly one, because the two locked taps added nothing and only the character button was
    // tapped after the clear.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Save()->Gold().Value(), gold - Quillmoor::Lobby::CHARACTER_X1_PRICE.price);
    EXPECT_NE(ShownResults(), nullptr);
}

// Runs the same test body once per package, with all the helpers of ShopPageTest at hand.
class LessonDrawTest : public ShopPageTest, public ::testing::WithParamInterface<Package> {};

// During the lesson the ten-draw ignores its package's group and the random stream: both packages
// must give the same scripted rows, while each still charges its own price.
TEST_P(LessonDrawTest, TheLessonsTenDrawGivesTheFixedRowsWhateverThePackageAndIsNotYetWritten) {
    EnterShop(false);  // a new player: 2250 gold, no dia
    ASSERT_NE(page, nullptr);
    const std::string created = ReadFile(UserDataFile());
    ASSERT_FALSE(created.empty()) << "a new player's file is written at creation";
    LobbyPurchaseBTN* x10 = ButtonOf(GetParam(), Draw::X10);
    // Only the skill package needs a top-up, and it gets exactly the price, leaving 0. The
    // character draw takes 1500 of the 2250 gold and leaves 750.
    if (x10->ItemType() == ItemType::Dia)
        Save()->Dia().SetValue(x10->Price());
    ASSERT_LE(x10->Price(), Currency(x10->ItemType()).Value());
    const std::int32_t left = Currency(x10->ItemType()).Value() - x10->Price();
    const auto before = Growths();
    // A copy of the stream as it stands before the press. If the draw used no random numbers, the
    // copy and the real stream still give the same next number afterwards.
    Engine::RandomStream gameplay = Engine::Random::Gameplay();

    x10->gameObject()->GetComponent<Engine::Button>()->Press();
    Frames(SHOW_FRAMES);

    EXPECT_EQ(Currency(x10->ItemType()).Value(), left);
    // Each card of the rows is owned with the rows' pieces; nothing else changed.
    const auto after = Growths();
    // The loop below pairs entries by position, which only works while both lists have the same
    // length.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto& [id, growth] = after[i];
        std::int32_t gained = 0;
        for (const auto& [item, amount] : LESSON_RESULTS)
            gained += item == id ? amount : 0;
        SCOPED_TRACE(id);
        EXPECT_EQ(growth.second, before[i].second.second + gained);
        // A card gained at level 0 rises to 1, which marks it as owned. One already at level 3
        // stays at 3, since pieces alone do not raise the level.
        EXPECT_EQ(growth.first,
                  gained > 0 ? std::max(1, before[i].second.first) : before[i].second.first);
    }
    LobbyGachaResultPopup* results = ShownResults();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->CompressedData(), LESSON_RESULTS);
    EXPECT_EQ(Engine::Random::Gameplay().NextUInt(), gameplay.NextUInt())
        << "the scripted rows draw nothing";
    EXPECT_EQ(ReadFile(UserDataFile()), created) << "nothing is written before the clear";
}

INSTANTIATE_TEST_SUITE_P(BothPackages, LessonDrawTest,
                         ::testing::Values(Package::Character, Package::Skill),
                         [](const ::testing::TestParamInfo<Package>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names.
                             return info.param == Package::Character ? "Characters" : "Skills";
                         });

// Compares complete draws with the rows worked out beforehand, so a change in how many random
// numbers a draw takes, or in which order, shows up here.
TEST_F(ShopPageTest, SeededDrawsPickAGradeByWeightThenARowOfItOnTheGameplayStream) {
    EnterShop(true);
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* name;
        Package package;
        Draw draw;
        std::int32_t group;
        int count;
    };
    // The group decides which rows can come up: 1001 for the character package and 1002 for the
    // skill package.
    const Case cases[] = {
        {"character x1", Package::Character, Draw::X1, 1001, 1},
        {"character x10", Package::Character, Draw::X10, 1001, 10},
        {"skill x1", Package::Skill, Draw::X1, 1002, 1},
        {"skill x10", Package::Skill, Draw::X10, 1002, 10},
    };
    // Three rounds cost 5100 gold and 900 dia, well within the 100000 of each that the player
    // starts with.
    for (std::uint64_t seed : {1ull, 77ull, 20240601ull}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const std::vector<GachaData> expected = ExpectedDraws(seed, c.group, c.count);
            ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.count));
            const auto before = Growths();

            // Seeded immediately before the press, so nothing drawn earlier, by the boot or by a
            // previous case, can shift the result.
            Engine::Random::InitState(seed);
            ButtonOf(c.package, c.draw)->gameObject()->GetComponent<Engine::Button>()->Press();
            Frames(SHOW_FRAMES);

            LobbyGachaResultPopup* results = ShownResults();
            ASSERT_NE(results, nullptr);
            EXPECT_EQ(results->CompressedData(), LobbyGachaResultPopup::CompressData(expected));
            const auto after = Growths();
            for (std::size_t i = 0; i < after.size(); ++i) {
                std::int32_t gained = 0;
                // A ten-draw can hold the same card several times, so the amounts of all matching
                // rows are added up.
                for (const GachaData& row : expected)
                    gained += row.RewardItem == after[i].first ? row.RewardValue : 0;
                EXPECT_EQ(after[i].second.second, before[i].second.second + gained)
                    << after[i].first;
            }
            CloseResults();
        }
    }
}

// Calls the draw helper directly, without paying or showing a popup, to make 20000 draws cheap.
// The fixed seed makes the outcome the same on each run, so the tolerances do not cause occasional
// failures.
TEST_F(ShopPageTest, DrawnGradesFollowTheirWeightsAndRowsAreEvenWithinAGrade) {
    EnterShop(true);
    ASSERT_NE(page, nullptr);
    const std::vector<float>& weights = Data()->GachaProbabilities();
    ASSERT_EQ(weights, (std::vector<float>{500, 300, 150, 45, 5}));
    Engine::Random::InitState(99);
    constexpr int DRAWS = 20000;
    // Six slots let grades 1 to 5 serve as the index directly; slot 0 stays unused.
    std::array<int, 6> byGrade{};
    std::map<std::int32_t, int> byRow;
    for (int i = 0; i < DRAWS; ++i) {
        auto row = Quillmoor::Lobby::LobbyPurchaseHelper::GetRandomGachaItem(1002);
        ASSERT_TRUE(row.has_value());
        ASSERT_EQ(row->GachaGroupId, 1002);
        ASSERT_GE(row->GachaGrade, 1);
        ASSERT_LE(row->GachaGrade, 5);
        ++byGrade[static_cast<std::size_t>(row->GachaGrade)];
        ++byRow[row->ID];
    }
    for (int grade = 1; grade <= 5; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        const double share = byGrade[static_cast<std::size_t>(grade)] / double(DRAWS);
        // The weights add up to 1000, so grade 1 at 500 should take a share of 0.5, and grade 5 at
        // 5 a share of 0.005.
        EXPECT_NEAR(share, weights[static_cast<std::size_t>(grade - 1)] / 1000.0, 0.01);
        int rows = 0;
        for (const GachaData& row : Tamsel::DataControl::GetData<GachaData>::FindAll())
            rows += row.GachaGroupId == 1002 && row.GachaGrade == grade;
        for (const GachaData& row : Tamsel::DataControl::GetData<GachaData>::FindAll()) {
            if (row.GachaGroupId != 1002 || row.GachaGrade != grade)
                continue;
            // The division is reached only for a row that was itself counted above, so the number
            // of rows is at least one here.
            const double expected = byGrade[static_cast<std::size_t>(grade)] / double(rows);
            // The flat 10 leaves room for rare grades. With 100 draws over 4 rows each row is
            // expected 25 times, give or take 15. A row that was never drawn counts as 0.
            EXPECT_NEAR(byRow[row.ID], expected, expected * 0.2 + 10) << "row " << row.ID;
        }
    }
}

// Guards against a save made between payment and grant: price and reward must both be in the file
// once the draw is done.
TEST_F(ShopPageTest, TheSaveAfterADrawHoldsBothThePriceAndTheReward) {
    EnterShop(true, 1000, 0);
    ASSERT_NE(page, nullptr);
    const std::uint64_t seed = 5;
    const std::vector<GachaData> expected = ExpectedDraws(seed, 1001, 1);
    ASSERT_EQ(expected.size(), 1u);
    const std::int32_t card = expected.front().RewardItem;
    const auto growth = Save()->GetGrowthData(card);
    ASSERT_NE(growth, nullptr);
    // Kept as a plain number because the growth entry may itself change with the draw.
    const std::int32_t piecesBefore = growth->Piece;
    Engine::Log::Capture log;

    Engine::Random::InitState(seed);
    Tap(Quillmoor::Lobby::CHARACTER_X1_TAP);

    // The message says in Korean that the user data was saved successfully. Without it the file
    // read next could be an older one.
    EXPECT_TRUE(log.Contains("유저 데이터 저장 성공"));
    const auto file = nlohmann::json::parse(ReadFile(UserDataFile()));
    // Of the 1000 gold, 800 must be left after a single draw at 200.
    EXPECT_EQ(file.at("Gold"), 1000 - Quillmoor::Lobby::CHARACTER_X1_PRICE.price);
    // JSON object keys are strings, so the card's id is converted before the lookup.
    const auto& entry = file.at("HasCharDic").at(std::to_string(card));
    EXPECT_EQ(entry.at("Level"), std::max(1, growth->Level));
    EXPECT_EQ(entry.at("Piece"), piecesBefore + expected.front().RewardValue);
}

// Tables of the game's default test set with the draw table and the grade weights replaced.
std::map<std::string, std::string> DrawTables(const std::string& gachaWeights,
                                              const std::string& gachaRows) {
    auto tables = GameDataTest::DefaultTables();
    std::string common = tables.at("CommonData");
    // Drop the default weights and put these in their place.
    for (const char* line :
         {R"({"ID": "Gacha_Lv2_Grade", "Int": 30},)", R"({"ID": "Gacha_Lv_Grade", "Int": 5},)",
          R"({"ID": "Gacha_Lv1_Grade", "Int": 70},)", R"({"ID": "Gacha_Lv10_Grade", "Int": 1},)"}) {
        const auto at = common.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        // Erasing at npos would throw, so a line that is missing from the defaults only fails the
        // expectation above.
        if (at != std::string::npos)
            common.erase(at, std::string(line).size());
    }
    // The text goes in right after the opening bracket, ahead of the remaining entries, so it must
    // end with a comma. An empty text leaves the table without any of these weights.
    common.insert(common.find('[') + 1, gachaWeights);
    tables["CommonData"] = common;
    tables["GachaData"] = gachaRows;
    return tables;
}

// A draw that cannot give a reward, and the error it must log.
struct EmptyDrawCase {
    const char* name;
    // Past the tutorial, with a written save; otherwise a new player, whose ten-draw takes the
    // scripted rows.
    bool cleared;
    Draw draw;
    // Entries for the CommonData table, in the form DrawTables inserts them.
    const char* weights;
    /// Look for a seed whose ten-draw meets the empty grade only after rows were drawn.
    bool late;
    const char* logged;
};

// With weights 0 and 1 every draw comes out as grade 2, for which the draw table below has no row.
const char* const ONLY_GRADE_TWO =
    R"({"ID": "Gacha_Lv1_Grade", "Int": 0}, {"ID": "Gacha_Lv2_Grade", "Int": 1},)";
// Nine draws in ten are of grade 1 and succeed, so a ten-draw can collect several rows before it
// meets the empty grade.
const char* const MOSTLY_GRADE_ONE =
    R"({"ID": "Gacha_Lv1_Grade", "Int": 9}, {"ID": "Gacha_Lv2_Grade", "Int": 1},)";
// Card 1002 of the default set is a character; package 1001 has rows of grade 1 only.
const char* const GRADE_ONE_ROWS = R"([
    {"ID": 1, "GachaGroupId": 1001, "GachaGrade": 1, "ItemType": 5, "RewardItem": 1002, "RewardValue": 5},
    {"ID": 2, "GachaGroupId": 1001, "GachaGrade": 1, "ItemType": 5, "RewardItem": 1002, "RewardValue": 5},
    {"ID": 5, "GachaGroupId": 1001, "GachaGrade": 1, "ItemType": 5, "RewardItem": 1002, "RewardValue": 5},
    {"ID": 7, "GachaGroupId": 1001, "GachaGrade": 1, "ItemType": 5, "RewardItem": 1002, "RewardValue": 5}
])";

// A seed whose first two draws are of grade 1 (weights 9:1) and a later one of grade 2.
std::uint64_t LateEmptySeed() {
    // Replays the game's order of random numbers for each seed, a Value and then an Index per
    // draw. The 4 is the number of grade 1 rows in GRADE_ONE_ROWS and has to change with that
    // table. What follows the first grade 2 does not matter, as the draw has already failed there.
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        Engine::RandomStream stream(seed);
        std::vector<int> grades;
        for (int i = 0; i < 10; ++i) {
            grades.push_back(Quillmoor::Common::RandomUtil::FlagForValue(std::vector<float>{9, 1},
                                                                         stream.Value()) +
                             1);
            stream.Index(4);  // the row of grade 1
        }
        if (grades[0] == 1 && grades[1] == 1 &&
            std::find(grades.begin(), grades.end(), 2) != grades.end())
            return seed;
    }
    // Seeds start at 1, so 0 is free to mean that none was found; the test asserts on it.
    return 0;
}

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const EmptyDrawCase& c, std::ostream* os) {
    *os << c.name;
}

class EmptyDrawTest : public ShopPageTest, public ::testing::WithParamInterface<EmptyDrawCase> {};

// A draw is all or nothing: if even one of ten rows cannot be found, the price is kept, earlier
// rows are not granted and the file stays as it was.
TEST_P(EmptyDrawTest, ADrawWithoutARewardSpendsGrantsShowsAndWritesNothing) {
    const EmptyDrawCase& c = GetParam();
    // Only the late case depends on the seed. The others fail whatever is drawn, so any value will
    // do.
    const std::uint64_t seed = c.late ? LateEmptySeed() : 1;
    ASSERT_NE(seed, 0u);
    // 5000 gold covers both character prices, and a new player's 2250 cover the 1500 of the
    // lesson's draw, so a lack of money can never be the reason here.
    if (c.cleared)
        WriteSave(true, 5000, 0);
    const Tables tables = DrawTables(c.weights, GRADE_ONE_ROWS);
    // Boots directly rather than through EnterShop, which has no way to pass other tables.
    BootGame(&tables);
    page = PlaceShopPage();
    ASSERT_NE(page, nullptr);
    // File, gold and growth are recorded before the press, so that afterwards each can be compared
    // as a whole.
    const std::string file = ReadFile(UserDataFile());
    const std::int32_t gold = Save()->Gold().Value();
    const auto growths = Growths();
    int raised = 0;
    LobbyPurchaseBTN* button = ButtonOf(Package::Character, c.draw);
    Engine::Connection tutorial = button->OnTutorialCompleteCallback().Connect([&] { ++raised; });
    Engine::Log::Capture log;

    Engine::Random::InitState(seed);
    button->gameObject()->GetComponent<Engine::Button>()->Press();
    Frames(SHOW_FRAMES);

    EXPECT_TRUE(log.Contains(c.logged, Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("nothing is spent", Engine::LogLevel::Error));
    EXPECT_EQ(Save()->Gold().Value(), gold);
    EXPECT_EQ(Growths(), growths);
    EXPECT_EQ(ShownResults(), nullptr);
    EXPECT_FALSE(ToastRequested(log)) << "the player could pay; the draw failed";
    EXPECT_EQ(ReadFile(UserDataFile()), file);
    // The lesson's callback does not depend on the draw having worked.
    EXPECT_EQ(raised, 1);
}

// The first three cases hit a grade without rows, at once or late; the fourth has no weights to
// choose by. In the last one the scripted rows ask for row 9, which the replaced draw table does
// not have. The names become test names, so they contain letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyDrawTest,
    ::testing::Values(EmptyDrawCase{"SingleDrawOfAGradeWithoutRows", true, Draw::X1, ONLY_GRADE_TWO,
                                    false, "draw group 1001 has no row of grade 2"},
                      EmptyDrawCase{"TenDrawOfAGradeWithoutRows", true, Draw::X10, ONLY_GRADE_TWO,
                                    false, "draw group 1001 has no row of grade 2"},
                      EmptyDrawCase{"TenDrawThatMeetsAGradeWithoutRowsLate", true, Draw::X10,
                                    MOSTLY_GRADE_ONE, true,
                                    "draw group 1001 has no row of grade 2"},
                      EmptyDrawCase{"NoGradeWeightsAtAll", true, Draw::X1, "", false,
                                    "there are no draw-grade weights"},
                      EmptyDrawCase{"TheLessonsTenDrawWithAScriptedRowMissing", false, Draw::X10,
                                    ONLY_GRADE_TWO, false,
                                    "No data found for 9 of type GachaData"}),
    [](const ::testing::TestParamInfo<EmptyDrawCase>& info) { return info.param.name; });

TEST_F(ShopPageTest, APriceInACurrencyWithoutACheckerIsLoggedAndNeverPaid) {
    EnterShop(true);
    ASSERT_NE(page, nullptr);
    auto* gold = Quillmoor::Lobby::LobbyPurchaseHelper::GetPurchaseChecker(ItemType::Gold);
    auto* dia = Quillmoor::Lobby::LobbyPurchaseHelper::GetPurchaseChecker(ItemType::Dia);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(dia, nullptr);
    EXPECT_NE(gold, dia);
    // The balance is the 100000 that EnterShop gives by default, so these two lines test both
    // sides of the limit.
    EXPECT_TRUE(gold->CheckCanPurchase(100000));
    EXPECT_FALSE(gold->CheckCanPurchase(100001));

    Engine::Log::Capture log;
    int succeeded = 0;
    int failed = 0;
    // The price is 0, so the refusal can only come from the missing checker and not from the
    // balance.
    Quillmoor::Lobby::LobbyPurchaseBTNController controller(
        ItemType::Skill, 0, [&](const std::function<void()>&) { ++succeeded; }, [&] { ++failed; });
    // Checked before the click: the error is logged when the controller is built.
    EXPECT_TRUE(log.Contains("no purchase checker for item type 3", Engine::LogLevel::Error));
    // A click without a checker must take the failure path, not be silently ignored.
    controller.OnClickPurchase();
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(failed, 1);
}

// Other code finds these screens by type, name or key, so all three are pinned here, together with
// the rule that a key can be registered only once.
TEST_F(ShopPageTest, TheRegistrationListsBothScreensUnderTheirKeysOnce) {
    BootGame();
    using Quillmoor::UI::UIScreenRegistry;
    using Quillmoor::UI::UIType;
    const auto* shop = UIScreenRegistry::Find(typeid(LobbyShopPopup));
    const auto* results = UIScreenRegistry::Find(typeid(LobbyGachaResultPopup));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->name, LobbyGachaResultPopup::SCREEN_NAME) << "others show it by name";
    for (const auto* entry : {shop, results}) {
        ASSERT_TRUE(entry->property.has_value());
        EXPECT_EQ(entry->property->uiType, UIType::Popup);
        EXPECT_TRUE(Engine::Assets::Main().IsValidKey(entry->property->addressableKey));
        // The UI manager must know the screen too, which is why the game is booted first.
        ASSERT_NE(UI()->FindProperty(entry->type), nullptr);
    }
    EXPECT_EQ(shop->property->addressableKey, "UI/LobbyShopPopup");
    EXPECT_EQ(results->property->addressableKey, "UI/LobbyGachaResultPopup");

    // A catalogue of its own, because the main one already holds these keys from the fixture's
    // set-up and would refuse the first registration as well.
    Engine::Assets own;
    EXPECT_TRUE(Quillmoor::Lobby::RegisterShop(own));
    Engine::Log::Capture log;
    EXPECT_FALSE(Quillmoor::Lobby::RegisterShop(own)) << "a key is taken once";
    EXPECT_TRUE(log.Contains("'UI/LobbyShopPopup' is already registered"));
}

}  // namespace

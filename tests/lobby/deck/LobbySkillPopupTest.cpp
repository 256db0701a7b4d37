/*
 * Checks the deck page from entry to exit: the deck slots, the owned and not owned card lists, the
 * selector that equips a card, and the way to the growth popups and back. Tests change the save or
 * the live deck list, let the page pick it up by a refresh or a new entry, and drive the rest by
 * tapping layout points. The two ways differ: a refresh moves cards that became owned to the end
 * of the owned list, while an entry builds the lists afresh in the save's order. Tap positions
 * therefore depend on which came last. Tests that read the saved file first mark the tutorial as
 * cleared.
 */
#include "lobby/deck/LobbySkillPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace {

using namespace DeckTest;
using Quillmoor::Common::SkillGrowthSlot;
using Quillmoor::Common::SkillSelectSlot;
using Quillmoor::Lobby::LobbyCharGrowthPopup;
using Quillmoor::Lobby::LobbySkillGrowthPopup;
namespace Layout = Quillmoor::Lobby::DeckLayout;

// Characters fill deck slots 0 to 2 and skills 3 to 5, so 43101 is in slot 3. A new player owns
// exactly these cards, which makes this the starting order of the owned list too.
const std::vector<std::int32_t> DEFAULT_DECK{11101, 11102, 11201, 43101, 43102, 43201};
// Every card of the item table: the characters, then the skills, in table order.
const std::vector<std::int32_t> CHARACTERS{11101, 11102, 11201, 11202, 11301,
                                           11303, 11401, 11402, 11501};
const std::vector<std::int32_t> SKILLS{43101, 43102, 43103, 43104, 43201, 43202, 43203, 43204,
                                       43301, 43302, 43303, 43401, 43402, 43403, 43501};

// LevelText(2) gives "Lv <size=32>2</size>". A card at its last level shows "Max" instead of a
// number, so those tests spell the text out.
std::string LevelText(int level) {
    return "Lv <size=32>" + std::to_string(level) + "</size>";
}

// Leaves StartLobby to each test, because one of them has to pass edited tables to it.
class LobbySkillPopupTest : public DeckFixture {
protected:
    // The card list's content, or one of its lists.
    Engine::GameObject* List(std::string_view name = {}) const {
        // An empty name gives "Scroll_Cards/Content" itself, and "Owned" gives
        // "Scroll_Cards/Content/Owned".
        std::string path = "Scroll_Cards/Content";
        if (!name.empty())
            path += "/" + std::string(name);
        return deckPage->gameObject()->FindChild(path);
    }
    std::vector<std::int32_t> IdsIn(const char* name) const {
        std::vector<std::int32_t> ids;
        // On this page characters and skills both use SkillGrowthSlot, so one component type
        // serves the whole list.
        for (Engine::GameObject* child : List(name)->Children())
            ids.push_back(child->GetComponent<SkillGrowthSlot>()->ID);
        return ids;
    }
    // Finds a card by id in either list, or returns null. Leaving the page empties its slots, so
    // look a card up again after ReenterDeckPage instead of keeping the pointer.
    SkillGrowthSlot* CardSlot(std::int32_t id) const {
        for (const auto& slot : deckPage->HasSlots()) {
            if (slot && slot->ID == id)
                return slot.Get();
        }
        return nullptr;
    }
    SkillSelectSlot* DeckSlot(int index) const {
        return deckPage->SkillSelectSlots()[static_cast<std::size_t>(index)].Get();
    }
    static bool Shows(const Engine::GameObject* part) { return part->ActiveSelf(); }
    static Engine::GameObject* Part(const Engine::Component* slot, const char* path) {
        return slot->gameObject()->FindChild(path);
    }
    static int Warnings(const Engine::Log::Capture& log) {
        int count = 0;
        // Each entry at Warning or above adds 1, as the comparison converts to 1 or 0. This relies
        // on the log levels being ordered by severity.
        for (const auto& entry : log.Entries())
            count += entry.level >= Engine::LogLevel::Warning;
        return count;
    }
    static std::string TextOf(const Engine::Component* slot, const char* path) {
        return Part(slot, path)->GetComponent<Engine::Text>()->GetText();
    }

    // The deck the saved file holds (the tutorial must be cleared for the file to be written).
    std::vector<std::int32_t> SavedDeck() const {
        auto text = Engine::AtomicFile::Read(UserDataFile());
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded here, and the empty deck returned then fails the caller's comparison as well.
        EXPECT_TRUE(text) << text.Error();
        if (!text)
            return {};
        return nlohmann::json::parse(*text).at("EquipDeckIds").get<std::vector<std::int32_t>>();
    }

    // Enters the deck page again, as the menu does when the player comes back to it.
    void ReenterDeckPage() {
        // The exit has to come first: it empties the card slots, and the entry then builds them
        // again from the save as it is now.
        deckPage->OnExit();
        Frames(1);
        deckPage->OnEnter(std::any());
        Frames(1);
    }
};

TEST_F(LobbySkillPopupTest, ANewPlayerSeesTheDeckAndEveryCardOwnedOrNot) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());

    for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i) {
        SCOPED_TRACE("deck slot " + std::to_string(i));
        SkillSelectSlot* slot = DeckSlot(i);
        EXPECT_EQ(slot->SlotIndex, i);
        EXPECT_EQ(slot->SlotDeckId, DEFAULT_DECK[static_cast<std::size_t>(i)]);
        EXPECT_EQ(TextOf(slot, "TXT_Level"), LevelText(1));
        EXPECT_TRUE(Shows(Part(slot, "IMG_Icon")));
        EXPECT_FALSE(slot->gameObject()->GetComponent<Engine::Button>()->Interactable())
            << "deck slots are inert while the selector is closed";
    }
    EXPECT_EQ(TextOf(DeckSlot(3), "IMG_Cost/TXT"), "2") << "43101's battle cost";

    EXPECT_EQ(IdsIn("Owned"), DEFAULT_DECK) << "the deck's cards, characters first";
    // Built by filtering the table lists, so it keeps table order: the characters that are left,
    // then the skills.
    std::vector<std::int32_t> notOwned;
    for (const auto& ids : {CHARACTERS, SKILLS}) {
        for (std::int32_t id : ids) {
            if (std::find(DEFAULT_DECK.begin(), DEFAULT_DECK.end(), id) == DEFAULT_DECK.end())
                notOwned.push_back(id);
        }
    }
    EXPECT_EQ(IdsIn("NotOwned"), notOwned);

    for (const auto& handle : deckPage->HasSlots()) {
        const SkillGrowthSlot* slot = handle.Get();
        SCOPED_TRACE("card " + std::to_string(slot->ID));
        // For a new player the owned cards and the deck's cards are the same set, so this one flag
        // gives the expected value of the deck mark as well.
        const bool owned = slot->Level > 0;
        EXPECT_EQ(slot->IsEquip, owned) << "exactly the deck's cards carry the mark";
        EXPECT_EQ(Shows(Part(slot, "IMG_Check")), owned);
        EXPECT_EQ(Shows(Part(slot, "TXT_Level")), owned);
        EXPECT_EQ(Shows(Part(slot, "Slider_Amount")), owned);
        // A card not owned needs no pieces, so its arrow shows.
        EXPECT_EQ(Shows(Part(slot, "IMG_Arrow")), !owned);
        if (owned) {
            EXPECT_EQ(TextOf(slot, "Slider_Amount/TXT_Amount"), "0/5");
        }
    }
    EXPECT_FALSE(deckPage->IsSelectorOpen());
}

TEST_F(LobbySkillPopupTest, ACardDrawnSinceTheEntryMovesToTheOwnedListAtTheNextRefresh) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    // The first grant of a card makes it level 1 and keeps the given pieces, here 3, which the
    // slot later shows as "3/5".
    ASSERT_TRUE(Save()->AddCharacter(11402, 3));
    ASSERT_TRUE(Save()->AddSkill(43104, 1));
    // The slot holds its own copy of the level, which stays at 0 until the page refreshes.
    EXPECT_EQ(CardSlot(11402)->Level, 0) << "nothing moves before the refresh";

    deckPage->Refresh();
    std::vector<std::int32_t> owned = DEFAULT_DECK;
    owned.push_back(11402);
    owned.push_back(43104);
    EXPECT_EQ(IdsIn("Owned"), owned) << "moved cards join the end of the list";
    EXPECT_EQ(CardSlot(11402)->Level, 1);
    EXPECT_FALSE(CardSlot(11402)->IsEquip);
    EXPECT_EQ(TextOf(CardSlot(11402), "Slider_Amount/TXT_Amount"), "3/5");
    // The list is laid out in the same frame: the seventh owned card starts the second row.
    EXPECT_NEAR(CardSlot(11402)->transform()->Position().y, Layout::OwnedCardTap(6).y, 0.01f);

    // Unlike the refresh above, the entry sorts the new cards in: 11402 follows the other
    // characters, and 43104 stands between 43102 and 43201.
    ReenterDeckPage();
    EXPECT_EQ(IdsIn("Owned"),
              (std::vector<std::int32_t>{11101, 11102, 11201, 11402, 43101, 43102, 43104, 43201}))
        << "a new entry lists in the save's order";
}

TEST_F(LobbySkillPopupTest, TappingADeckSlotInTheSelectorEquipsTheCardThereAndSaves) {
    struct Case {
        const char* name;
        std::int32_t card;
        int slot;
        std::vector<std::int32_t> expected;
    };
    // In the first case 43101 leaves index 3 for slot 0 and 11101 takes index 3. In the second,
    // 11402 is in no slot, so 43201 drops out of slot 5. In the third, the card is tapped onto its
    // own slot.
    const Case cases[] = {
        {"a card in another slot swaps places",
         43101,
         0,
         {43101, 11102, 11201, 11101, 43102, 43201}},
        {"a card not in the deck replaces the slot's card",
         11402,
         5,
         {11101, 11102, 11201, 43101, 43102, 11402}},
        {"the slot that holds the card keeps the deck", 11102, 1, DEFAULT_DECK},
    };
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Save()->AddCharacter(11402, 0));
    // Without this no file would be written, and SavedDeck would have nothing to read.
    Save()->IsClearTutorial().SetValue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same deck, with no save file and no recorded sounds, so
        // everything checked after the tap comes from that tap.
        DeckList() = DEFAULT_DECK;
        deckPage->Refresh();
        std::filesystem::remove(UserDataFile());
        Engine::AudioBackend::Main().Clear();
        // As the growth popup's equip button leaves it.
        shell->SetActiveMenuSelector(false);
        deckPage->OpenSelector(c.card);
        EXPECT_TRUE(deckPage->IsSelectorOpen());
        EXPECT_FALSE(List()->ActiveSelf()) << "the card list hides";
        EXPECT_EQ(deckPage->SelectedSlot()->SlotDeckId, c.card);
        // Takes a copy of the deck at the moment of the callback. It starts empty, so a callback
        // that is never raised fails the check too.
        std::vector<std::int32_t> atCallback;
        Engine::Connection watch = DeckSlot(c.slot)->OnTutorialCompleteCallback().Connect(
            [&] { atCallback = DeckList(); });

        TapAt(Layout::DeckSlotTap(c.slot));
        EXPECT_EQ(DeckList(), c.expected);
        EXPECT_EQ(atCallback, c.expected) << "the lesson hears of the tap after the swap";
        EXPECT_EQ(SavedDeck(), c.expected) << "saved, even when nothing changed";
        EXPECT_FALSE(deckPage->IsSelectorOpen());
        EXPECT_TRUE(List()->ActiveSelf());
        EXPECT_TRUE(shell->menuShown);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Medium"}));
        for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i)
            EXPECT_EQ(DeckSlot(i)->SlotDeckId, c.expected[static_cast<std::size_t>(i)]);
        // The cards' deck marks must follow the new deck without a refresh from the test: the card
        // put in gains the mark and the one pushed out loses it.
        for (const auto& slot : deckPage->HasSlots()) {
            const bool inDeck =
                std::find(c.expected.begin(), c.expected.end(), slot->ID) != c.expected.end();
            EXPECT_EQ(slot->IsEquip, inDeck) << slot->ID;
        }
    }
}

TEST_F(LobbySkillPopupTest, ACardBeyondTheDeckSlotsIsSwappedNeverDoubled) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    // A longer deck than the page shows (a deck setting of seven cards).
    DeckList().push_back(43104);
    // 43104 is now at index 6, while the page's slots show indices 0 to 5.
    deckPage->Refresh();
    deckPage->OpenSelector(43104);
    // The search for the card's old place must cover the whole deck, not just the visible slots.
    // 11101 then moves to index 6; a search that stopped at slot 5 would leave 43104 both there
    // and in slot 0.
    TapAt(Layout::DeckSlotTap(0));
    EXPECT_EQ(DeckList(),
              (std::vector<std::int32_t>{43104, 11102, 11201, 43101, 43102, 43201, 11101}));
    EXPECT_EQ(std::count(DeckList().begin(), DeckList().end(), 43104), 1);
}

TEST_F(LobbySkillPopupTest, DeckEntriesWithoutACardShowEmptySlots) {
    struct Case {
        const char* name;
        // Applied to the live deck list after it has been reset, so each case breaks the default
        // deck in one way.
        std::function<void(std::vector<std::int32_t>&)> edit;
        std::vector<int> emptySlots;
        const char* logged;
    };
    const Case cases[] = {
        {"an empty entry", [](auto& deck) { deck[2] = 0; }, {2}, "deck slot 2 is empty"},
        {"a card the tables do not know",
         [](auto& deck) { deck[1] = 99999; },
         {1},
         "No data found for 99999"},
        {"a deck shorter than the slots",
         [](auto& deck) { deck.resize(4); },
         {4, 5},
         "deck slot 5 has no entry in the deck list"},
    };
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckList() = DEFAULT_DECK;
        c.edit(DeckList());
        // Copied after the edit, to show later that a tap on a slot without an entry changes
        // nothing.
        const std::vector<std::int32_t> edited = DeckList();
        // Opened just before the refresh, so the expected message has to come from the refresh
        // itself.
        Engine::Log::Capture log;
        deckPage->Refresh();
        EXPECT_TRUE(log.Contains(c.logged));
        for (int i : c.emptySlots) {
            SCOPED_TRACE("slot " + std::to_string(i));
            EXPECT_FALSE(Shows(Part(DeckSlot(i), "IMG_Icon")));
            EXPECT_FALSE(Shows(Part(DeckSlot(i), "IMG_Frame")));
            EXPECT_EQ(TextOf(DeckSlot(i), "TXT_Level"), "");
            EXPECT_EQ(TextOf(DeckSlot(i), "IMG_Cost/TXT"), "");
        }
        // No case edits entry 0, so its icon shows that one bad entry does not blank the other
        // slots.
        EXPECT_TRUE(Shows(Part(DeckSlot(0), "IMG_Icon")));
        // The slots with no entry take no card.
        if (edited.size() < DEFAULT_DECK.size()) {
            // Reached only by the shortened deck, with 4 entries against 6. Index 5 is past its
            // end, so the tap must leave the deck alone, yet still close the selector and bring
            // the menu back.
            shell->SetActiveMenuSelector(false);
            deckPage->OpenSelector(11102);
            TapAt(Layout::DeckSlotTap(5));
            EXPECT_EQ(DeckList(), edited);
            EXPECT_FALSE(deckPage->IsSelectorOpen());
            EXPECT_TRUE(shell->menuShown);
        }
    }
}

TEST_F(LobbySkillPopupTest, ACardSlotShowsItsLevelPiecesArrowAndGreyScale) {
    struct Case {
        const char* name;
        int level, piece;
        std::string levelText, amountText;
        // One flag covers the level text and the piece bar, since they show and hide together;
        // only a card not owned hides them.
        bool arrow, levelAndBar, grey;
        // The bar stops at its maximum while the text does not: 11 pieces at level 2 read "11/10"
        // with a bar of 10 out of 10. At the last level the bar is set to 1 of 1, so it looks
        // full.
        float barMax, barValue;
    };
    // 11101's rows ask 5, 10, 20 and 40 pieces for levels 2 to 5.
    const Case cases[] = {
        {"not owned", 0, 0, LevelText(0), "0/0", true, false, true, 0, 0},
        {"short of the next level", 1, 4, LevelText(1), "4/5", false, true, false, 5, 4},
        {"exactly enough", 1, 5, LevelText(1), "5/5", true, true, false, 5, 5},
        {"more than enough", 2, 11, LevelText(2), "11/10", true, true, false, 10, 10},
        {"at the last level", 5, 3, "Lv <size=32>Max</size>", "Max", false, true, false, 1, 1},
        {"a saved level past the last", 7, 3, "Lv <size=32>Max</size>", "Max", false, true, false,
         1, 1},
    };
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    SkillGrowthSlot* slot = CardSlot(11101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the save's entry for the card, which the slot reads when it
        // refreshes. This reaches states that granting cards would not, such as level 0 or a level
        // of 7.
        Growth(11101)->Level = c.level;
        Growth(11101)->Piece = c.piece;
        Engine::Log::Capture log;
        // Refreshes the one slot and not the page, so the card stays in its place in the list
        // whatever level was written.
        slot->Refresh();
        EXPECT_EQ(slot->Level, c.level);
        EXPECT_EQ(TextOf(slot, "TXT_Level"), c.levelText);
        EXPECT_EQ(TextOf(slot, "Slider_Amount/TXT_Amount"), c.amountText);
        EXPECT_EQ(Shows(Part(slot, "IMG_Arrow")), c.arrow);
        EXPECT_EQ(Shows(Part(slot, "TXT_Level")), c.levelAndBar);
        EXPECT_EQ(Shows(Part(slot, "Slider_Amount")), c.levelAndBar);
        auto* bar = Part(slot, "Slider_Amount")->GetComponent<Engine::Slider>();
        EXPECT_FLOAT_EQ(bar->MaxValue(), c.barMax);
        EXPECT_FLOAT_EQ(bar->Value(), c.barValue);
        EXPECT_EQ(slot->GetComponent<Engine::Animation>()->CurrentClip(),
                  c.grey ? SkillGrowthSlot::GRAY_SCALE_ON : SkillGrowthSlot::GRAY_SCALE_OFF);
        EXPECT_EQ(TextOf(slot, "IMG_Cost/TXT"), "1");
        // Levels 5 and 7 are the telling cases: a lookup of the row for level 6 or 8 would find
        // none.
        EXPECT_EQ(Warnings(log), 0) << "no row is asked for past the last";
    }
}

TEST_F(LobbySkillPopupTest, ACardWhoseNextLevelHasNoRowCountsAsAtItsLast) {
    // A gap in 11101's rows: level 3 is missing.
    StartLobby({{"LevelData", [](nlohmann::json& rows) {
                     rows.erase(std::remove_if(rows.begin(), rows.end(),
                                               [](const nlohmann::json& row) {
                                                   // A row's ID is the card's id followed by the level,
                                                   // so level 3 of 11101 is 111013.
                                                   return row.at("ID") == 111013;
                                               }),
                                rows.end());
                 }}});
    ASSERT_FALSE(HasFatalFailure());
    Growth(11101)->Level = 2;
    // 50 pieces would pay for any single level of this card, so the missing arrow can only come
    // from the missing row.
    Growth(11101)->Piece = 50;
    Engine::Log::Capture log;
    SkillGrowthSlot* slot = CardSlot(11101);
    slot->Refresh();
    EXPECT_TRUE(log.Contains("card 11101 has no level row 3"));
    // The second argument is the current level, so 2 asks for the row of level 3, which is gone.
    EXPECT_EQ(SkillGrowthSlot::GetNeedPiece(11101, 2), SkillGrowthSlot::NO_NEXT_LEVEL);
    EXPECT_EQ(TextOf(slot, "TXT_Level"), "Lv <size=32>Max</size>");
    EXPECT_FALSE(Shows(Part(slot, "IMG_Arrow")));
    // A card not owned needs no pieces, which is a different answer from having no next level.
    EXPECT_EQ(SkillGrowthSlot::GetNeedPiece(11101, 0), 0);
    // The gap affects only the step into level 3: from level 3 the row of level 4 is found and
    // asks 20.
    EXPECT_EQ(SkillGrowthSlot::GetNeedPiece(11101, 3), 20);
}

TEST_F(LobbySkillPopupTest, OnlyTheTutorialsCardKeepsItsFocusItemAndOnlyBeforeTheClear) {
    // The order matters. The first pass starts the lobby with the tutorial running, and the second
    // continues in that same lobby.
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "tutorial running");
        if (cleared) {
            Tutorial()->SetIsClearTutorial(true);
            // The page is entered again so that its card slots are built after the tutorial was
            // cleared.
            ReenterDeckPage();
        } else {
            StartLobby();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_FALSE(Tutorial()->IsClearTutorial());
        }
        std::vector<std::int32_t> withItem;
        for (const auto& slot : deckPage->HasSlots()) {
            if (slot->GetComponent<Quillmoor::System::TutorialFocusItem>() != nullptr)
                withItem.push_back(slot->ID);
        }
        // A new player does not own 11402, so the item is kept on a card in the not owned list.
        EXPECT_EQ(withItem,
                  cleared ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{11402});
    }
}

TEST_F(LobbySkillPopupTest, TappingACardOpensTheGrowthPopupOfItsKindAndThenTellsTheLesson) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        std::int32_t id;
        // The card's index in the owned list, which for a new player follows the deck: 11102 is at
        // 1 and 43102 at 4.
        int position;
        bool character;
    };
    for (const Case& c : {Case{11102, 1, true}, Case{43102, 4, false}}) {
        SCOPED_TRACE(c.id);
        Engine::AudioBackend::Main().Clear();
        int told = 0;
        // Copies the sounds at the moment of the callback. Finding the button sound there shows
        // that the tap handler had begun by then, while the later check shows that no second sound
        // followed.
        std::vector<std::string> soundsWhenTold;
        Engine::Connection watch = CardSlot(c.id)->OnTutorialCompleteCallback().Connect([&] {
            ++told;
            soundsWhenTold = Sounds();
        });
        TapAt(Layout::OwnedCardTap(c.position));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(soundsWhenTold, (std::vector<std::string>{"SFX_Button_Big"}))
            << "the lesson hears of the tap once the handler has started";
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
        if (c.character) {
            ASSERT_NE(Shown<LobbyCharGrowthPopup>(), nullptr);
            EXPECT_EQ(Shown<LobbyCharGrowthPopup>()->ItemId(), c.id);
            EXPECT_EQ(Shown<LobbySkillGrowthPopup>(), nullptr);
            // The popup must be gone before the next pass, which taps the page beneath it and
            // expects the other kind of popup to be the only one shown.
            UI()->HideUI(Shown<LobbyCharGrowthPopup>());
        } else {
            ASSERT_NE(Shown<LobbySkillGrowthPopup>(), nullptr);
            EXPECT_EQ(Shown<LobbySkillGrowthPopup>()->ItemId(), c.id);
            EXPECT_EQ(Shown<LobbyCharGrowthPopup>(), nullptr);
            UI()->HideUI(Shown<LobbySkillGrowthPopup>());
        }
        Frames(2);
    }
}

TEST_F(LobbySkillPopupTest, TapUpgradeThenTheListShowsTheNewLevelWithThePiecesSpent) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Save()->IsClearTutorial().SetValue(true);
    // Level 2 costs 5 pieces, so 7 are enough for the arrow and leave 2 over. The next refresh
    // lets the slot show it.
    Growth(43101)->Piece = 7;
    deckPage->Refresh();
    EXPECT_TRUE(Shows(Part(CardSlot(43101), "IMG_Arrow")));

    // Index 3 of the owned list is 43101, the first card after the three characters.
    TapAt(Layout::OwnedCardTap(3));
    ASSERT_NE(Shown<LobbySkillGrowthPopup>(), nullptr);
    TapAt(Quillmoor::Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_EQ(Growth(43101)->Level, 2);
    EXPECT_EQ(Growth(43101)->Piece, 2);
    SkillGrowthSlot* slot = CardSlot(43101);
    EXPECT_EQ(slot->Level, 2) << "the popup ran the page's refresh";
    EXPECT_EQ(TextOf(slot, "TXT_Level"), LevelText(2));
    // 7 - 5 leaves 2 pieces, and level 3 asks 10. That is too few, so the arrow hides.
    EXPECT_EQ(TextOf(slot, "Slider_Amount/TXT_Amount"), "2/10");
    EXPECT_FALSE(Shows(Part(slot, "IMG_Arrow")));

    auto saved = nlohmann::json::parse(*Engine::AtomicFile::Read(UserDataFile()));
    // JSON object keys are strings, so the card's id is looked up as text.
    EXPECT_EQ(saved.at("HasSkillDic").at("43101").at("Level"), 2);
    EXPECT_EQ(saved.at("HasSkillDic").at("43101").at("Piece"), 2);
}

TEST_F(LobbySkillPopupTest, EquipFromTheGrowthPopupThenADeckSlotPutsTheCardInTheSavedDeck) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Save()->IsClearTutorial().SetValue(true);
    ASSERT_TRUE(Save()->AddSkill(43104, 0));
    // A refresh would put 43104 at the end of the owned list, at index 6. Entering again lists it
    // in the save's order, at index 5, where the tap below expects it.
    ReenterDeckPage();

    // 43104 is the sixth owned card (the characters, then 43101, 43102, 43104): the second row.
    TapAt(Layout::OwnedCardTap(5));
    ASSERT_NE(Shown<LobbySkillGrowthPopup>(), nullptr);
    EXPECT_EQ(Shown<LobbySkillGrowthPopup>()->ItemId(), 43104);
    ASSERT_NE(Shown<LobbySkillGrowthPopup>(), nullptr);
    TapAt(Quillmoor::Lobby::GROWTH_EQUIP_TAP);
    EXPECT_EQ(Shown<LobbySkillGrowthPopup>(), nullptr) << "the popup hides";
    // The equip button hides the menu bar and opens the selector in one step, which is the state
    // the other selector tests set up by hand.
    EXPECT_FALSE(shell->menuShown);
    EXPECT_TRUE(deckPage->IsSelectorOpen());
    EXPECT_EQ(deckPage->SelectedSlot()->SlotDeckId, 43104);
    // The slot that shows the chosen card is for display only and must not take taps.
    EXPECT_FALSE(
        deckPage->SelectedSlot()->gameObject()->GetComponent<Engine::Button>()->Interactable());

    TapAt(Layout::DeckSlotTap(4));
    // Slot 4 held 43102. As 43104 was not in the deck, 43102 has no place to move to and leaves
    // the deck.
    const std::vector<std::int32_t> expected{11101, 11102, 11201, 43101, 43104, 43201};
    EXPECT_EQ(DeckList(), expected);
    EXPECT_EQ(SavedDeck(), expected);
    EXPECT_TRUE(shell->menuShown);
    EXPECT_TRUE(CardSlot(43104)->IsEquip);
    EXPECT_FALSE(CardSlot(43102)->IsEquip);
}

TEST_F(LobbySkillPopupTest, TheSelectorsCloseButtonBringsTheMenuBack) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    shell->SetActiveMenuSelector(false);
    deckPage->OpenSelector(43104);
    // Opening the selector makes every deck slot tappable and starts its shake, and the loop at
    // the end checks that closing undoes both.
    for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i) {
        EXPECT_TRUE(DeckSlot(i)->gameObject()->GetComponent<Engine::Button>()->Interactable());
        EXPECT_EQ(DeckSlot(i)->GetComponent<Engine::Animation>()->CurrentClip(),
                  SkillSelectSlot::SHAKE_START);
    }
    Engine::AudioBackend::Main().Clear();
    TapAt(Layout::SELECTOR_CLOSE_TAP);
    EXPECT_FALSE(deckPage->IsSelectorOpen());
    EXPECT_TRUE(shell->menuShown);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
    // Closing is a cancel: the card given to OpenSelector is not equipped.
    EXPECT_EQ(DeckList(), DEFAULT_DECK);
    for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i) {
        EXPECT_FALSE(DeckSlot(i)->gameObject()->GetComponent<Engine::Button>()->Interactable());
        EXPECT_EQ(DeckSlot(i)->GetComponent<Engine::Animation>()->CurrentClip(),
                  SkillSelectSlot::SHAKE_IDLE);
    }
}

TEST_F(LobbySkillPopupTest, LeavingThePageReleasesItsCardSlots) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    // One slot for each card in the table, owned or not: 9 characters and 15 skills make 24. Each
    // slot holds one reference to the shared template.
    ASSERT_EQ(deckPage->HasSlots().size(), CHARACTERS.size() + SKILLS.size());
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount(SkillGrowthSlot::TEMPLATE_KEY),
              static_cast<int>(CHARACTERS.size() + SKILLS.size()));
    deckPage->OnExit();
    Frames(1);
    EXPECT_TRUE(deckPage->HasSlots().empty());
    // The exit has to give back one reference for each slot. If it missed some, the count would
    // stay above 0 and grow with each visit to the page.
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount(SkillGrowthSlot::TEMPLATE_KEY), 0);
    EXPECT_TRUE(List("Owned")->Children().empty());
    deckPage->OnExit();  // the menu leaves every page, entered or not
    EXPECT_TRUE(deckPage->HasSlots().empty());
}

}  // namespace

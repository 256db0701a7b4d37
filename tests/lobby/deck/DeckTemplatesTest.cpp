/*
 * Taps the points that the layout constants name and checks that the control under each one
 * answers, on the deck page and on the character page. Each test starts the lobby first, since the
 * page pointers and the deck list are used right after it. The tap tests open a selector, tap a
 * slot and read the deck list back, so the deck edited by one pass is the input of the next. Card
 * taps are judged by the id of the growth popup they open, which is hidden again before the next
 * tap. The last test checks where the tutorial's focus item sits.
 */
#include "lobby/deck/templates/DeckTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace {

using namespace DeckTest;
using Quillmoor::Lobby::LobbyCharGrowthPopup;
using Quillmoor::Lobby::LobbySkillGrowthPopup;
namespace Layout = Quillmoor::Lobby::DeckLayout;
namespace Keys = Quillmoor::System::TutorialFocusKeys;

class DeckTemplatesTest : public DeckFixture {
protected:
    // The ids of a list's card slots, in the order the list shows them.
    static std::vector<std::int32_t> IdsIn(Engine::GameObject* list) {
        // Children are read in order, so index k of the result is the card that tap point k should
        // hit. A child with neither slot component adds no id.
        std::vector<std::int32_t> ids;
        for (Engine::GameObject* child : list->Children()) {
            if (auto* slot = child->GetComponent<Quillmoor::Common::SkillGrowthSlot>())
                ids.push_back(slot->ID);
            else if (auto* character = child->GetComponent<Quillmoor::Common::CharGrowthSlot>())
                ids.push_back(character->ID);
        }
        return ids;
    }
    Engine::GameObject* OwnedList() const {
        // Climbs from the first card slot to its list and on to the content that holds the lists,
        // then looks up "Owned" by name. It works whichever list that first slot is in, but the
        // page must have at least one slot.
        return deckPage->HasSlots().front()->gameObject()->Parent()->Parent()->FindChild("Owned");
    }
    Engine::GameObject* OwnedCharacters() const {
        return charPage->HasSlots().front()->gameObject()->Parent()->Parent()->FindChild("Owned");
    }

    // The id a growth popup opened by the last tap shows, then hides it; 0 when none opened.
    template <typename Popup>
    std::int32_t OpenedAndClosed() {
        Popup* popup = Shown<Popup>();
        if (popup == nullptr)
            return 0;
        const std::int32_t id = popup->ItemId();
        // The popup has to be gone before the caller's loop taps the next card, so it is hidden
        // here and two frames are run.
        UI()->HideUI(popup);
        Frames(2);
        return id;
    }
};

TEST_F(DeckTemplatesTest, EveryTapPointOfTheDeckPageReachesItsControl) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    // Fatal on a mismatch, because the loop below indexes the slots up to this count.
    ASSERT_EQ(deckPage->SkillSelectSlots().size(),
              static_cast<std::size_t>(Layout::DECK_SLOT_COUNT));

    // Each deck slot, while the selector waits for one: the card goes exactly there.
    for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i) {
        SCOPED_TRACE("deck slot " + std::to_string(i));
        int raised = 0;
        // Only slot i is watched, so a count of 1 shows that this slot, not a neighbour, took the
        // tap, and took it once.
        Engine::Connection watch = deckPage->SkillSelectSlots()[static_cast<std::size_t>(i)]
                                       ->OnTutorialCompleteCallback()
                                       .Connect([&] { ++raised; });
        // The same card is used in each pass. From the second pass on it already sits in slot i -
        // 1, so the tap swaps it one place along.
        deckPage->OpenSelector(11402);
        TapAt(Layout::DeckSlotTap(i));
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(DeckList()[static_cast<std::size_t>(i)], 11402);
        EXPECT_FALSE(deckPage->IsSelectorOpen());
    }

    // The selector's close button.
    shell->SetActiveMenuSelector(false);
    deckPage->OpenSelector(43104);
    TapAt(Layout::SELECTOR_CLOSE_TAP);
    EXPECT_FALSE(deckPage->IsSelectorOpen());
    EXPECT_TRUE(shell->menuShown);

    // Each owned card opens the growth popup of that card.
    const std::vector<std::int32_t> owned = IdsIn(OwnedList());
    ASSERT_EQ(owned.size(), 6u);
    for (std::size_t k = 0; k < owned.size(); ++k) {
        SCOPED_TRACE("owned card " + std::to_string(k) + ", id " + std::to_string(owned[k]));
        TapAt(Layout::OwnedCardTap(static_cast<int>(k)));
        // Characters have ids such as 11101 and skills such as 43101, so 40000 separates them. A
        // popup of the wrong kind yields 0 and fails the comparison.
        const std::int32_t opened = owned[k] < 40000 ? OpenedAndClosed<LobbyCharGrowthPopup>()
                                                     : OpenedAndClosed<LobbySkillGrowthPopup>();
        EXPECT_EQ(opened, owned[k]);
    }
}

TEST_F(DeckTemplatesTest, EveryTapPointOfTheCharacterPageReachesItsControl) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    RaiseCharPage(true);
    charPage->Refresh();
    Frames(1);

    TapAt(Layout::CHAR_DECK_BACK_TAP);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"down"}));

    const std::vector<std::int32_t> owned = IdsIn(OwnedCharacters());
    // Comparing with fixed ids also makes sure that the loop below has cards to tap.
    ASSERT_EQ(owned, (std::vector<std::int32_t>{11101, 11102, 11201}));
    for (std::size_t k = 0; k < owned.size(); ++k) {
        SCOPED_TRACE("owned character " + std::to_string(k));
        TapAt(Layout::OwnedCharacterTap(static_cast<int>(k)));
        EXPECT_EQ(OpenedAndClosed<LobbyCharGrowthPopup>(), owned[k]);
    }

    // Nothing in the lobby opens this page's selector, but its controls are where they say.
    ASSERT_EQ(charPage->CharSelectSlots().size(),
              static_cast<std::size_t>(Layout::CHAR_PREVIEW_COUNT));
    for (int i = 0; i < Layout::CHAR_PREVIEW_COUNT; ++i) {
        SCOPED_TRACE("preview slot " + std::to_string(i));
        charPage->OpenSelector(11402);
        TapAt(Layout::CharPreviewTap(i));
        EXPECT_EQ(DeckList()[static_cast<std::size_t>(i)], 11402);
        EXPECT_FALSE(charPage->IsSelectorOpen());
    }
    // 11501 was never put in the deck, so a count of 0 shows that closing the selector equipped
    // nothing. 11402 could not show this, since the loop above left it in the deck.
    charPage->OpenSelector(11501);
    TapAt(Layout::CHAR_SELECTOR_CLOSE_TAP);
    EXPECT_FALSE(charPage->IsSelectorOpen());
    EXPECT_EQ(std::count(DeckList().begin(), DeckList().end(), 11501), 0);
}

TEST_F(DeckTemplatesTest, TheLessonsFocusItemsSitOnTheirControls) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    auto* slot0 = deckPage->SkillSelectSlots().front().Get();
    auto* item = slot0->GetComponent<Quillmoor::System::TutorialFocusItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Key(), Keys::LOBBY_DECK_SLOT_0);
    EXPECT_EQ(item->Condition(), slot0);
    EXPECT_EQ(item->UIElement(), slot0->transform());
    // Starts at 1 because slot 0 is the one slot meant to carry the item.
    for (std::size_t i = 1; i < deckPage->SkillSelectSlots().size(); ++i)
        EXPECT_EQ(
            deckPage->SkillSelectSlots()[i]->GetComponent<Quillmoor::System::TutorialFocusItem>(),
            nullptr);
}

}  // namespace

/*
 * Checks the character page: its card lists, the preview of the deck's characters, its selector,
 * and its refresh after an upgrade. The fixture starts the lobby and raises the page but does not
 * refresh it, so the tests decide when the preview is filled. Most steps edit the save through the
 * fixture, call Refresh or tap a layout point, then compare the page, the live deck list and, for
 * the selector, the saved file.
 */
#include "lobby/deck/LobbyCharDeckPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace {

using namespace DeckTest;
using Quillmoor::Common::CharGrowthSlot;
using Quillmoor::Common::CharSelectSlot;
using Quillmoor::Lobby::LobbyCharGrowthPopup;
namespace Layout = Quillmoor::Lobby::DeckLayout;

// Indices 0 to 2 are characters, which the preview shows, and 3 to 5 are skills. The tests use it
// both to reset the deck and as an expected result.
const std::vector<std::int32_t> DEFAULT_DECK{11101, 11102, 11201, 43101, 43102, 43201};

class LobbyCharDeckPopupTest : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        StartLobby();
        // A fatal assertion inside StartLobby only returns from that function, so the failure must
        // be checked here before the page is used.
        if (HasFatalFailure())
            return;
        RaiseCharPage(true);
    }

    std::vector<std::int32_t> IdsIn(const char* list) const {
        std::vector<std::int32_t> ids;
        Engine::GameObject* go =
            charPage->gameObject()->FindChild(std::string("Scroll_Cards/Content/") + list);
        // Relies on each child of the list carrying a CharGrowthSlot, since the ID is read
        // straight from the component.
        for (Engine::GameObject* child : go->Children())
            ids.push_back(child->GetComponent<CharGrowthSlot>()->ID);
        return ids;
    }
    CharGrowthSlot* CardSlot(std::int32_t id) const {
        // Searches all the page's slots, so a card is found in whichever list it is. Null means
        // that no slot has the id.
        for (const auto& slot : charPage->HasSlots()) {
            if (slot && slot->ID == id)
                return slot.Get();
        }
        return nullptr;
    }
    CharSelectSlot* Preview(int index) const {
        return charPage->CharSelectSlots()[static_cast<std::size_t>(index)].Get();
    }
    static Engine::Image* IconOf(const CharSelectSlot* slot) {
        return slot->gameObject()->FindChild("IMG_Icon")->GetComponent<Engine::Image>();
    }
};

TEST_F(LobbyCharDeckPopupTest, ItsEntryListsEveryCharacterAndLeavesThePreviewToRefresh) {
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(IdsIn("Owned"), (std::vector<std::int32_t>{11101, 11102, 11201}));
    // The rest of the characters, in table order, with the owned ones left out.
    EXPECT_EQ(IdsIn("NotOwned"),
              (std::vector<std::int32_t>{11202, 11301, 11303, 11401, 11402, 11501}));
    for (const auto& slot : charPage->HasSlots()) {
        EXPECT_FALSE(slot->gameObject()->FindChild("IMG_Cost")->ActiveSelf())
            << "a character shows no cost";
        // The state follows from the level alone: above 0 the card is in colour, at 0 it is grey.
        EXPECT_TRUE(slot->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(
            slot->Level > 0 ? CharGrowthSlot::GRAY_SCALE_OFF : CharGrowthSlot::GRAY_SCALE_ON));
    }
    for (int i = 0; i < Layout::CHAR_PREVIEW_COUNT; ++i)
        EXPECT_EQ(Preview(i)->SlotCharId, 0) << "the preview waits for the character button";
    EXPECT_FALSE(charPage->IsSelectorOpen());

    // Preview i takes deck entry i, so entry 0 gives id 11101 and the sprite
    // "Character_11101_Idle".
    charPage->Refresh();
    for (int i = 0; i < Layout::CHAR_PREVIEW_COUNT; ++i) {
        SCOPED_TRACE("preview " + std::to_string(i));
        EXPECT_EQ(Preview(i)->SlotCharId, DEFAULT_DECK[static_cast<std::size_t>(i)]);
        const Engine::Image* icon = IconOf(Preview(i));
        ASSERT_NE(icon->GetSprite(), nullptr);
        EXPECT_EQ(
            icon->GetSprite()->name,
            "Character_" + std::to_string(DEFAULT_DECK[static_cast<std::size_t>(i)]) + "_Idle");
        EXPECT_EQ(icon->GetRectTransform()->SizeDelta(),
                  (Engine::Vector2{icon->GetSprite()->width, icon->GetSprite()->height}))
            << "the picture takes its native size";
        EXPECT_FALSE(Preview(i)->gameObject()->FindChild("IMG_Arrow")->ActiveSelf());
    }
}

TEST_F(LobbyCharDeckPopupTest, ASkillCardOrAnEmptyEntryInThePreviewLeavesItBlank) {
    ASSERT_FALSE(HasFatalFailure());
    // Entry 0 becomes a skill and entry 1 empty, while entry 2 keeps 11201 to show that a blank
    // preview does not stop the later ones from being filled.
    DeckList()[0] = 43104;
    DeckList()[1] = 0;
    charPage->Refresh();
    EXPECT_FALSE(IconOf(Preview(0))->gameObject()->ActiveSelf());
    EXPECT_FALSE(IconOf(Preview(1))->gameObject()->ActiveSelf());
    EXPECT_TRUE(IconOf(Preview(2))->gameObject()->ActiveSelf());
}

TEST_F(LobbyCharDeckPopupTest, TheBackButtonLowersThePage) {
    ASSERT_FALSE(HasFatalFailure());
    // Drops the sounds played while the lobby started, so that only the tap's own sound is
    // compared.
    Engine::AudioBackend::Main().Clear();
    TapAt(Layout::CHAR_DECK_BACK_TAP);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"down"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
}

TEST_F(LobbyCharDeckPopupTest, ItsSelectorSwapsLikeTheDeckPagesAndLeavesTheMenuAlone) {
    struct Case {
        const char* name;
        std::int32_t card;
        int slot;
        std::vector<std::int32_t> expected;
    };
    // In the first case 11201 is at index 2 and goes to slot 0, so 11101 moves to index 2. In the
    // second, 11402 has no old place, so 11102 simply leaves the deck.
    const Case cases[] = {
        {"a character in another slot swaps places",
         11201,
         0,
         {11201, 11102, 11101, 43101, 43102, 43201}},
        {"a character not in the deck replaces the slot's",
         11402,
         1,
         {11101, 11402, 11201, 43101, 43102, 43201}},
        {"the slot that holds it keeps the deck", 11101, 0, DEFAULT_DECK},
    };
    ASSERT_FALSE(HasFatalFailure());
    // The save file is written only once the tutorial is cleared, and the loop below reads that
    // file.
    Save()->IsClearTutorial().SetValue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckList() = DEFAULT_DECK;
        charPage->Refresh();
        // With the old file gone, the file read after the tap must come from that tap, even in the
        // case where the deck does not change.
        std::filesystem::remove(UserDataFile());
        shell->calls.clear();
        charPage->OpenSelector(c.card);
        for (int i = 0; i < Layout::CHAR_PREVIEW_COUNT; ++i)
            EXPECT_TRUE(Preview(i)->gameObject()->FindChild("IMG_Arrow")->ActiveSelf());
        TapAt(Layout::CharPreviewTap(c.slot));
        EXPECT_EQ(DeckList(), c.expected);
        auto saved = nlohmann::json::parse(*Engine::AtomicFile::Read(UserDataFile()));
        EXPECT_EQ(saved.at("EquipDeckIds").get<std::vector<std::int32_t>>(), c.expected);
        EXPECT_FALSE(charPage->IsSelectorOpen());
        EXPECT_TRUE(shell->calls.empty()) << "the menu bar is not touched";
        // The test calls no Refresh after the tap, so the swap itself has to update the preview.
        EXPECT_EQ(Preview(c.slot)->SlotCharId, c.card);
    }
}

TEST_F(LobbyCharDeckPopupTest, AnUpgradeInTheCharactersPopupRefreshesThisPage) {
    ASSERT_FALSE(HasFatalFailure());
    // Gives the character at level 1 with 5 pieces, exactly what level 2 asks, so its arrow shows
    // after the refresh.
    ASSERT_TRUE(Save()->AddCharacter(11402, 5));
    charPage->Refresh();
    EXPECT_EQ(IdsIn("Owned"), (std::vector<std::int32_t>{11101, 11102, 11201, 11402}));
    EXPECT_TRUE(CardSlot(11402)->gameObject()->FindChild("IMG_Arrow")->ActiveSelf());

    // 11402 was moved to the end of the owned list, behind three others, so its index is 3.
    TapAt(Layout::OwnedCharacterTap(3));
    LobbyCharGrowthPopup* popup = Shown<LobbyCharGrowthPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemId(), 11402);
    TapAt(Quillmoor::Lobby::GROWTH_UPGRADE_TAP);
    // The upgrade spends the 5 pieces: 5 - 5 leaves 0 and the level goes from 1 to 2.
    EXPECT_EQ(Growth(11402)->Level, 2);
    EXPECT_EQ(Growth(11402)->Piece, 0);
    // The test does not refresh the page after the upgrade, so the new level in the slot shows
    // that the popup did it.
    EXPECT_EQ(CardSlot(11402)->Level, 2);
    EXPECT_EQ(CardSlot(11402)
                  ->gameObject()
                  ->FindChild("TXT_Level")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "Lv <size=32>2</size>");
    // With 0 pieces left the card is short of its next level, so the arrow goes.
    EXPECT_FALSE(CardSlot(11402)->gameObject()->FindChild("IMG_Arrow")->ActiveSelf());
}

}  // namespace

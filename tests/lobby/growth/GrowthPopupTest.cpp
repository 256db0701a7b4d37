/*
 * Opens the character and skill growth popups in a running lobby, with card levels and pieces
 * written straight into the save data, and checks what they show and what an upgrade or equip
 * does. Both popups share a base that holds the ladder of level rungs and the upgrade buttons. A
 * test sets a card's growth first and shows the popup afterwards, as the texts are filled when it
 * opens. Popups go back to a pool when hidden, so showing several cards in turn also checks that
 * nothing of the last card remains. Some tests change table rows while starting the lobby to reach
 * cases the normal data doesn't have.
 */
#include "lobby/growth/LobbyGrowthPopupBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/DescriptionSlot.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/growth/UpgradeEffect.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace {

using namespace DeckTest;
using Quillmoor::Common::DescriptionSlot;
using Quillmoor::Common::LevelSlot;
using Quillmoor::Lobby::LobbyCharGrowthPopup;
using Quillmoor::Lobby::LobbyGrowthPopupBase;
using Quillmoor::Lobby::LobbySkillGrowthPopup;
namespace Layout = Quillmoor::Lobby::DeckLayout;
namespace Lobby = Quillmoor::Lobby;

// Stands where the piece count would be while a card's level is 0.
constexpr const char* NOT_OWNED = "미보유";
// What NeedPiece reports when there is no level to buy, either because the card isn't owned or
// because it is at its last level. Neither upgrade button shows in those cases.
constexpr std::int32_t NO_NEXT = INT_MAX;

class GrowthPopupTest : public DeckFixture {
protected:
    // The effect player is shared by all tests, and the one set below captures locals of its test
    // by reference. It has to be cleared before the next test upgrades a card, or the call would
    // reach objects that no longer exist.
    void TearDown() override {
        Lobby::UpgradeEffect::SetPlayer({});
        DeckFixture::TearDown();
    }

    // Shows a popup by its screen name as the deck pages do, and hands it a refresh that
    // counts its runs.
    template <typename Popup>
    Popup* Show(std::any data) {
        // The popup is looked up by name, so what comes back is cast to the wanted class. A name
        // registered for another class gives null and fails the check.
        auto showing = UI()->ShowUIAsync(Popup::SCREEN_NAME, std::move(data), true);
        Run(showing);
        EXPECT_TRUE(showing.IsDone());
        auto* popup = showing.IsDone() ? dynamic_cast<Popup*>(showing.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        // EXPECT doesn't end the function, so a failed show still arrives here with a null popup.
        if (popup != nullptr)
            popup->Initialize([this] { ++openerRefreshes; });
        return popup;
    }
    template <typename Popup>
    Popup* ShowCard(std::int32_t id) {
        // std::any keeps the exact type it was given, here std::int32_t, and an any_cast to
        // another integer type would fail.
        return Show<Popup>(std::any(id));
    }
    // The two frames let objects released at the end of a frame go before the caller looks again.
    void Hide(LobbyGrowthPopupBase* popup) {
        UI()->HideUI(popup);
        Frames(2);
    }

    // Takes any component, so the same helpers read a popup, a rung or a skill slot. The path
    // starts at that component's own object, and the readers below use the result unchecked, so it
    // must name an existing part.
    static Engine::GameObject* Part(const Engine::Component* popup, const char* path) {
        return popup->gameObject()->FindChild(path);
    }
    static std::string TextOf(const Engine::Component* popup, const char* path) {
        return Part(popup, path)->GetComponent<Engine::Text>()->GetText();
    }
    static bool Shows(const Engine::Component* popup, const char* path) {
        return Part(popup, path)->ActiveSelf();
    }
    // How far the ladder is scrolled: 0 at its start, growing as later rungs are brought into
    // view.
    static float LadderY(const Engine::Component* popup) {
        return dynamic_cast<Engine::RectTransform*>(Part(popup, "Ladder/Content")->transform())
            ->AnchoredPosition()
            .y;
    }
    static DescriptionSlot* SkillSlot(const Engine::Component* popup) {
        return Part(popup, "Header/Slot_Skill")->GetComponent<DescriptionSlot>();
    }
    static std::string Localized(std::int32_t id) {
        return Quillmoor::System::ManagerHub::Local()->GetLocalizedString(id);
    }
    // Level rows are found by their own id, which is the card's id followed by the level: 111012
    // is level 2 of card 11101. There is no row for level 1.
    static const Tamsel::Zqv::LevelData& Row(std::int32_t id) {
        return Tamsel::DataControl::GetData<Tamsel::Zqv::LevelData>::Find(id);
    }

    // Raised by the refresh that Show hands to the popup, so it tells how often an upgrade
    // reported back to the opener.
    int openerRefreshes = 0;
};

// Show goes by SCREEN_NAME, while other checks go by type. Both must lead to the same registry
// entry, or a popup shown by name could not be found by its class.
TEST_F(GrowthPopupTest, TheScreenNamesAreTheNamesThePopupsAreRegisteredUnder) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    using Quillmoor::UI::UIScreenRegistry;
    ASSERT_NE(UIScreenRegistry::Find(typeid(LobbyCharGrowthPopup)), nullptr);
    EXPECT_EQ(UIScreenRegistry::Find(typeid(LobbyCharGrowthPopup))->name,
              LobbyCharGrowthPopup::SCREEN_NAME);
    ASSERT_NE(UIScreenRegistry::Find(typeid(LobbySkillGrowthPopup)), nullptr);
    EXPECT_EQ(UIScreenRegistry::Find(typeid(LobbySkillGrowthPopup))->name,
              LobbySkillGrowthPopup::SCREEN_NAME);
    EXPECT_EQ(UI()->FindProperty(typeid(LobbyCharGrowthPopup))->AddressableKey,
              "UI/LobbyCharGrowthPopup");
    EXPECT_EQ(UI()->FindProperty(typeid(LobbySkillGrowthPopup))->AddressableKey,
              "UI/LobbySkillGrowthPopup");
}

// The character popup describes the skill of the level that comes next, falling back to the last
// row at the top level. For example, at level 3 the next row is 111014, which asks 20 pieces, so
// 30 pieces read "30/20" and the upgrade button shows. At level 5 there is nothing left to ask for
// and the text is the bare count, "12".
TEST_F(GrowthPopupTest, TheCharacterPopupShowsButtonsPiecesAndTheNextLevelsSkill) {
    struct Case {
        const char* name;
        std::int32_t id;
        int level, piece;
        std::string pieceText;
        bool equip, upgrade, cannot;
        std::int32_t needPiece;
        bool skillLocked;
        std::int32_t skillRow;  // the level row the skill slot describes
    };
    // 11101 is in the new player's deck, 11202 is not; 11101's rows 111012..111015 are levels
    // 2..5 asking 5, 10, 20 and 40 pieces.
    const Case cases[] = {
        {"not owned", 11101, 0, 0, NOT_OWNED, false, false, false, NO_NEXT, true, 111012},
        {"short of the next level", 11101, 1, 4, "4/5", false, false, true, 5, false, 111012},
        {"exactly enough", 11101, 1, 5, "5/5", false, true, false, 5, false, 111012},
        {"more than enough, level 3", 11101, 3, 30, "30/20", false, true, false, 20, false, 111014},
        {"at the last level", 11101, 5, 12, "12", false, false, false, NO_NEXT, false, 111015},
        {"owned, not in the deck", 11202, 1, 0, "0/5", true, false, true, 5, false, 112022},
    };
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Growth is written before the popup opens. All cases go through the same pooled popup, so
        // the texts, buttons and rungs of the previous case must be replaced each time.
        Growth(c.id)->Level = c.level;
        Growth(c.id)->Piece = c.piece;
        auto* popup = ShowCard<LobbyCharGrowthPopup>(c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup, "TXT_Piece"), c.pieceText);
        EXPECT_EQ(Shows(popup, "BTN_Equip"), c.equip);
        EXPECT_EQ(Shows(popup, "BTN_Upgrade"), c.upgrade);
        EXPECT_EQ(Shows(popup, "BTN_UpgradeCannot"), c.cannot);
        EXPECT_EQ(popup->NeedPiece(), c.needPiece);
        DescriptionSlot* skill = SkillSlot(popup);
        EXPECT_TRUE(skill->gameObject()->ActiveSelf());
        EXPECT_EQ(skill->IsLock(), c.skillLocked);
        EXPECT_EQ(TextOf(skill, "Bubble/TXT_Name"), Localized(Row(c.skillRow).SkillName));
        EXPECT_EQ(TextOf(skill, "Bubble/TXT_Desc"), Localized(Row(c.skillRow).SkillDescription));
        // The sprite is named after the part of the icon key behind the ';'. Without a ';', find
        // returns npos, adding 1 wraps it to 0, and the whole key is used.
        EXPECT_EQ(
            skill->gameObject()
                ->FindChild("IMG_Icon")
                ->GetComponent<Engine::Image>()
                ->GetSprite()
                ->name,
            "SkillIcon_" + Row(c.skillRow).IconKey.substr(Row(c.skillRow).IconKey.find(';') + 1));
        // Four rungs for levels 2 to 5, since level 1 is where a card starts and has no row.
        EXPECT_EQ(popup->LevelSlots().size(), 4u) << "one rung per level row";
        EXPECT_EQ(Part(popup, "Ladder/Content")->ChildCount(), 4)
            << "the pooled popup's last ladder was released";
        EXPECT_EQ(
            TextOf(popup, "Header/TXT_Name"),
            Localized(Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(c.id).Name));
        Hide(popup);
    }
}

TEST_F(GrowthPopupTest, TheCharacterStatsFollowEveryUpgrade) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    // Exactly the price of two upgrades from level 1: 5 for level 2 and 10 for level 3. The count
    // therefore runs 15, 10, 0, and a third upgrade is out of reach.
    Growth(11101)->Piece = 15;
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    struct Stats {
        std::string atk, hp, speed, range;
    };
    // Reads the texts anew at each call, so the checks after a tap see what the popup shows then.
    // The strings are copies and don't change with it.
    auto stats = [&] {
        return Stats{TextOf(popup, "Header/TXT_Atk"), TextOf(popup, "Header/TXT_HpMax"),
                     TextOf(popup, "Header/TXT_AtkSpeed"), TextOf(popup, "Header/TXT_AtkRange")};
    };
    // 11101: attack 10, HP 120, speed 1.0, range 1.3; level 2 adds 10% attack, level 3 15% HP.
    Stats before = stats();
    EXPECT_EQ(before.atk, "10");
    EXPECT_EQ(before.hp, "120");
    EXPECT_EQ(before.speed, "1.0");
    EXPECT_EQ(before.range, "1.3");
    EXPECT_EQ(TextOf(popup, "Header/TXT_Cost"), "1");
    EXPECT_EQ(TextOf(popup, "Header/TXT_Desc"), Localized(411101));

    TapAt(Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_EQ(Growth(11101)->Level, 2);
    EXPECT_EQ(Growth(11101)->Piece, 10);
    // 10 attack plus 10% is 11. HP stays at 120 because only level 3 adds to it.
    EXPECT_EQ(stats().atk, "11");
    EXPECT_EQ(stats().hp, "120");
    EXPECT_EQ(TextOf(popup, "TXT_Piece"), "10/10");

    TapAt(Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_EQ(Growth(11101)->Level, 3);
    EXPECT_EQ(Growth(11101)->Piece, 0);
    EXPECT_EQ(stats().atk, "11");
    // 120 HP plus 15% is 138, while the attack bonus of level 2 is kept.
    EXPECT_EQ(stats().hp, "138");
    EXPECT_EQ(TextOf(popup, "TXT_Piece"), "0/20");
    EXPECT_FALSE(Shows(popup, "BTN_Upgrade"));
    EXPECT_TRUE(Shows(popup, "BTN_UpgradeCannot"));
    EXPECT_EQ(openerRefreshes, 2);
}

// Unlike the character popup, this one describes the level the card has now. Level 1 has no row of
// its own, so the card's own description is used there, and from level 2 on the row of the held
// level. A card not owned previews its first row.
TEST_F(GrowthPopupTest, TheSkillPopupDescribesTheLevelHeldAndItsArea) {
    struct Case {
        const char* name;
        std::int32_t id;
        int level, piece;
        std::string pieceText;
        // The text shown: the card's own description (a localisation id) or, when 0, the
        // skill description of level row `row`.
        std::int32_t description;
        std::int32_t row;
        bool equip, upgrade, cannot;
        std::int32_t needPiece;
    };
    // 43101 (in the deck): size 2, a cross; its rows 431012..431015 are levels 2..5.
    const Case cases[] = {
        {"not owned: the first row's", 43101, 0, 0, NOT_OWNED, 0, 431012, false, false, false,
         NO_NEXT},
        {"level 1 shows the card's own description", 43101, 1, 2, "2/5", 443101, 0, false, false,
         true, 5},
        {"level 2 shows its row's", 43101, 2, 10, "10/10", 0, 431012, false, true, false, 10},
        {"at the last level", 43101, 5, 3, "3", 0, 431015, false, false, false, NO_NEXT},
        {"owned, not in the deck", 43104, 1, 0, "0/5", 443104, 0, true, false, true, 5},
    };
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Growth(c.id)->Level = c.level;
        Growth(c.id)->Piece = c.piece;
        auto* popup = ShowCard<LobbySkillGrowthPopup>(c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup, "TXT_Piece"), c.pieceText);
        EXPECT_EQ(TextOf(popup, "Header/TXT_Desc"),
                  Localized(c.description != 0 ? c.description : Row(c.row).SkillDescription));
        // Two missing texts would both be empty and compare as equal above, so the shown one must
        // also hold something.
        EXPECT_FALSE(TextOf(popup, "Header/TXT_Desc").empty());
        EXPECT_EQ(Shows(popup, "BTN_Equip"), c.equip);
        EXPECT_EQ(Shows(popup, "BTN_Upgrade"), c.upgrade);
        EXPECT_EQ(Shows(popup, "BTN_UpgradeCannot"), c.cannot);
        EXPECT_EQ(popup->NeedPiece(), c.needPiece);
        if (c.id == 43101) {
            EXPECT_EQ(TextOf(popup, "Header/TXT_Size"), "2");
            EXPECT_EQ(TextOf(popup, "Header/TXT_System"), "Cross");
        } else {
            EXPECT_EQ(TextOf(popup, "Header/TXT_System"), "Rectangle");
        }
        EXPECT_EQ(TextOf(popup, "Header/TXT_Cost"), c.id == 43101 ? "2" : "3");
        Hide(popup);
    }
}

// Fixes the order of an upgrade: the sound, the effect, the clips on the two rungs, the new level
// with its pieces paid, the opener's refresh, and last the popup's own texts. The effect player
// and the opener's refresh both write to one trace, which is how their order becomes visible.
TEST_F(GrowthPopupTest, AnUpgradeSoundsPlaysItsEffectMarksTheRungsThenLevelsUpAndRefreshes) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Save()->IsClearTutorial().SetValue(true);
    Growth(11101)->Level = 3;
    // Level 4 asks 20 pieces, so 5 are left afterwards. The remainder shows that the price is
    // taken off and the count isn't simply reset.
    Growth(11101)->Piece = 25;
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->LevelSlots().size(), 4u);
    const LevelSlot* previous = popup->LevelSlots()[1].Get();  // the rung of level 3
    const LevelSlot* current = popup->LevelSlots()[2].Get();   // the rung of level 4
    // The name of the clip a rung is playing. It is empty until the upgrade starts one, which
    // places the effect before the rung animations.
    auto clipOf = [](const LevelSlot* rung) {
        return rung->GetComponent<Engine::Animation>()->CurrentClip();
    };
    EXPECT_FLOAT_EQ(LadderY(popup), 110.0f) << "the ladder opens on the rung of level 4";
    // Moves the ladder away from its opening position, so the 110 found in the trace can only come
    // from the upgrade focusing it again.
    Part(popup, "Ladder/Content")->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({});

    std::vector<std::string> trace;
    // The effect must hang on the profile picture and sit at its position. Sounds().back() needs a
    // sound to have been played already, which holds because the level-up sound comes first.
    Lobby::UpgradeEffect::SetPlayer(
        [&](std::string_view key, Engine::Transform* parent, Engine::Vector3 position) {
            EXPECT_EQ(parent, Part(popup, "Header/IMG_GradeFrame/IMG_Profile")->transform());
            EXPECT_EQ(position, parent->Position());
            trace.push_back("effect " + std::string(key) + " after " + Sounds().back() +
                            ", rungs '" + clipOf(previous) + "' '" + clipOf(current) + "'");
        });
    // Given after Show has set the counting refresh. At the moment it runs, the save already has
    // level 4 and 5 pieces, while the popup's text still reads "25/20".
    popup->Initialize([&] {
        trace.push_back("opener's refresh at level " + std::to_string(Growth(11101)->Level) +
                        " with " + std::to_string(Growth(11101)->Piece) + " pieces, rungs '" +
                        clipOf(previous) + "' '" + clipOf(current) + "', ladder at " +
                        std::to_string(static_cast<int>(LadderY(popup))) + ", piece text " +
                        TextOf(popup, "TXT_Piece"));
    });
    Engine::AudioBackend::Main().Clear();
    TapAt(Lobby::GROWTH_UPGRADE_TAP);

    EXPECT_EQ(trace, (std::vector<std::string>{
                         "effect VFX_Summon after SFX_OutGame_LevelUp, rungs '' ''",
                         "opener's refresh at level 4 with 5 pieces, rungs 'UI_LevelFadeIn' "
                         "'UI_LevelUp', ladder at 110, piece text 25/20",
                     }));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_OutGame_LevelUp"}));
    EXPECT_EQ(TextOf(popup, "TXT_Piece"), "5/40") << "the stats are refreshed last";
    EXPECT_EQ(TextOf(popup, "Header/TXT_AtkSpeed"), "1.1") << "level 4 adds 10% speed";
    // Saved, with the new level and the pieces spent.
    auto saved = nlohmann::json::parse(*Engine::AtomicFile::Read(UserDataFile()));
    EXPECT_EQ(saved.at("HasCharDic").at("11101").at("Level"), 4);
    EXPECT_EQ(saved.at("HasCharDic").at("11101").at("Piece"), 5);
}

// No test leaves a player behind, so here the effect has nobody to play it. The upgrade must still
// go through: 5 pieces pay for level 2, nothing is left, and the opener is refreshed once.
TEST_F(GrowthPopupTest, WithoutAnEffectManagerTheUpgradeLogsTheEffectAndGoesOn) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Growth(43101)->Piece = 5;
    auto* popup = ShowCard<LobbySkillGrowthPopup>(43101);
    ASSERT_NE(popup, nullptr);
    Engine::Log::Capture log;
    TapAt(Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_TRUE(log.Contains("no effect manager plays 'VFX_Summon'"));
    EXPECT_EQ(Growth(43101)->Level, 2);
    EXPECT_EQ(Growth(43101)->Piece, 0);
    EXPECT_EQ(openerRefreshes, 1);
}

TEST_F(GrowthPopupTest, TheLadderScrollsToTheNextRungAndNoFurtherThanItsHeight) {
    // 11101's last row raised to level 20, so focusing it runs past the ladder's end.
    StartLobby({{"LevelData", [](nlohmann::json& rows) {
                     for (auto& row : rows) {
                         if (row.at("ID") == 111015)
                             row["OpenLevel"] = 20;
                     }
                 }}});
    ASSERT_FALSE(HasFatalFailure());
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->LevelSlots().size(), 4u);
    const float rung = popup->LevelSlots()[0]->Height();
    EXPECT_FLOAT_EQ(rung, 100.0f);
    // Four rungs of 100 with three gaps of 10 between them, 430 in all.
    const float ladderHeight = 4 * rung + 3 * 10.0f;
    EXPECT_FLOAT_EQ(
        Part(popup, "Ladder/Content")->GetComponent<Engine::RectTransform>()->GetRect().height,
        ladderHeight)
        << "the rungs are laid out before the focus";
    // The position goes by the level a rung stands for, not by its index. Levels 2 and 3 leave the
    // ladder at its start, and level 4 moves it by one rung and one gap, 110. Level 20 would lie
    // far beyond the end, so it stops at the ladder's height, 430.
    const float expected[] = {0.0f, 0.0f, 110.0f, ladderHeight};
    for (std::size_t i = 0; i < popup->LevelSlots().size(); ++i) {
        SCOPED_TRACE("rung of level " + std::to_string(popup->LevelSlots()[i]->TargetLevel()));
        popup->FocusOnSlot(popup->LevelSlots()[i].Get());
        EXPECT_FLOAT_EQ(LadderY(popup), expected[i]);
    }
    popup->FocusOnSlot(nullptr);
    EXPECT_FLOAT_EQ(LadderY(popup), ladderHeight) << "no rung: the ladder stays";
}

// With level 3 held, the rung of level 3 is the light one, level 2 is dark but not dimmed, and
// levels 4 and 5 are dark with the dim on top.
TEST_F(GrowthPopupTest, TheRungsShowWhichLevelIsHeldAndWhichAreStillAhead) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Growth(11101)->Level = 3;
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    for (const auto& rung : popup->LevelSlots()) {
        SCOPED_TRACE(rung->TargetLevel());
        const int open = rung->TargetLevel();
        // Every rung knows the level the card holds as well as the level it stands for, and its
        // look comes from comparing the two.
        EXPECT_EQ(rung->GetLevel(), 3);
        EXPECT_EQ(rung->gameObject()->FindChild("LightBG")->ActiveSelf(), open == 3);
        EXPECT_EQ(rung->gameObject()->FindChild("DarkBG")->ActiveSelf(), open != 3);
        EXPECT_EQ(rung->gameObject()->FindChild("Dim")->ActiveSelf(), open > 3);
        EXPECT_EQ(TextOf(rung.Get(), "TXT_Level"), "Lv." + std::to_string(open));
    }
    EXPECT_EQ(TextOf(popup->LevelSlots()[0].Get(), "TXT_Desc"),
              Localized(Row(111012).LvDescription));
    Hide(popup);
    // The list is emptied by the hide itself. The reference count then has to fall to 0, since a
    // rung still held would keep its template loaded.
    EXPECT_TRUE(popup->LevelSlots().empty());
    Frames(1);
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount(LevelSlot::TEMPLATE_KEY), 0)
        << "the ladder is released with the popup";
}

// An empty std::any leaves the item id at 0. That id must not be looked up in the tables, which
// would log "No data found", and no rung template may be loaded for a ladder that has no card.
TEST_F(GrowthPopupTest, APopupShownWithoutACardShowsNothingAndBuildsNoLadder) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Engine::Log::Capture log;
    auto* character = Show<LobbyCharGrowthPopup>(std::any());
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->ItemId(), 0);
    EXPECT_TRUE(character->LevelSlots().empty());
    Hide(character);
    auto* skill = Show<LobbySkillGrowthPopup>(std::any());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->ItemId(), 0);
    EXPECT_TRUE(skill->LevelSlots().empty());
    EXPECT_FALSE(log.Contains("No data found"));
    Hide(skill);
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount(LevelSlot::TEMPLATE_KEY), 0);
}

TEST_F(GrowthPopupTest, MissingStatsLevelRowsAndSkillIdsAreLoggedAndShownAsAbsent) {
    // 11202 has no level rows at all; 11102's level-2 row names no skill.
    StartLobby({{"LevelData", [](nlohmann::json& rows) {
                     // remove_if moves the kept rows to the front and returns the new end, and
                     // erase drops what is left behind it. Either call alone would leave the table
                     // the wrong length or unchanged.
                     rows.erase(std::remove_if(rows.begin(), rows.end(),
                                               [](const nlohmann::json& row) {
                                                   return row.at("GroupId") == 11202;
                                               }),
                                rows.end());
                     for (auto& row : rows) {
                         if (row.at("ID") == 111022)
                             row["SkillId"] = "{}";
                     }
                 }}});
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("a character without final stats (not owned)");
        Engine::Log::Capture log;
        // Each of the four stats falls back to "-" on its own text, so no number from an earlier
        // card can stay on screen.
        auto* popup = ShowCard<LobbyCharGrowthPopup>(11501);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(log.Contains("character 11501 has no final stats"));
        for (const char* stat :
             {"Header/TXT_Atk", "Header/TXT_HpMax", "Header/TXT_AtkSpeed", "Header/TXT_AtkRange"})
            EXPECT_EQ(TextOf(popup, stat), "-");
        EXPECT_EQ(TextOf(popup, "TXT_Piece"), NOT_OWNED);
        Hide(popup);
    }
    {
        SCOPED_TRACE("a character without level rows");
        Growth(11202)->Level = 1;
        Engine::Log::Capture log;
        auto* popup = ShowCard<LobbyCharGrowthPopup>(11202);
        ASSERT_NE(popup, nullptr);
        // Without level rows the card looks as it does at its last level: no upgrade button of
        // either kind and a bare piece count. The skill slot is hidden as well, because its text
        // comes from a level row.
        EXPECT_TRUE(log.Contains("card 11202 has no level rows"));
        EXPECT_TRUE(popup->LevelSlots().empty());
        EXPECT_FALSE(SkillSlot(popup)->gameObject()->ActiveSelf());
        EXPECT_FALSE(Shows(popup, "BTN_Upgrade"));
        EXPECT_FALSE(Shows(popup, "BTN_UpgradeCannot"));
        EXPECT_EQ(TextOf(popup, "TXT_Piece"), "0");
        EXPECT_EQ(TextOf(popup, "Header/TXT_Atk"), "12") << "its stats still show";
        Hide(popup);
    }
    {
        SCOPED_TRACE("a level row without a skill id");
        Engine::Log::Capture log;
        auto* popup = ShowCard<LobbyCharGrowthPopup>(11102);
        ASSERT_NE(popup, nullptr);
        // At level 1 the popup describes the level 2 row, 111022, which is the row changed above.
        // A missing skill id is logged and leaves the slot locked, but the popup still opens.
        EXPECT_TRUE(log.Contains("level row 111022 names no skill id"));
        EXPECT_TRUE(SkillSlot(popup)->IsLock()) << "no skill behind a picture: locked";
        Hide(popup);
    }
}

// Both states play the same button sound and differ in what follows: an unlocked slot opens its
// bubble, while a locked one shows a notice and stays shut.
TEST_F(GrowthPopupTest, TheSkillSlotOpensItsBubbleOrToastsWhileLocked) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("unlocked");
        auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
        ASSERT_NE(popup, nullptr);
        DescriptionSlot* skill = SkillSlot(popup);
        Engine::AudioBackend::Main().Clear();
        skill->gameObject()->GetComponent<Engine::Button>()->Press();
        EXPECT_TRUE(skill->IsOpen());
        EXPECT_TRUE(skill->gameObject()->FindChild("Bubble")->ActiveSelf());
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
        // A press anywhere closes it.
        TapAt({540.0f, 300.0f});
        EXPECT_FALSE(skill->IsOpen());
        EXPECT_FALSE(skill->gameObject()->FindChild("Bubble")->ActiveSelf());
        // Still empty at this point, so the single notice expected in the locked part below can
        // only come from the press there.
        EXPECT_TRUE(FloatingNotification::Shown().empty());
        Hide(popup);
    }
    {
        SCOPED_TRACE("locked");
        // Level 0 means not owned, which locks the slot. The popup is shown again afterwards
        // because it takes the level over when it opens.
        Growth(11101)->Level = 0;
        auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
        ASSERT_NE(popup, nullptr);
        DescriptionSlot* skill = SkillSlot(popup);
        EXPECT_TRUE(skill->IsLock());
        EXPECT_TRUE(skill->gameObject()->FindChild("IMG_Lock")->ActiveSelf());
        EXPECT_TRUE(skill->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(
            DescriptionSlot::GRAY_SCALE_ON));
        Engine::AudioBackend::Main().Clear();
        skill->gameObject()->GetComponent<Engine::Button>()->Press();
        Frames(2);
        EXPECT_FALSE(skill->IsOpen());
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
        EXPECT_EQ(FloatingNotification::Shown(),
                  (std::vector<FloatingNotification::NoticeData>{{20008, 1.0f}}));
        Hide(popup);
    }
}

// Neither key stands for a picture. The slot then keeps the sprite it had and leaves the lock
// image off, yet still counts as locked, so IsLock and the lock image must not be taken for the
// same thing.
TEST_F(GrowthPopupTest, ASkillWithoutAPictureKeepsTheIconAndShowsNoLock) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    DescriptionSlot* skill = SkillSlot(popup);
    auto* icon = skill->gameObject()->FindChild("IMG_Icon")->GetComponent<Engine::Image>();
    const auto before = icon->GetSprite();
    ASSERT_NE(before, nullptr);
    for (const char* key : {"0", ""}) {
        SCOPED_TRACE(std::string("icon key '") + key + "'");
        skill->Initialize(true, key, 702401, 802401);
        EXPECT_EQ(icon->GetSprite(), before);
        EXPECT_FALSE(skill->gameObject()->FindChild("IMG_Lock")->ActiveSelf());
        EXPECT_TRUE(skill->IsLock());
    }
}

// The two upgrade buttons share one place on screen, so the same tap reaches whichever is showing.
// With 4 of the 5 pieces it is the refusing one: it plays the fail sound and shows one notice, but
// spends nothing and doesn't refresh the opener.
TEST_F(GrowthPopupTest, TheCannotUpgradeButtonSoundsTheFailAndToastsTheShortage) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    Growth(11101)->Piece = 4;
    auto* popup = ShowCard<LobbyCharGrowthPopup>(11101);
    ASSERT_NE(popup, nullptr);
    Engine::AudioBackend::Main().Clear();
    TapAt(Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_OutGame_Fail"}));
    EXPECT_EQ(FloatingNotification::Shown(),
              (std::vector<FloatingNotification::NoticeData>{{20002, 1.0f}}));
    EXPECT_EQ(Growth(11101)->Level, 1);
    EXPECT_EQ(Growth(11101)->Piece, 4);
    EXPECT_EQ(openerRefreshes, 0);
}

TEST_F(GrowthPopupTest, TheCloseButtonHidesThePopup) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    for (bool character : {true, false}) {
        SCOPED_TRACE(character ? "character" : "skill");
        // The two popup classes are unrelated pointer types to the conditional operator, so one
        // side is cast to the common base to give the expression a type.
        LobbyGrowthPopupBase* popup =
            character ? static_cast<LobbyGrowthPopupBase*>(ShowCard<LobbyCharGrowthPopup>(11101))
                      : ShowCard<LobbySkillGrowthPopup>(43101);
        ASSERT_NE(popup, nullptr);
        Engine::AudioBackend::Main().Clear();
        TapAt(Lobby::GROWTH_CLOSE_TAP);
        EXPECT_EQ(Shown<LobbyCharGrowthPopup>(), nullptr);
        EXPECT_EQ(Shown<LobbySkillGrowthPopup>(), nullptr);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
    }
}

TEST_F(GrowthPopupTest, EquipFromTheCharacterPageOpensTheDeckPagesSelectorWithTheMenuHidden) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Save()->AddCharacter(11402, 0));
    RaiseCharPage(true);
    // The card was added to the save directly, so the page has to rebuild its list before the new
    // card can be tapped.
    charPage->Refresh();
    TapAt(Layout::OwnedCharacterTap(3));
    auto* popup = Shown<LobbyCharGrowthPopup>();
    ASSERT_NE(popup, nullptr);
    // Makes sure the tap hit the added card and not a neighbour, since everything below depends on
    // its id.
    ASSERT_EQ(popup->ItemId(), 11402);
    bool selectorOpenWhenTold = false;
    int told = 0;
    Engine::Connection watch = popup->OnTutorialCompleteCallback().Connect([&] {
        ++told;
        // Recorded inside the handler because the order matters: after the tap the selector is
        // open either way, and only here can it be seen whether it was open when the lesson was
        // told.
        selectorOpenWhenTold = deckPage->IsSelectorOpen();
    });
    Engine::AudioBackend::Main().Clear();
    TapAt(Lobby::GROWTH_EQUIP_TAP);
    EXPECT_EQ(Shown<LobbyCharGrowthPopup>(), nullptr);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Button_Big"}));
    EXPECT_FALSE(shell->menuShown);
    EXPECT_TRUE(deckPage->IsSelectorOpen()) << "the deck page's, though it is not on screen";
    // The card from the closed popup becomes the one the deck page is about to place, although the
    // character page was the one on screen.
    EXPECT_EQ(deckPage->SelectedSlot()->SlotDeckId, 11402);
    EXPECT_FALSE(charPage->IsSelectorOpen());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(selectorOpenWhenTold) << "the lesson hears of it once the selector is open";
    // The deck page's close button brings the menu back.
    deckPage->OnClickSelectorCloseBtn();
    EXPECT_TRUE(shell->menuShown);
}

// Two conditions have to hold together. Card 43102 is owned but already in the deck, 43103 at
// level 0 is outside the deck but not owned, and only 43103 at level 2 meets both.
TEST_F(GrowthPopupTest, TheEquipButtonShowsOnlyForAnOwnedCardOutsideTheDeck) {
    StartLobby();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        std::int32_t id;
        int level;
        bool equip;
    };
    for (const Case& c : {Case{43102, 1, false}, Case{43103, 0, false}, Case{43103, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at level " + std::to_string(c.level));
        Growth(c.id)->Level = c.level;
        auto* popup = ShowCard<LobbySkillGrowthPopup>(c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shows(popup, "BTN_Equip"), c.equip);
        if (c.equip) {
            // This case leaves the selector open and the menu hidden, so it has to stay last in
            // the list. The others hide their popup and leave the lobby as they found it.
            TapAt(Lobby::GROWTH_EQUIP_TAP);
            EXPECT_FALSE(shell->menuShown);
            EXPECT_EQ(deckPage->SelectedSlot()->SlotDeckId, c.id);
        } else {
            Hide(popup);
        }
    }
}

}  // namespace

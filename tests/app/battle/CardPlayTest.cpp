// Cards in whole battles of the game's content, played headless by the harness through the
// game's own pointer input: a card dragged by a script file lands on the field and shows in
// the battle's trace; a level-up reached from experience stones takes one card tapped by a
// scripted finger and the battle goes on at speed 1; and each stage of the content is played
// to its end by a simple scripted player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/PassiveCardSlot.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/save/SaveManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/app/harness/BattleHarness.h"
#include "tests/engine/TempFolder.h"

namespace {

using BattleTest::BattleHarness;
using BattleTest::Options;
using BattleTest::Outcome;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGamePassiveCardManager;
using Quillmoor::InGame::InGamePassiveCardPopup;
using Quillmoor::InGame::InGameSkillInput;
using Quillmoor::InGame::InGameSkillSlot;
using Quillmoor::InGame::InGameStageManager;

// ---- reach into the running battle -----------------------------------------------------

InGameSkillInput* Hand() {
    Quillmoor::InGame::InGameStarter* starter = Quillmoor::InGame::InGameStarter::Instance();
    Quillmoor::InGame::InGameBottomUI* bottom = starter != nullptr ? starter->BottomUI() : nullptr;
    return bottom != nullptr ? bottom->Skill() : nullptr;
}

float GameSpeed() {
    return Quillmoor::System::GameFlowManager::Instance()->UpdateSpeed();
}

int Units(CharacterTeam team) {
    int count = 0;
    for (const auto* unit : InGameCharacterManager::Instance().GetAllCharacters())
        count += unit != nullptr && unit->Team() == team;
    return count;
}

const Tamsel::Zqv::ItemSkillData& Card(int id) {
    return Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(id);
}

Engine::Vector2 CentreOf(const Engine::Component& part) {
    const Engine::Vector3 p = part.transform()->Position();
    return {p.x, p.y};
}

double Now() {
    return BattleHarness::Loop()->Clock().unscaledTime;
}

/// The level-up choice on the screen, or null.
InGamePassiveCardPopup* Choice() {
    return Engine::Object::FindObjectOfType<InGamePassiveCardPopup>();
}

/// The player's deck for the runs of one test, and no first-battle deal (the process's first
/// battle would have one, a later one not), put back after it.
class DeckForTest {
public:
    explicit DeckForTest(std::vector<std::int32_t> deck) {
        Quillmoor::System::SaveManager* save = Quillmoor::System::ManagerHub::Save();
        _kept = *save->EquipDeckIds().Value();
        _firstInGame = save->IsFirstInGame().Value();
        save->EquipDeckIds().SetValue(std::make_shared<std::vector<std::int32_t>>(std::move(deck)));
        save->IsFirstInGame().SetValue(false);
    }
    ~DeckForTest() {
        Quillmoor::System::SaveManager* save = Quillmoor::System::ManagerHub::Save();
        save->EquipDeckIds().SetValue(std::make_shared<std::vector<std::int32_t>>(_kept));
        save->IsFirstInGame().SetValue(_firstInGame);
    }
    DeckForTest(const DeckForTest&) = delete;
    DeckForTest& operator=(const DeckForTest&) = delete;

private:
    std::vector<std::int32_t> _kept;
    bool _firstInGame = false;
};

// ---- a scripted player ------------------------------------------------------------------

/// Plays as a plain player would, with a finger made of scripted pointer events: whenever no
/// card is aimed and none is being played, the first card of the hand the cost covers is
/// dragged from its slot to `aim` (screen pixels); a level-up choice is tapped on its first
/// card every half second until it closes (taps before the cards have opened count nothing).
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Engine::Vector2 aim) : _aim(aim) {}

    void operator()(const BattleTest::Frame& frame) {
        if (_finger != nullptr && !_finger->Finished())
            return;
        if (InGamePassiveCardPopup* popup = Choice()) {
            if (!popup->IsDone()) {
                auto slots = popup->gameObject()
                                 ->GetComponentsInChildren<Quillmoor::InGame::PassiveCardSlot>();
                if (!slots.empty() && Now() >= _nextChoiceTap) {
                    Press([&](Engine::ScriptedInputSource& s) {
                        s.Tap(Now() + 0.02, CentreOf(*slots.front()));
                    });
                    _nextChoiceTap = Now() + 0.5;
                    ++choiceTaps;
                }
            }
            return;
        }
        InGameSkillInput* hand = Hand();
        if (frame.combatFrame < 0 || hand == nullptr || InGameSkillSlot::SelectedSlot() != nullptr)
            return;
        const int cost = InGameStageManager::Instance().Cost().Value();
        for (const auto& ref : hand->Slots()) {
            InGameSkillSlot* slot = ref.Get();
            if (slot == nullptr || !slot->gameObject()->ActiveInHierarchy() || !slot->IsActive() ||
                slot->ItemSkillId() == 0 || Card(slot->ItemSkillId()).NeedMp > cost)
                continue;
            const Engine::Vector2 from = CentreOf(*slot);
            played.push_back(slot->ItemSkillId());
            Press([&](Engine::ScriptedInputSource& s) { s.Drag(Now() + 0.02, from, _aim, 0.3); });
            return;
        }
    }

    /// The cards dragged, in order.
    std::vector<int> played;
    int choiceTaps = 0;

private:
    template <typename Script>
    void Press(Script script) {
        _finger = std::make_shared<Engine::ScriptedInputSource>();
        script(*_finger);
        Engine::Input::SetSource(_finger);
    }

    Engine::Vector2 _aim;
    std::shared_ptr<Engine::ScriptedInputSource> _finger;
    double _nextChoiceTap = 0.0;
};

Options Battle(int stage, std::uint64_t seed, int frames) {
    Options options;
    options.stage = stage;
    options.seed = seed;
    options.frames = frames;
    return options;
}

// ---- a card played by a script file -----------------------------------------------------

// Only character cards, so whatever the deal, the card in the first slot summons.
const std::vector<std::int32_t> CHARACTER_DECK{11101, 11102, 11201, 11202, 11301};

// The first slot's centre on the 1080 x 1920 screen (origin bottom-left), dragged up onto the
// field three seconds in, during the first wave's fight, with the starting cost covering any
// card of the deck.
constexpr const char* PLAY_FIRST_CARD =
    "# the first card up onto the field\n"
    "3.00 drag 310 150 540 1000 0.50\n";
constexpr double DRAG_TIME = 3.0;
constexpr double RELEASE_TIME = 3.5;

TEST(CardPlay, ACardDraggedByAScriptSummonsItsUnitAndTheTraceShowsItFromTheRelease) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    DeckForTest deck(CHARACTER_DECK);
    EngineTest::TempFolder folder;
    std::ofstream(folder / "card.txt") << PLAY_FIRST_CARD;

    struct Seen {
        int card = 0;
        int costBefore = 0;
        int costAfter = 0;
        int playersBefore = 0;
        int playersAfter = 0;
        float slowest = 1.0f;
    };
    auto watch = [](Seen& seen) {
        return [&seen](const BattleTest::Frame& frame) {
            InGameSkillInput* hand = Hand();
            if (hand == nullptr)
                return;
            const int cost = InGameStageManager::Instance().Cost().Value();
            // Just before the finger goes down, and two seconds after it is up.
            if (frame.index == static_cast<int>((RELEASE_TIME - 0.6) * 60)) {
                seen.card = hand->Slots()[0]->ItemSkillId();
                seen.costBefore = cost;
                seen.playersBefore = Units(CharacterTeam::Player);
            }
            if (frame.index == static_cast<int>((RELEASE_TIME + 2.0) * 60)) {
                seen.costAfter = cost;
                seen.playersAfter = Units(CharacterTeam::Player);
            }
            seen.slowest = std::min(seen.slowest, GameSpeed());
        };
    };

    Options plain = Battle(1, 21, 60 * 12);
    plain.trace = true;
    Seen unplayed;
    plain.onFrame = watch(unplayed);
    Options scripted = plain;
    scripted.script = (folder / "card.txt").string();
    Seen played;
    scripted.onFrame = watch(played);

    // A battle before, so the two compared are both later battles of the session.
    ASSERT_TRUE(BattleHarness::Run(Battle(1, 21, 60)).error.empty());
    const BattleTest::Result without = BattleHarness::Run(plain);
    const BattleTest::Result with = BattleHarness::Run(scripted);
    ASSERT_TRUE(without.error.empty()) << without.error;
    ASSERT_TRUE(with.error.empty()) << with.error;
    ASSERT_EQ(without.frameHashes.size(), with.frameHashes.size());

    // The same battle up to the play.
    ASSERT_NE(played.card, 0);
    EXPECT_EQ(played.card, unplayed.card) << "the same deal";
    const auto differ = std::mismatch(without.frameHashes.begin(), without.frameHashes.end(),
                                      with.frameHashes.begin());
    ASSERT_NE(differ.first, without.frameHashes.end()) << "the card changed nothing";
    const int firstDifferent = static_cast<int>(differ.first - without.frameHashes.begin());
    EXPECT_GE(firstDifferent, static_cast<int>(DRAG_TIME * 60)) << "nothing moved before the drag";
    EXPECT_LE(firstDifferent, static_cast<int>((RELEASE_TIME + 0.2) * 60))
        << "the summon lands at the release";

    // Paid once; one more unit of the player's; the battle slowed while the card was aimed.
    EXPECT_EQ(played.costBefore, unplayed.costBefore);
    EXPECT_EQ(unplayed.costAfter - played.costAfter, Card(played.card).NeedMp);
    EXPECT_GT(played.playersAfter, unplayed.playersAfter);
    EXPECT_FLOAT_EQ(played.slowest, 0.2f);
    EXPECT_FLOAT_EQ(unplayed.slowest, 1.0f);
}

// ---- a level-up from stones ---------------------------------------------------------------

TEST(CardPlay, ALevelUpFromStonesTakesOneTappedCardAndTheBattleGoesOnAtFullSpeed) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    InGameStageManager& stage = InGameStageManager::Instance();
    ScriptedPlayer player({540.0f, 1000.0f});
    struct Seen {
        int openedAt = -1;
        int closedAt = -1;
        float speedWhileOpen = -1.0f;
        int levelBefore = -1;
        int levelAfter = -1;
        std::size_t chosen = 0;
        int resumedAt = -1;
    } seen;
    Options options = Battle(1, 5, 60 * 90);
    options.onFrame = [&](const BattleTest::Frame& frame) {
        // Ready for a level: one point short, so the next stone the hero picks up levels up.
        if (frame.combatFrame == 1) {
            seen.levelBefore = stage.Level().Value();
            stage.AddExp(stage.MaxExp() - 1 - stage.CurExp().Value());
        }
        InGamePassiveCardPopup* popup = Choice();
        if (popup != nullptr && seen.openedAt < 0) {
            seen.openedAt = frame.index;
            seen.speedWhileOpen = GameSpeed();
        }
        if (popup == nullptr && seen.openedAt >= 0 && seen.closedAt < 0) {
            seen.closedAt = frame.index;
            seen.levelAfter = stage.Level().Value();
            seen.chosen = InGamePassiveCardManager::Instance().SelectedPassiveCards().size();
        }
        if (seen.closedAt >= 0 && seen.resumedAt < 0 && GameSpeed() == 1.0f)
            seen.resumedAt = frame.index;
        // Cards only until the choice: the level-up is the subject here.
        if (seen.openedAt < 0 || popup != nullptr)
            player(frame);
    };
    const BattleTest::Result result = BattleHarness::Run(options);
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_GE(seen.openedAt, 0) << "no stone levelled the hero up";
    EXPECT_FLOAT_EQ(seen.speedWhileOpen, 0.0f);
    ASSERT_GE(seen.closedAt, 0) << "the choice never closed";
    EXPECT_GE(player.choiceTaps, 2) << "a tap before the cards opened, then the choice";
    EXPECT_EQ(seen.chosen, 1u) << "exactly one card, however many taps";
    EXPECT_EQ(seen.levelAfter, seen.levelBefore + 1);
    EXPECT_GE(seen.resumedAt, seen.closedAt);
    EXPECT_LE(seen.resumedAt - seen.closedAt, 2) << "full speed once the choice is gone";
}

// ---- each stage played to its end ---------------------------------------------------------

struct StageCase {
    int stage;
    std::uint64_t seed;
    Outcome outcome;
};

void PrintTo(const StageCase& c, std::ostream* out) {
    *out << "stage " << c.stage << ", seed " << c.seed;
}

class StagePlayTest : public ::testing::TestWithParam<StageCase> {};

// The scripted player against every stage of the content, ten minutes of game at most: it
// plays its cards as they come and takes each level-up's first card.
TEST_P(StagePlayTest, AScriptedPlayerPlaysTheStageToItsEnd) {
    const StageCase c = GetParam();
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    ScriptedPlayer player({540.0f, 1000.0f});
    int levels = 0;
    Options options = Battle(c.stage, c.seed, 60 * 60 * 10);
    options.onFrame = [&](const BattleTest::Frame& frame) {
        levels = std::max(levels, InGameStageManager::Instance().Level().Value());
        player(frame);
    };
    const BattleTest::Result result = BattleHarness::Run(options);
    ASSERT_TRUE(result.error.empty()) << result.error;
    RecordProperty("score", result.score);
    RecordProperty("frames", result.frames);
    EXPECT_TRUE(result.endGame) << "wave " << result.waves << " after " << result.frames;
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.waves, 16) << "one past the last of the stage's fifteen waves";
    EXPECT_GT(player.played.size(), 10u);
    EXPECT_GE(levels, 1) << "stones levelled the hero up";
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlayTest,
                         ::testing::Values(StageCase{1, 7, Outcome::Win},
                                           StageCase{2, 7, Outcome::Win},
                                           StageCase{3, 7, Outcome::Win}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace

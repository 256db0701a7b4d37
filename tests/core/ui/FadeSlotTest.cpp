// The reward slot over the game's own packed content: item, card and grade rows as shipped, and
// atlases holding every sprite those rows name.
#include "core/ui/FadeSlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::Zqv;
using Quillmoor::System::AtlasManager;
using Quillmoor::System::GameFlowManager;
using Quillmoor::System::ManagerHub;
using Quillmoor::System::SingletonComponent;
using Quillmoor::UI::FadeSlot;
using Tamsel::DataControl::GetData;

// Every "<atlas>;<sprite>" key of the rows, as atlas -> sprite names.
std::map<std::string, std::vector<std::string>> SpritesNamedByTheRows() {
    std::map<std::string, std::vector<std::string>> atlases;
    auto add = [&](const std::string& key) {
        const auto cut = key.find(';');
        // A key without a separator names no atlas and adds nothing.
        if (cut == std::string::npos)
            return;
        const std::string atlas = key.substr(0, cut);
        // Sprite names carry the atlas as a prefix: the key "Item;Gold" adds "Item_Gold" to the
        // atlas "Item". A sprite named by several rows is listed once for each of them.
        atlases[atlas].push_back(atlas + "_" + key.substr(cut + 1));
    };
    for (const GradeData& grade : GetData<GradeData>::FindAll())
        add(grade.SlotFrameKey);
    for (const ItemData& item : GetData<ItemData>::FindAll())
        add(item.IconKey);
    return atlases;
}

class FadeSlotTest : public GameDataTest::GameDataFixture {
protected:
    // Builds up in order: shipped data, assets, the atlas manager, the boot, a scene change to the
    // in-game scene and last the game flow. Each stage is asserted, so a failure stops here and
    // not in a test that would then use a null pointer.
    void SetUp() override {
        GameDataFixture::SetUp();
        // A fatal assertion returns only from the function it stands in, so this wrapper is needed
        // to leave SetUp() as well.
        ASSERT_NO_FATAL_FAILURE(MountShippedData());
        // The atlases are made when first loaded, by then from the loaded rows.
        for (const char* name :
             {"Frame", "Item", "ItemSkill", "Character", "Passive", "SkillIcon"}) {
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                name, std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                    auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                    const auto named = SpritesNamedByTheRows();
                    // An atlas that no row names is still created, but stays empty.
                    if (auto it = named.find(name); it != named.end()) {
                        for (const std::string& sprite : it->second)
                            atlas->Add({.name = sprite});
                    }
                    return atlas;
                })));
        }
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::CHAR_MASK_KEY,
                                         Engine::Sprite{.name = "FrameMask_Char"}));
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::SKILL_MASK_KEY,
                                         Engine::Sprite{.name = "FrameMask_Skill"}));
        ASSERT_TRUE(Quillmoor::UI::RegisterFadeSlotTemplate(assets));

        ASSERT_TRUE(ManagerHub::RegisterManager<AtlasManager>(
            [this](Engine::GameObject& object) -> Quillmoor::System::Manager* {
                // The manager is given the fixture's own catalogue, the one that holds the atlases
                // and masks registered above.
                return object.AddComponent<AtlasManager>(assets);
            }));
        ManagerHub::Instance()->atlasDataBaseKey = "AtlasDataBase";
        Boot();
        // Boot() can fail in a fatal assertion and still return here; going on would use managers
        // that may not exist.
        if (HasFatalFailure())
            return;
        Engine::Task<void> change =
            ManagerHub::Atlas()->OnStartChangeScene("StartUp", "InGameScene");
        // Gives the scene change up to 20 frames, so that the tests start with it finished.
        for (int i = 0; i < 20 && !change.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(change.IsDone());

        // Drops any instance an earlier test left, together with the game speed set on it.
        SingletonComponent<GameFlowManager>::ResetForTesting();
        flow = GameFlowManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->Initialize();
    }
    void TearDown() override {
        SingletonComponent<GameFlowManager>::ResetForTesting();
        GameDataFixture::TearDown();
    }

    // Makes a new slot from the registered template. On failure it records the error and returns
    // null, so callers assert on the result before they use it.
    FadeSlot* MakeSlot() {
        auto made = assets.Instantiate(Quillmoor::UI::FADE_SLOT_TEMPLATE_KEY);
        EXPECT_TRUE(made) << made.Error();
        return made ? (*made)->GetComponent<FadeSlot>() : nullptr;
    }
    static float Scale(FadeSlot* slot) { return slot->transform()->LocalScale().x; }

    GameFlowManager* flow = nullptr;
};

// The grade picks the frame sprite: 1 is Common, 3 Rare, 4 Unique and 5 Legendary. The icon is
// checked beside it, since currencies take theirs from the "Item" atlas and cards from
// "ItemSkill".
TEST_F(FadeSlotTest, FrameByTheCardGradeForCardsAndGradeOneForCurrencies) {
    struct Case {
        int itemId;
        int grade;
        const char* frame;
        const char* icon;
    };
    const Case cases[] = {
        {41001, 1, "Frame_Slot_Common", "Item_Gold"},        // gold
        {41002, 1, "Frame_Slot_Common", "Item_Dia"},         // dia
        {43301, 3, "Frame_Slot_Rare", "ItemSkill_43301"},    // a skill card
        {11401, 4, "Frame_Slot_Unique", "ItemSkill_11401"},  // a character card
        {11501, 5, "Frame_Slot_Legendary", "ItemSkill_11501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        EXPECT_EQ(FadeSlot::FrameGrade(c.itemId), c.grade);
        FadeSlot* slot = MakeSlot();
        ASSERT_NE(slot, nullptr);
        // Starts after the slot is made, so the check for an empty log covers Initialize() alone.
        Engine::Log::Capture capture;
        slot->Initialize(c.itemId, 1250, {});
        ASSERT_NE(slot->FrameImg()->GetSprite(), nullptr);
        EXPECT_EQ(slot->FrameImg()->GetSprite()->name, c.frame);
        ASSERT_NE(slot->IconImg()->GetSprite(), nullptr);
        EXPECT_EQ(slot->IconImg()->GetSprite()->name, c.icon);
        EXPECT_EQ(slot->AmountText()->GetText(), "x1250");
        // No frame has run yet, so the slot is still at the zero size from which it grows.
        EXPECT_EQ(Scale(slot), 0.0f);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST_F(FadeSlotTest, AMissingItemIsLoggedAndShowsTheCommonFrameAndTheAmount) {
    FadeSlot* slot = MakeSlot();
    ASSERT_NE(slot, nullptr);
    Engine::Log::Capture capture;
    // No item row has this id. The slot must still be usable: it falls back to the grade 1 frame,
    // leaves the icon without a sprite and writes the amount.
    slot->Initialize(99999, 7, {});
    EXPECT_TRUE(
        capture.Contains("No data found for 99999 of type ItemData", Engine::LogLevel::Error));
    ASSERT_NE(slot->FrameImg()->GetSprite(), nullptr);
    EXPECT_EQ(slot->FrameImg()->GetSprite()->name, "Frame_Slot_Common");
    EXPECT_EQ(slot->IconImg()->GetSprite(), nullptr);
    EXPECT_EQ(slot->AmountText()->GetText(), "x7");
}

// Runs each game speed with and without the jump to full size. The jump changes the scale only:
// the callback still has to wait for the full quarter second.
TEST_F(FadeSlotTest, CompletesAfterAQuarterSecondOfEngineTimeAtAnyGameSpeed) {
    struct Case {
        float gameSpeed;
        bool jumpToEnd;
    };
    for (const Case& c :
         {Case{1.0f, false}, Case{0.2f, false}, Case{1.0f, true}, Case{0.2f, true}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.gameSpeed << " jump " << c.jumpToEnd);
        flow->SetUpdateSpeed(c.gameSpeed);
        FadeSlot* slot = MakeSlot();
        ASSERT_NE(slot, nullptr);
        int calls = 0;
        // A negative start value makes the "called early" check fail too if the callback never
        // runs.
        double calledAt = -1.0;
        slot->Initialize(41001, 300, [&] {
            ++calls;
            calledAt = Engine::Time::ElapsedTime();
        });
        const double start = Engine::Time::ElapsedTime();
        if (c.jumpToEnd) {
            slot->SetupAnimEnd();
            EXPECT_FLOAT_EQ(Scale(slot), 1.0f) << "full size before any frame";
        }
        loop.Tick();
        // One frame of 1/60 s out of 0.25 s is 1/15 of the growth. Were the slot on game time,
        // speed 0.2 would give 1/75.
        EXPECT_FLOAT_EQ(Scale(slot), c.jumpToEnd ? 1.0f : 1.0f / 15.0f);
        // Ticks until the first call. The check before each tick fails once 16 frames (0.267 s)
        // have passed without one, and the check after the loop rejects a call before frame 15, so
        // the callback has to land on frame 15 or 16.
        for (int i = 0; i < 40 && calls == 0; ++i) {
            EXPECT_LT(Engine::Time::ElapsedTime() - start, FadeSlot::FADE_COMPLETE_TIME + 1e-6)
                << "not called at 0.25 s";
            loop.Tick();
        }
        EXPECT_EQ(calls, 1);
        EXPECT_GE(calledAt - start, FadeSlot::FADE_COMPLETE_TIME - 1e-6) << "called early";
        EXPECT_FLOAT_EQ(Scale(slot), 1.0f);
        // Half a second more, twice the fade time, would reveal a second call.
        for (int i = 0; i < 30; ++i)
            loop.Tick();
        EXPECT_EQ(calls, 1) << "once";
        Engine::Object::Destroy(slot->gameObject());
        loop.Tick();
    }
}

TEST_F(FadeSlotTest, ASlotDestroyedOrInitializedAgainFirstNeverCallsTheOldCallback) {
    int gone = 0;
    FadeSlot* doomed = MakeSlot();
    ASSERT_NE(doomed, nullptr);
    doomed->Initialize(41001, 1, [&] { ++gone; });
    // Five frames are about 0.08 s, so the slot is destroyed while its callback is still pending.
    for (int i = 0; i < 5; ++i)
        loop.Tick();
    Engine::Object::Destroy(doomed->gameObject());

    int first = 0, second = 0;
    FadeSlot* reused = MakeSlot();
    ASSERT_NE(reused, nullptr);
    reused->Initialize(41001, 1, [&] { ++first; });
    // Ten frames are about 0.17 s, still short of 0.25 s, so the second Initialize() has to
    // replace a callback that is waiting.
    for (int i = 0; i < 10; ++i)
        loop.Tick();
    reused->Initialize(41002, 2, [&] { ++second; });
    // Forty frames are about 0.67 s, past the moment at which any of the three callbacks would be
    // due.
    for (int i = 0; i < 40; ++i)
        loop.Tick();
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace

// The combat page in front of a stand-in lobby (the deck fixture's shell that records what the
// page asks of it): its wanderers, their box, their answer to a touch, and the start of the
// next stage's battle.
#include "lobby/combat/LobbyCombatPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/data/rows/StageData.h"
#include "core/scene/SceneManager.h"
#include "core/util/CameraUtil.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "lobby/combat/LobbyCharacterBase.h"
#include "lobby/combat/templates/CombatTemplates.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace {

using Quillmoor::Lobby::LobbyCharacterBase;
using Quillmoor::Lobby::LobbyCombatPopup;
using Quillmoor::System::SFX;

// Stands in for the battle screen under the battle scene's main canvas: what the scene
// change entered it with.
class BattleScreenRecorder final : public Quillmoor::UI::UIBase {
public:
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so data of
    // another type, or none, is recorded as {-1, -1}. A wrong payload then fails the comparison
    // with the expected stage and wave rather than going unnoticed.
    void OnEnter(const std::any& data) override {
        const auto* pair = std::any_cast<std::pair<int, int>>(&data);
        Entered().push_back(pair != nullptr ? *pair : std::pair{-1, -1});
    }
    // The list is a function-local static and so outlives scenes and tests. SetUp clears it,
    // otherwise entries from an earlier test would count in the next.
    static std::vector<std::pair<int, int>>& Entered() {
        static std::vector<std::pair<int, int>> entered;
        return entered;
    }
};

// Follows the steps of StartLobby (tables, boot, pages) one by one rather than calling it, because
// the combat page, the scene manager and the camera have to be put in between them.
class LobbyCombatPopupTest : public DeckTest::DeckFixture {
protected:
    static constexpr const char* BATTLE_SCENE = "InGameScene";

    // The base SetUp empties the screen registry, so the combat page is registered after it;
    // registered earlier, it would be lost.
    void SetUp() override {
        DeckFixture::SetUp();
        Quillmoor::UI::UIScreenRegistry::Register<LobbyCombatPopup>();
        BattleScreenRecorder::Entered().clear();
        MountTables();
        // A failed ASSERT inside a helper returns from that helper alone. Without this check SetUp
        // would carry on with tables that were not mounted.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(
            Quillmoor::System::ManagerHub::RegisterManager<Quillmoor::System::SceneManager>());
        BootLobby();
        if (HasFatalFailure())
            return;
        // The tutorial manager exists only once the hub has booted, and the flag is set before
        // PlacePages enters the page.
        Tutorial()->SetIsClearTutorial(true);
        // The lobby scene's camera.
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetOrthographicSize(8.0f);
        Quillmoor::Common::CameraUtil::Clear();
        // The page in the lobby's page area, entered with the deck pages by the UI manager.
        using Quillmoor::Lobby::LobbyLayout::PAGE_BOTTOM;
        using Quillmoor::Lobby::LobbyLayout::PAGE_TOP;
        Engine::GameObject* area = Quillmoor::UI::TemplateKit::Child(
            *UI()->MainCanvas(), "CombatArea", {0.0f, 0.0f}, {1.0f, 0.0f},
            {0.0f, PAGE_TOP - PAGE_BOTTOM}, {0.0f, (PAGE_TOP + PAGE_BOTTOM) / 2.0f});
        // The page must be in place before PlacePages runs, since the InitAllUIBase call in there
        // is what enters it. Made later, it would have no wanderers and no title when the tests
        // begin.
        auto made =
            Engine::Assets::Main().Instantiate(LobbyCombatPopup::UI_PROPERTY.addressableKey, area);
        ASSERT_TRUE(made) << made.Error();
        page = (*made)->GetComponent<LobbyCombatPopup>();
        ASSERT_TRUE(page);
        PlacePages();
        if (HasFatalFailure())
            return;
        // The deck page waits beside the combat page, as in the lobby.
        dynamic_cast<Engine::RectTransform*>(deckPage->transform())
            ->SetAnchoredPosition({-1080.0f, 0.0f});
    }

    // A reference whose wanderer is gone is listed as -1, so it shows up as a mismatch in the
    // comparison instead of being dereferenced.
    std::vector<std::int32_t> WandererIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& wanderer : page->Characters())
            ids.push_back(wanderer ? wanderer->CharId() : -1);
        return ids;
    }

    // Owns exactly the characters of `owned` (level 1), the rest at level 0.
    static void Own(const std::vector<std::int32_t>& owned) {
        // Changes the growth records in place and leaves the map's keys alone. The page chooses
        // its wanderers at entry, so tests follow this with OnExit and OnEnter.
        for (const auto& [id, growth] : *Save()->HasChars().Value())
            growth->Level = std::find(owned.begin(), owned.end(), id) != owned.end() ? 1 : 0;
    }

    // The screen point of a world point.
    static Engine::Vector2 ScreenOf(Engine::Vector3 world) {
        return Quillmoor::Common::CameraUtil::WorldToScreenPosition(world);
    }
    // Aims half a world unit above the wanderer's origin and drops z: a wanderer at (1, -2) is
    // touched at (1, -1.5).
    static Engine::Vector2 ScreenOf(const LobbyCharacterBase* wanderer) {
        Engine::Vector3 p = wanderer->transform()->Position();
        return ScreenOf({p.x, p.y + 0.5f, 0.0f});
    }

    // Counts from the last Clear of the audio journal, so a test clears it just before the action
    // it measures.
    static int Count(SFX sfx) {
        int n = 0;
        for (const std::string& s : Sounds())
            n += s == Quillmoor::System::SFXName(sfx) ? 1 : 0;
        return n;
    }
    // With a start position of 0, rfind is a plain prefix test. It counts the voice of whichever
    // character spoke, so a wrong voice is noticed too.
    static int Voices() {
        int n = 0;
        for (const std::string& s : Sounds())
            n += s.rfind("SFX_Tutorial_", 0) == 0 ? 1 : 0;
        return n;
    }

    Engine::Ref<LobbyCombatPopup> page;
};

TEST_F(LobbyCombatPopupTest, ItsEntryShowsTheNextStagesTitle) {
    const auto& stage =
        Tamsel::DataControl::GetData<Tamsel::Zqv::StageData>::Find(Save()->ClearStageId().Value());
    const std::string title =
        std::to_string(stage.StageNumber) + "." +
        Quillmoor::System::ManagerHub::Local()->GetLocalizedString(stage.StageName);
    for (const char* label : {"Title/TXT_Stage", "Title/TXT_StageShadow"})
        EXPECT_EQ(page->gameObject()->FindChild(label)->GetComponent<Engine::Text>()->GetText(),
                  title);
    // Only the prefix is compared, which keeps the check independent of the localised name. It is
    // still exact about the number: neither "12." nor "20." begins with "2.".
    page->SetStageName(2);
    EXPECT_EQ(page->gameObject()
                  ->FindChild("Title/TXT_Stage")
                  ->GetComponent<Engine::Text>()
                  ->GetText()
                  .rfind("2.", 0),
              0u);
}

TEST_F(LobbyCombatPopupTest, TheWanderersAreTheOwnedCharactersThenTheHeroRebuiltAtEachEntry) {
    const std::int32_t hero = Save()->HeroID().Value();
    std::vector<std::int32_t> all;
    for (const auto& [id, growth] : *Save()->HasChars().Value())
        all.push_back(id);
    // The cases below index all[0] and all[2], so fewer than three characters must stop the test
    // here.
    ASSERT_GE(all.size(), 3u);
    struct Case {
        std::vector<std::int32_t> owned;
        std::vector<std::int32_t> wanderers;
    };
    // The hero is appended even when its id is already among the owned ones: if `all` is a, b, c,
    // the last case expects a, b, c, hero.
    const Case cases[] = {
        {{}, {hero}},
        {{all[2], all[0]}, {all[0], all[2], hero}},  // in the save's order
        {all,
         [&] {
             auto ids = all;
             ids.push_back(hero);
             return ids;
         }()},
    };
    for (const Case& c : cases) {
        // A copy of the references, because OnExit empties the page's own list and the old
        // wanderers could not be checked afterwards.
        std::vector<Engine::Ref<LobbyCharacterBase>> before = page->Characters();
        Own(c.owned);
        page->OnExit();
        EXPECT_TRUE(page->Characters().empty());
        Frames(1);
        for (const auto& old : before)
            EXPECT_FALSE(old) << "released at the exit";
        page->OnEnter(std::any());
        EXPECT_EQ(WandererIds(), c.wanderers);
        for (const auto& wanderer : page->Characters()) {
            Engine::Vector3 p = wanderer->transform()->LocalPosition();
            EXPECT_FALSE(LobbyCharacterBase::IsOutOfMap({p.x, p.y}));
        }
    }
}

TEST_F(LobbyCombatPopupTest, EveryStepEndsInsideTheBoxEvenFromItsCorners) {
    LobbyCharacterBase* wanderer = page->Characters().front().Get();
    ASSERT_NE(wanderer, nullptr);
    // Leaves the direct calls to RandomMoveInternal as the source of steps. A routine still
    // running could start a walk of its own during the frames ticked below.
    wanderer->StopAllCoroutines();
    using W = LobbyCharacterBase;
    const Engine::Vector2 corners[] = {
        {W::MIN_X, W::MIN_Y}, {W::MIN_X, W::MAX_Y}, {W::MAX_X, W::MIN_Y}, {W::MAX_X, W::MAX_Y}};
    // Fixed seeds make a failure repeatable. Three seeds, four corners and 100 steps give 1200
    // steps; only the first of each hundred starts at the corner, the others where the last one
    // ended.
    for (std::uint64_t seed : {1u, 7u, 12345u}) {
        Engine::Random::InitState(seed);
        for (Engine::Vector2 corner : corners) {
            wanderer->transform()->SetLocalPosition({corner.x, corner.y, 0.0f});
            for (int step = 0; step < 100; ++step) {
                const Engine::Vector3 from = wanderer->transform()->LocalPosition();
                wanderer->RandomMoveInternal();
                ASSERT_TRUE(wanderer->MoveTween().IsActive()) << "a step is found from anywhere";
                Engine::Tween walk = wanderer->MoveTween();
                Frames(1);  // the tween starts from where the wanderer stands
                // Jumps to the end of the walk, so a step costs one frame instead of its full
                // duration.
                walk.Complete();
                const Engine::Vector3 to = wanderer->transform()->LocalPosition();
                ASSERT_FALSE(W::IsOutOfMap({to.x, to.y})) << "seed " << seed << " step " << step
                                                          << " to (" << to.x << ", " << to.y << ")";
                // The limit holds for each axis separately, so a diagonal step of (1, 1), about
                // 1.41 long, is allowed. The 1e-4 absorbs float rounding.
                ASSERT_LE(std::abs(to.x - from.x), 1.0f + 1e-4f);
                ASSERT_LE(std::abs(to.y - from.y), 1.0f + 1e-4f);
            }
        }
    }
}

TEST_F(LobbyCombatPopupTest, ATouchPlaysOneVoiceAndOneAttackThenTheWandererRests) {
    // With nobody owned the hero is the only wanderer, so no other character can stand in the way
    // of the touch or add a voice.
    Own({});
    page->OnExit();
    page->OnEnter(std::any());
    ASSERT_EQ(page->Characters().size(), 1u);
    LobbyCharacterBase* hero = page->Characters().front().Get();
    Frames(2);
    Engine::AudioBackend::Main().Clear();

    TapAt(ScreenOf(hero), 2);
    EXPECT_EQ(Count(SFX::SFX_Tutorial_Hero), 1) << "the hero's own voice";
    auto* animator = hero->gameObject()->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(LobbyCharacterBase::ATTACK_STATE));
    EXPECT_FALSE(hero->IsCanTouch());

    TapAt(ScreenOf(hero), 2);
    EXPECT_EQ(Voices(), 1) << "a second touch during the attack is ignored";

    Frames(40);  // the attack's 0.5 s state length and the frame ends before it
    EXPECT_TRUE(hero->IsCanTouch());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(LobbyCharacterBase::IDLE_STATE));
    // The rest starts anew: no step for 2 s, one by 6 s (a walk begun before the touch ends).
    Engine::Tween(hero->MoveTween()).Kill();
    // The old walk is killed first, so an active tween can only be a new step. At 60 frames a
    // second, 110 frames are about 1.8 s and the 260 below about 4.3 s, together just over the 6 s
    // limit.
    Frames(110);
    EXPECT_FALSE(hero->MoveTween().IsActive()) << "resting at least 2 s";
    bool stepped = false;
    for (int i = 0; i < 260 && !stepped; ++i) {
        loop.Tick();
        stepped = hero->MoveTween().IsActive();
    }
    EXPECT_TRUE(stepped) << "the next step within 6 s";
    // The loop stops at the first step, so this touch lands on a walking hero. ScreenOf reads the
    // position at this moment, not the one of the earlier taps.
    TapAt(ScreenOf(hero), 2);
    EXPECT_EQ(Voices(), 2) << "touchable again once the attack has ended";
}

TEST_F(LobbyCombatPopupTest, ATouchOfEmptySpaceOrOfAnotherColliderDoesNothing) {
    Own({});
    page->OnExit();
    page->OnEnter(std::any());
    Frames(2);
    // Outside the box on the left, with another collider at the same height on the right.
    auto* other = Engine::GameObject::Create("Rock")->AddComponent<Engine::BoxCollider2D>(
        Engine::Vector2{0.5f, 0.5f});
    // With an orthographic size of 8 on a 1080 by 1920 screen, the half width is 8 * 1080 / 1920 =
    // 4.5 units, so x = -3.8 and x = 3.8 are both on screen and the taps really reach the world.
    other->transform()->SetPosition({3.8f, 0.0f, 0.0f});
    Frames(2);
    Engine::AudioBackend::Main().Clear();
    TapAt(ScreenOf(Engine::Vector3{-3.8f, 0.0f, 0.0f}), 3);
    TapAt(ScreenOf(Engine::Vector3{3.8f, 0.0f, 0.0f}), 3);
    EXPECT_EQ(Voices(), 0);
    EXPECT_TRUE(page->Characters().front()->IsCanTouch());
}

TEST_F(LobbyCombatPopupTest, TheCharacterButtonRaisesAndRefreshesTheCharacterPage) {
    TapAt(Quillmoor::Lobby::COMBAT_CHARACTER_TAP);
    // The whole list is compared, so this also shows that entering the page asked nothing of the
    // shell.
    EXPECT_EQ(shell->calls, std::vector<std::string>{"up"});
    EXPECT_EQ(Count(SFX::SFX_Button_Medium), 1);
}

// A stage button placed in a layout sets the next stage, saves, and has the lobby rebuild its
// background; the page's title follows at its next entry.
TEST_F(LobbyCombatPopupTest, AStageButtonSetsTheNextStageAndAsksForItsBackground) {
    page->OnStageBnt(3);
    EXPECT_EQ(Save()->ClearStageId().Value(), 3);
    EXPECT_EQ(shell->calls, std::vector<std::string>{"bg"});
    page->OnExit();
    page->OnEnter(std::any());
    EXPECT_EQ(page->gameObject()
                  ->FindChild("Title/TXT_Stage")
                  ->GetComponent<Engine::Text>()
                  ->GetText()
                  .rfind("3.", 0),
              0u);
}

// A double tap on Start makes one scene change, into the battle of the next stage with its first
// wave; the second tap does nothing at all.
TEST_F(LobbyCombatPopupTest, ADoubleTapOnStartStartsOneBattleOfTheNextStage) {
    // The builder runs when the scene is loaded, so it has to be registered before the taps that
    // lead there.
    Engine::SceneManager::RegisterScene(BATTLE_SCENE, [](Engine::Scene&) {
        Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>()->SetRenderMode(
            Engine::Canvas::RenderMode::ScreenSpaceOverlay);
        Engine::GameObject* main = Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
        Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
        Quillmoor::UI::TemplateKit::Stretched(*main, "Battle")
            ->AddComponent<BattleScreenRecorder>();
    });
    // The page was already entered in SetUp, so expecting stage 2 below shows that Start uses the
    // stage saved at the time of the tap.
    Save()->ClearStageId().SetValue(2);
    const int wave = Quillmoor::System::ManagerHub::Data()->GetStartWaveId(2);
    Engine::AudioBackend::Main().Clear();

    // One source carries both taps, a single frame apart. Two TapAt calls would tick several
    // frames in between, leaving time for the first tap to take effect.
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    const double now = Engine::Time::UnscaledElapsedTime();
    source->Tap(now + Engine::Loop::FIXED_DELTA_TIME, Quillmoor::Lobby::COMBAT_START_TAP);
    source->Tap(now + 2 * Engine::Loop::FIXED_DELTA_TIME, Quillmoor::Lobby::COMBAT_START_TAP);
    Engine::Input::SetSource(source);
    for (int i = 0; i < 600 && BattleScreenRecorder::Entered().empty(); ++i)
        loop.Tick();
    // Ticks on after the first entry so that a second scene change, if there were one, would have
    // time to add its own entry to the list.
    Frames(30);

    EXPECT_EQ(BattleScreenRecorder::Entered(), (std::vector<std::pair<int, int>>{{2, wave}}));
    EXPECT_EQ(Count(SFX::SFX_Button_Big), 1) << "the second tap is not even heard";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), BATTLE_SCENE);
}

}  // namespace

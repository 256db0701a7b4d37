// The effects manager plays effects by key from the game's effect templates, hands a stopped
// effect out again before it makes a new one, and keeps its pools for one scene.
#include "battle/vfx/VFXManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GetData.h"
#include "core/data/rows/SkillData.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneRegistration.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "engine/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Engine::ParticleSystem;
using Quillmoor::System::VFXManager;

// 0.3 s of engine time.
constexpr const char* HIT = "VFX_Hit_Slash";
// Has to outlast HIT's 0.3 s plus the time the manager takes to park a stopped effect. Raise it if
// that effect gets longer.
constexpr int PLAYED_OUT = 25;  // frames

// Runs the manager alone on a booted battle, without the hub or a scene change. Nothing is
// preloaded, so each test starts with empty pools and sees only the effects it asked for.
class VFXManagerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle();
        vfx = Engine::GameObject::Create("VFXManager")->AddComponent<VFXManager>();
    }

    // Counts switched-off objects too, so a parked effect is still seen.
    static int EffectObjects() {
        return static_cast<int>(Engine::FindObjectsOfType<ParticleSystem>(true).size());
    }

    // Copies a key's pool in list order, so tests can compare both its contents and its order. A
    // key without a pool gives an empty list, and looking it up with find adds no entry.
    std::vector<ParticleSystem*> Pool(const std::string& key) const {
        std::vector<ParticleSystem*> out;
        auto it = vfx->VFXPoolDic().find(key);
        if (it != vfx->VFXPoolDic().end()) {
            for (const auto& entry : it->second)
                out.push_back(entry.Get());
        }
        return out;
    }

    VFXManager* vfx = nullptr;
};

// "0" and the empty string both stand for no effect. Both overloads have to return before they
// make an object or even an empty pool.
TEST_F(VFXManagerTest, NoKeyPlaysNothing) {
    const int before = EffectObjects();
    EXPECT_EQ(vfx->CreateVFX("0", nullptr, {1, 1}, 0.0f), nullptr);
    EXPECT_EQ(vfx->CreateVFX("", nullptr, {1, 1}, 0.0f), nullptr);
    EXPECT_EQ(vfx->CreateVFX("0", {2, 2}, nullptr, {1, 1, 0}), nullptr);
    EXPECT_EQ(EffectObjects(), before);
    EXPECT_TRUE(vfx->VFXPoolDic().empty());
}

TEST_F(VFXManagerTest, QuickPlaysMakeNewEffectsAndStoppedOnesAreReusedInListOrder) {
    std::vector<ParticleSystem*> first;
    for (int i = 0; i < 3; ++i) {
        // No frame passes between the calls, so the earlier effects are still playing and each
        // call has to make a new one. The x position differs by call, which shows that each effect
        // is placed on its own.
        ParticleSystem* effect = vfx->CreateVFX(HIT, nullptr, {static_cast<float>(i), 2}, 90.0f);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(effect->transform()->Position(), (Engine::Vector3{static_cast<float>(i), 2, 0}));
        EXPECT_FLOAT_EQ(effect->transform()->RotationZ(), 90.0f);
        first.push_back(effect);
    }
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    // New effects are added at the end, so the pool is in the order of making. The reuse below
    // relies on that.
    EXPECT_EQ(Pool(HIT), first);

    // Long enough for the effects to stop by themselves and for the manager to switch them off.
    Tick(PLAYED_OUT);
    for (ParticleSystem* effect : first) {
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_FALSE(effect->gameObject()->ActiveSelf()) << "parked when it stopped";
    }

    std::vector<ParticleSystem*> again;
    for (int i = 0; i < 3; ++i)
        again.push_back(vfx->CreateVFX(HIT, nullptr, {5, 5}, 0.0f));
    // The first call takes the first idle effect and sets it playing, so the second call has to
    // pass it over and take the next. Three calls therefore return the three effects in their old
    // order.
    EXPECT_EQ(again, first);
    for (ParticleSystem* effect : again) {
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_TRUE(effect->gameObject()->ActiveSelf());
        EXPECT_EQ(effect->transform()->Position(), (Engine::Vector3{5, 5, 0}));
    }
    // Reusing adds nothing: still three after six plays.
    EXPECT_EQ(Pool(HIT).size(), 3u);
}

// A second play can begin while the first play's wait is still pending. That old wait must not
// park the effect under its new play.
TEST_F(VFXManagerTest, AnEffectStoppedThisFrameIsPlayedAgainInPlace) {
    ParticleSystem* effect = vfx->CreateVFX(HIT, nullptr, {}, 0.0f);
    ASSERT_NE(effect, nullptr);
    effect->Stop();  // stopped, not yet parked by its wait
    // The effect's object is still active here, so what makes it free is that it no longer plays,
    // not that it was parked.
    EXPECT_EQ(vfx->CreateVFX(HIT, nullptr, {}, 0.0f), effect);
    EXPECT_TRUE(effect->IsPlaying());
    // Long enough for the first play's wait to run on, and far shorter than the effect itself.
    Tick(3);
    EXPECT_TRUE(effect->gameObject()->ActiveSelf()) << "still playing: not parked";
    // The second play has to end in parking too.
    Tick(PLAYED_OUT);
    EXPECT_FALSE(effect->gameObject()->ActiveSelf());
}

TEST_F(VFXManagerTest, ASizedEffectIsScaledAndAReusedOneKeepsItsParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // This overload takes the size first and a position in three dimensions. The size (2, 3)
    // becomes the scale (2, 3, 1), and the position's z of 7 is dropped to 0.
    ParticleSystem* effect = vfx->CreateVFX(HIT, {2, 3}, parent->transform(), {1, 1, 7});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->LocalScale(), (Engine::Vector3{2, 3, 1}));
    EXPECT_EQ(effect->transform()->Parent(), parent->transform());
    EXPECT_EQ(effect->transform()->Position(), (Engine::Vector3{1, 1, 0}));
    Tick(PLAYED_OUT);

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    // The effect is idle by now, so it is handed out again although the call names another parent.
    EXPECT_EQ(vfx->CreateVFX(HIT, other->transform(), {0, 0}, 0.0f), effect);
    EXPECT_EQ(effect->transform()->Parent(), parent->transform()) << "only a new one is placed";
}

TEST_F(VFXManagerTest, AnEffectDestroyedWithItsParentLeavesThePool) {
    Engine::GameObject* parent = Engine::GameObject::Create("Unit");
    ParticleSystem* gone = vfx->CreateVFX(HIT, parent->transform(), {}, 0.0f);
    ASSERT_NE(gone, nullptr);
    // The effect is the unit's child and dies with it, which leaves the pool with an entry that
    // points to nothing.
    Engine::Destroy(parent);
    Tick(PLAYED_OUT);

    ParticleSystem* made = vfx->CreateVFX(HIT, nullptr, {}, 0.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsPlaying());
    // The dead entry has to be gone, not merely skipped: the pool holds the new effect alone.
    EXPECT_EQ(Pool(HIT), (std::vector<ParticleSystem*>{made}));
}

// Covers a parent that is switched off instead of destroyed. The effect lives on below it, so it
// keeps its place in the pool, but it cannot be shown until the parent is active again.
TEST_F(VFXManagerTest, AnEffectUnderAUnitBackInItsPoolStaysPooledAndIsPassedOver) {
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    ParticleSystem* under = vfx->CreateVFX(HIT, unit->transform(), {}, 0.0f);
    ASSERT_NE(under, nullptr);
    // The unit goes back to its pool while its effect plays.
    unit->SetActive(false);
    unit->RenewHandles();
    // Two frames are far fewer than the effect needs to play out, so it is parked because its unit
    // went off, not because it ended.
    Tick(2);
    EXPECT_FALSE(under->gameObject()->ActiveSelf()) << "parked, not left to replay later";

    ParticleSystem* made = vfx->CreateVFX(HIT, nullptr, {}, 0.0f);
    EXPECT_NE(made, under) << "it could not play under a switched-off unit";
    // The passed-over effect keeps its place ahead of the new one, which decides the last check of
    // this test.
    EXPECT_EQ(Pool(HIT), (std::vector<ParticleSystem*>{under, made}));

    // The unit spawns again: its effect does not replay, and is there to be handed out.
    unit->SetActive(true);
    // Its own object was switched off when it was parked, so switching the unit on does not start
    // it.
    EXPECT_FALSE(under->IsPlaying());
    Tick(PLAYED_OUT);
    // Both effects are idle now, and the one earlier in the list is handed out.
    EXPECT_EQ(vfx->CreateVFX(HIT, nullptr, {}, 0.0f), under);
}

TEST_F(VFXManagerTest, AKeyThatMakesNoEffectIsLoggedAndGivesNone) {
    // A key without a template gives null and an error in the log, so a caller has to be ready for
    // null.
    EXPECT_EQ(vfx->CreateVFX("VFX_Missing", nullptr, {}, 0.0f), nullptr);
    EXPECT_TRUE(
        log.Contains("[Error] VFXManager.CreateVFX: VFX_Missing is null", Engine::LogLevel::Error));
    // A template that is no effect: its instance is released again.
    const int before = EffectObjects();
    // This key does have a template, but it makes a unit and no particle system, so the call still
    // gives null.
    EXPECT_EQ(vfx->CreateVFX(TEST_UNIT_KEY, nullptr, {}, 0.0f), nullptr);
    EXPECT_EQ(EffectObjects(), before);
}

TEST_F(VFXManagerTest, APreloadListsTheEffectKeysAndParksTheTouchEffect) {
    Engine::Task<void> preload = vfx->PreloadVFX({});
    // Finished without a single frame: a preload does not wait for the loop.
    ASSERT_TRUE(preload.IsDone());
    // Each labelled key gets a pool up front, even while no effect of it exists yet.
    for (const std::string& key : Engine::Assets::Main().KeysWithLabel(VFXManager::VFX_LABEL))
        EXPECT_EQ(vfx->VFXPoolDic().count(key), 1u) << key;
    // The touch effect is made ahead of its first use: one object, switched off and without a
    // parent. The last line shows that the first play takes that object.
    const auto touch = Pool(VFXManager::TOUCH_EFFECT_KEY);
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_FALSE(touch[0]->gameObject()->ActiveSelf());
    EXPECT_EQ(touch[0]->transform()->Parent(), nullptr);
    EXPECT_EQ(vfx->CreateVFX(VFXManager::TOUCH_EFFECT_KEY, nullptr, {}, 0.0f), touch[0]);
}

TEST_F(VFXManagerTest, EveryEffectTheContentNamesHasAnEffectTemplate) {
    std::vector<std::string> keys;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::FindAll()) {
        // Walks over copies of the row's two keys, which is why they are stored as strings and not
        // as pointers.
        for (const std::string& key : {row.HitFxKey, row.SkillFxKey}) {
            // True only when the key begins with the prefix, so empty keys and "0" are left out.
            if (key.rfind("VFX_", 0) == 0)
                keys.push_back(key);
        }
    }
    // Added by name, whether or not a skill row uses them.
    for (const char* key : {"VFX_Die", "VFX_Summon", "VFX_Paralysis", "VFX_TouchEffect"})
        keys.push_back(key);
    ASSERT_FALSE(keys.empty());
    const auto labelled = Engine::Assets::Main().KeysWithLabel(VFXManager::VFX_LABEL);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(std::find(labelled.begin(), labelled.end(), key), labelled.end());
        // The label alone does not prove that the template makes a particle system, so each key is
        // played once.
        ParticleSystem* effect = vfx->CreateVFX(key, nullptr, {}, 0.0f);
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->Loop()) << "a looping effect would never be reused";
    }
}

// The manager as the hub starts it, through real scene changes.
class VFXSceneChangeTest : public BattleFixture {
protected:
    using ManagerHub = Quillmoor::System::ManagerHub;
    using SceneLoader = Quillmoor::System::SceneLoader;
    using SceneManager = Quillmoor::System::SceneManager;

    // Starts the UI, scene and effects managers through the hub, with two bare scenes to move
    // between. The static state of the scene and screen classes is cleared first, and the managers
    // are registered before the hub is initialised.
    void SetUp() override {
        BattleFixture::SetUp();
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        auto& main = Engine::Assets::Main();
        // The main catalogue may already hold these templates from an earlier test, so they are
        // registered only when missing.
        if (!main.IsValidKey(Quillmoor::System::SceneTransitionFX_FadeInOut::TEMPLATE_KEY)) {
            ASSERT_TRUE(Quillmoor::System::RegisterSceneTemplates(main));
        }
        Quillmoor::System::RegisterLoadingScene();
        for (const char* name : {"LobbyScene", "InGameScene"}) {
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {
                Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
                root->AddComponent<Engine::Canvas>();
                Engine::GameObject::Create("MainCanvas", root);
                Engine::GameObject::Create("FloatingCanvas", root);
            });
        }
        Quillmoor::System::SceneDataBase dataBase;
        dataBase._sceneDatas = {{"LobbyScene", "LobbyScene"}, {"InGameScene", "InGameScene"}};
        ASSERT_TRUE(assets.RegisterAsset("SceneDataBase", dataBase));

        ASSERT_TRUE(ManagerHub::RegisterManager<Quillmoor::System::UIManager>());
        // The scene manager takes the catalogue in its constructor, so it is registered with a
        // function that passes the fixture's own.
        ASSERT_TRUE(ManagerHub::RegisterManager<SceneManager>(
            [this](Engine::GameObject& object) -> Quillmoor::System::Manager* {
                return object.AddComponent<SceneManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<VFXManager>());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->sceneDataBaseKey = "SceneDataBase";
        Engine::Task<void> init = hub->Initialize();
        // Bounded, so a start-up that hangs fails at the assert below instead of blocking the run.
        for (int i = 0; i < 120 && !init.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
    }

    // Clears the same static state as SetUp did, so later tests do not find these scenes, and
    // leaves the base fixture for last.
    void TearDown() override {
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        BattleFixture::TearDown();
    }

    // Runs a whole scene change. The task may finish before the manager has left its changing
    // state, so the loop waits for both, up to 200 frames, and two more frames let the new scene
    // settle.
    void ChangeScene(const std::string& name) {
        Engine::Task<bool> go = ManagerHub::Scene()->GoToNextScene(name, {}, nullptr);
        for (int i = 0; i < 200 && (!go.IsDone() || ManagerHub::Scene()->IsChangingScene()); ++i)
            loop.Tick();
        ASSERT_TRUE(go.IsDone());
        ASSERT_TRUE(go.GetResult());
        Tick(2);
    }
};

TEST_F(VFXSceneChangeTest, TheHubsEffectsManagerKeepsItsPoolsForOneScene) {
    VFXManager* vfx = ManagerHub::VFX();
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(vfx->Priority(), Quillmoor::System::ManagerPriority::VFX);
    EXPECT_TRUE(log.Contains("[Manager] VFXManager is Ready"));

    ChangeScene("LobbyScene");
    // More than one pool means that keys besides the touch effect were listed.
    EXPECT_GT(vfx->VFXPoolDic().size(), 1u) << "the label's keys listed once the scene loaded";
    ASSERT_EQ(vfx->VFXPoolDic().at(VFXManager::TOUCH_EFFECT_KEY).size(), 1u);

    // Held as Refs and not as bare pointers, because the effects are asked about after their scene
    // has destroyed them.
    std::vector<Engine::Ref<ParticleSystem>> lobbyEffects;
    for (int i = 0; i < 3; ++i)
        lobbyEffects.push_back(vfx->CreateVFX(HIT, nullptr, {}, 0.0f));
    Tick(PLAYED_OUT);
    for (const auto& effect : lobbyEffects) {
        // Alive before the change, so their end below is the work of the scene change.
        ASSERT_TRUE(effect.IsAlive());
        EXPECT_FALSE(effect->gameObject()->ActiveSelf()) << "idle in the lobby's pool";
    }

    ChangeScene("InGameScene");
    for (const auto& effect : lobbyEffects)
        EXPECT_FALSE(effect.IsAlive()) << "gone with the lobby";
    ParticleSystem* made = vfx->CreateVFX(HIT, nullptr, {}, 0.0f);
    ASSERT_NE(made, nullptr);
    // One entry only: the three from the lobby are not carried over. Entries left behind would
    // show up in this count.
    EXPECT_EQ(vfx->VFXPoolDic().at(HIT).size(), 1u) << "a new effect, in a new pool";
    EXPECT_EQ(made->gameObject()->GetScene(), Engine::SceneManager::GetActiveScene());
    // The new scene's preload has made its own touch effect, and the lobby's one is not counted
    // beside it.
    EXPECT_EQ(vfx->VFXPoolDic().at(VFXManager::TOUCH_EFFECT_KEY).size(), 1u);
}

}  // namespace

// The card hand and the item skills as a battle sets them up: the game's own tables (packed in
// the real table format into a temporary folder, optionally edited), a save folder, the hub
// with the real managers (data, atlas over stand-in art, save, sound, UI, localisation), a
// battle scene with the game's canvases and cameras, the card templates registered by the
// function the game calls, and the per-battle managers set up as the battle's set-up does.
// Units are test kinds with the game's unit parts (UnitTemplates::BuildParts), bound by the
// character manager, so triggers and physics queries meet them as they meet real units.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleLayer.h"
#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillNextSlot.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/card/ItemSkillBase.h"
#include "battle/card/templates/CardTemplates.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/skill/value/SkillValueHelper.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/tutorial/InGameTutorial.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/unit/kinds/HeroBase.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/unit/templates/UnitTemplates.h"
#include "battle/vfx/VFXManager.h"
#include "core/atlas/AtlasDataBase.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/GetData.h"
#include "core/data/TableKey.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundType.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/TemplateKit.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "engine/AtomicFile.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystems.h"
#include "tests/core/data/GameDataFixture.h"

namespace CardTest {

namespace InGame = Quillmoor::InGame;
namespace Character = Quillmoor::Character;
namespace System = Quillmoor::System;

/// The test units' template, and a hero's (the game's own hero kind with the unit parts).
inline constexpr const char* TEST_UNIT_KEY = "Minion_CardTest";
inline constexpr const char* TEST_HERO_KEY = "Hero_CardTest";

/// A fighting unit of the test's own: the game's unit parts and records, a hit that only
/// counts (so a test sees exactly what a card did), and a release that keeps it where it is.
class TestUnit final : public Character::MinionBase {
public:
    void Hit(Character::IAttacker* attacker, float damage) override {
        (void)attacker;
        hits.push_back(damage);
        HitOrder().push_back(this);
        SetHPCur(HPCur() - damage);
    }
    void Release() override {}

    /// Every hit of every test unit, in order.
    static std::vector<const TestUnit*>& HitOrder() {
        static std::vector<const TestUnit*> order;
        return order;
    }

    std::vector<float> hits;
};

/// A card object that records what the hand asks of it; the base pays and repeats the cast.
class TestItemSkill final : public InGame::ItemSkillBase {
public:
    static constexpr const char* KEY = "ItemSkill_Test";

    struct Log {
        int made = 0;
        int cleared = 0;
        std::vector<Engine::Vector2> aims;
        std::vector<Engine::Vector2> casts;
        std::vector<bool> activeCalls;
        /// The cost when each cast ran.
        std::vector<int> costAtCast;
    };
    static Log& Journal() {
        static Log log;
        return log;
    }

    void Initialize(int itemSkillDataId) override {
        ItemSkillBase::Initialize(itemSkillDataId);
        ++Journal().made;
    }
    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override {
        Journal().aims.push_back(worldPosition);
        return worldPosition;
    }
    void ExecuteInternal(Engine::Vector2 screenPosition) override {
        Journal().casts.push_back(screenPosition);
        Journal().costAtCast.push_back(InGame::InGameStageManager::Instance().Cost().Value());
    }
    void SetActive(bool active) override {
        Journal().activeCalls.push_back(active);
        ItemSkillBase::SetActive(active);
    }
    void Clear() override {
        ++Journal().cleared;
        ItemSkillBase::Clear();
    }
};

/// A tutorial in a lesson, with its scripted cards.
class TestTutorial final : public Engine::Component, public InGame::IInGameTutorial {
public:
    bool IsClearTutorial() const override { return false; }
    bool IsSummonTutorial() const override { return summon; }
    bool IsUseSkillTutorial() const override { return useSkill; }
    void SetInGameTutorial() override {}
    std::vector<std::int32_t> GetSkillDeck(int cnt) override {
        std::vector<std::int32_t> dealt;
        while (static_cast<int>(dealt.size()) < cnt && !deck.empty()) {
            dealt.push_back(deck.front());
            deck.erase(deck.begin());
        }
        return dealt;
    }

    bool summon = false;
    bool useSkill = false;
    std::vector<std::int32_t> deck;
};

class CardFixture : public GameDataTest::GameDataFixture {
protected:
    using Edits = std::map<std::string, std::function<void(nlohmann::json&)>>;
    static constexpr const char* MIXER_KEY = "Audio/MainMixer";
    static constexpr const char* ATLAS_DATA_BASE_KEY = "AtlasDataBase";
    static constexpr const char* IN_GAME_SCENE = "InGameScene";
    static constexpr const char* TUTORIAL_SCENE = "TutorialScene";
    static constexpr float CAMERA_SIZE = 8.0f;

    struct Battle {
        Edits edits;
        std::string scene = IN_GAME_SCENE;
        /// The save's deck; empty: the new player's deck.
        std::vector<std::int32_t> deck;
        bool firstInGame = false;
        int cost = 10;
        std::uint64_t seed = 7;
        /// Builds the bottom HUD and deals the hand.
        bool hand = true;
    };

    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        _vibration = std::make_shared<Engine::HeadlessVibration>();
        Engine::Platform::SetVibration(_vibration);
        Engine::EnsureUiSystems();
        Engine::Tweens::SetTimeScale(1.0f);
        Engine::AudioBackend::Main().Clear();
        System::GameFlowManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        InGame::InGameTutorial::Register(nullptr);
        TestItemSkill::Journal() = {};
        TestUnit::HitOrder().clear();
        // The game's catalogue holds the templates once per run.
        auto& main = Engine::Assets::Main();
        if (!main.IsValidKey("ItemSkill_CrossBomb")) {
            auto made = InGame::CardTemplates::Register(main);
            ASSERT_TRUE(made) << made.Error();
        }
        if (!main.IsValidKey(TestItemSkill::KEY)) {
            ASSERT_TRUE(main.RegisterTemplate(TestItemSkill::KEY, [](Engine::GameObject& root) {
                root.AddComponent<TestItemSkill>();
            }));
        }
        if (!main.IsValidKey(TEST_UNIT_KEY)) {
            ASSERT_TRUE(main.RegisterTemplate(TEST_UNIT_KEY, [](Engine::GameObject& root) {
                auto* unit = root.AddComponent<TestUnit>();
                Character::UnitTemplateData parts;
                parts.key = TEST_UNIT_KEY;
                parts.hpBarHeight = -1.0f;
                Character::UnitTemplates::BuildParts(root, *unit, parts);
            }));
            ASSERT_TRUE(main.RegisterTemplate(TEST_HERO_KEY, [](Engine::GameObject& root) {
                auto* hero = root.AddComponent<Character::HeroBase>();
                Character::UnitTemplateData parts;
                parts.key = TEST_HERO_KEY;
                parts.kind = Character::UnitKind::Hero;
                parts.hpBarHeight = -1.0f;
                Character::UnitTemplates::BuildParts(root, *hero, parts);
            }));
        }
    }

    void TearDown() override {
        // Nothing of one test's battle reaches the next.
        InGame::InGameStageManager::Instance().BattleScope().Cancel();
        if (InGame::InGameSkillSlot* selected = InGame::InGameSkillSlot::SelectedSlot())
            selected->Reset();
        InGame::InGameTutorial::Register(nullptr);
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Tweens::Clear();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        System::GameFlowManager::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
        Engine::AudioBackend::Main().Clear();
        Engine::Platform::SetVibration(nullptr);
        Engine::Platform::SetScreen(nullptr);
        GameDataFixture::TearDown();
    }

    // ---- set-up ------------------------------------------------------------------------

    void StartBattle(const Battle& battle) {
        Engine::Random::InitState(battle.seed);
        MountTables(battle.edits);
        if (HasFatalFailure())
            return;
        Boot();
        if (HasFatalFailure())
            return;
        LoadScene(battle.scene);
        if (HasFatalFailure())
            return;
        if (!battle.deck.empty())
            Save()->EquipDeckIds().SetValue(
                std::make_shared<std::vector<std::int32_t>>(battle.deck));
        Save()->IsFirstInGame().SetValue(battle.firstInGame);
        // The per-battle managers as the set-up makes them.
        InGame::InGameCharacterManager::Instance().Initialize();
        InGame::InGameSkillManager::Instance().Initialize();
        Cost().SetValue(battle.cost);
        if (battle.hand) {
            bottom = InGame::CardTemplates::BuildBottomUI(*UI()->MainCanvas());
            ASSERT_NE(bottom.Get(), nullptr);
            Frames(1);
            bottom->Initialize();
        }
    }

    /// The hand's combat: its slots on and the combat state entered.
    void EnterCombat() {
        System::GameFlowManager::Instance()->PushState<InGame::InGameCombatState>();
        Frames(1);
        ASSERT_TRUE(System::GameFlowManager::Instance()->CheckState<InGame::InGameCombatState>());
        if (InGame::InGameSkillInput* input = Input())
            input->SetActiveSlots(true);
    }

    // ---- units -------------------------------------------------------------------------

    /// A unit of row `id` for `team` at `at`, bound by the character manager, active.
    TestUnit* Spawn(int id, Character::CharacterTeam team, Engine::Vector2 at, float hp = 100.0f) {
        return Spawn<TestUnit>(TEST_UNIT_KEY, id, team, at, hp);
    }
    template <typename T>
    T* Spawn(const char* key, int id, Character::CharacterTeam team, Engine::Vector2 at, float hp) {
        auto* unit = Quillmoor::Common::AddressableUtil::Instantiate<T>(key, nullptr);
        if (unit == nullptr)
            return nullptr;
        unit->Initialize(id, team);
        InGame::InGameCharacterManager::Instance().BindCharacter(unit, nullptr, {at.x, at.y, 0.0f},
                                                                 team);
        unit->SetIsActive(true);
        unit->SetHPCur(hp);
        return unit;
    }
    /// Every unit of the battle gone: the roster emptied, the objects destroyed.
    void ClearField() {
        for (Character::CharacterBase* unit :
             InGame::InGameCharacterManager::Instance().GetAllCharacters())
            Engine::Object::Destroy(unit->gameObject());
        InGame::InGameCharacterManager::Instance().Initialize();
        TestUnit::HitOrder().clear();
        Frames(1);
    }
    /// The tint of a unit's first sprite.
    static Engine::Color Tint(const Character::CharacterBase* unit) {
        const auto* sprites = unit->SpriteRendererGroup();
        if (sprites == nullptr || sprites->Renderers().empty() || !sprites->Renderers()[0])
            return Engine::Color::Clear();
        return sprites->Renderers()[0]->GetColor();
    }
    static bool SpritesShown(const Character::CharacterBase* unit) {
        const auto* sprites = unit->SpriteRendererGroup();
        if (sprites == nullptr || sprites->Renderers().empty() || !sprites->Renderers()[0])
            return false;
        return sprites->Renderers()[0]->IsActiveAndEnabled();
    }

    // ---- cards -------------------------------------------------------------------------

    /// The card's object as the skill manager makes it: the template its skill row names,
    /// set up for the card.
    static InGame::ItemSkillBase* MakeCard(int itemSkillId) {
        using Tamsel::DataControl::GetData;
        const auto& card = GetData<Tamsel::Zqv::ItemSkillData>::Find(itemSkillId);
        const auto& skill = GetData<Tamsel::Zqv::SkillData>::Find(card.ActiveSkillId);
        auto* made = Quillmoor::Common::AddressableUtil::Instantiate<InGame::ItemSkillBase>(
            skill.SkillFxKey, nullptr, {0.0f, 0.0f, 0.0f}, 0.0f);
        if (made != nullptr)
            made->Initialize(itemSkillId);
        return made;
    }

    /// Aims a card at a world point (its indicator on for a frame, so contacts open) and plays
    /// it there; its object is released as the hand releases it. Returns the cost it left.
    InGame::ItemSkillBase* AimAt(int itemSkillId, Engine::Vector2 world) {
        InGame::ItemSkillBase* card = MakeCard(itemSkillId);
        if (card == nullptr)
            return nullptr;
        card->SetActive(false);
        card->UpdateIndicatorPosition(world);
        card->SetActive(true);
        card->UpdateIndicatorPosition(world);
        Frames(2);
        return card;
    }
    void Play(InGame::ItemSkillBase* card, Engine::Vector2 world) {
        card->Execute(
            Quillmoor::Common::CameraUtil::WorldToScreenPosition({world.x, world.y, 0.0f}));
        card->Clear();
    }

    // ---- input -------------------------------------------------------------------------

    /// Slot `index`'s centre on the screen (pixels).
    Engine::Vector2 SlotPoint(int index) const {
        const auto& slots = Input()->Slots();
        Engine::Transform* t = slots[static_cast<std::size_t>(index)]->transform();
        const Engine::Vector3 p = t->Position();
        return {p.x, p.y};
    }

    /// Plays a scripted pointer through the real input and event system: times in seconds
    /// from now.
    std::shared_ptr<Engine::ScriptedInputSource> Script() {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::SetSource(source);
        return source;
    }
    static double Now() {
        return Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME;
    }

    // ---- frames ------------------------------------------------------------------------

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.Tick();
    }
    void Seconds(double seconds) {
        Frames(static_cast<int>(seconds / Engine::Loop::FIXED_DELTA_TIME + 0.5));
    }
    template <typename T>
    void Run(Engine::Task<T>& task, int frames = 240) {
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            loop.Tick();
    }

    // ---- reach -------------------------------------------------------------------------

    static System::UIManager* UI() { return System::ManagerHub::UI(); }
    static Quillmoor::ObservableProperty<int>& Cost() {
        return InGame::InGameStageManager::Instance().Cost();
    }
    static float GameSpeed() { return System::GameFlowManager::Instance()->UpdateSpeed(); }
    InGame::InGameSkillInput* Input() const {
        return bottom.Get() != nullptr ? bottom->Skill() : nullptr;
    }
    InGame::InGameSkillSlot* Slot(int index) const {
        return Input()->Slots()[static_cast<std::size_t>(index)].Get();
    }
    int Vibrations() const { return _vibration->Count(); }
    static std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const auto& event : Engine::AudioBackend::Main().Journal()) {
            if (event.kind == Engine::AudioEvent::Kind::PlayOneShot)
                played.push_back(event.clip);
        }
        return played;
    }

    Engine::Ref<InGame::InGameBottomUI> bottom;

private:
    // The game's tables with `edits` applied (by table name, on the rows as JSON), packed
    // with the project's key, and data/settings, mounted in the test's catalogue; art-less
    // atlases and silent clips as the game registers them until its art exists.
    void MountTables(const Edits& edits) {
        namespace fs = std::filesystem;
        auto key = Tamsel::Zqv::LoadTableKeyFile(ShippedData() / "settings" / "TableKey.json");
        ASSERT_TRUE(key) << key.Error();
        Tamsel::Zqv::BytesController::SetKeys(*key);
        const fs::path packed = folder.Path() / "packed";
        fs::create_directories(packed);
        for (const auto& entry : fs::directory_iterator(ShippedData() / "sheets")) {
            if (entry.path().extension() != ".json")
                continue;
            auto text = Engine::AtomicFile::Read(entry.path());
            ASSERT_TRUE(text) << text.Error();
            std::string json = *text;
            if (auto edit = edits.find(entry.path().stem().string()); edit != edits.end()) {
                nlohmann::json rows = nlohmann::json::parse(json);
                edit->second(rows);
                json = rows.dump();
            }
            auto bytes = Tamsel::Zqv::BytesController::PackTable(json);
            ASSERT_TRUE(bytes) << entry.path() << ": " << bytes.Error();
            ASSERT_TRUE(Engine::AtomicFile::Write(
                packed / (entry.path().stem().string() + ".bytes"),
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
        }
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(assets, packed));
        Engine::Assets::MountOptions options;
        options.withoutExtension = true;
        ASSERT_TRUE(assets.MountFolder(ShippedData() / "settings", options));

        auto atlases = Engine::Settings::LoadFile<System::AtlasDataBase>(
            ShippedData() / "settings" / "AtlasDataBase.json");
        ASSERT_TRUE(atlases) << atlases.Error();
        for (const auto& entry : atlases->atlasRefs) {
            const std::string name = entry.assetRef;
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                name, std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                    auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                    atlas->SetStandsInForMissingArt(true);
                    return atlas;
                })));
        }
        for (const char* mask : {"FrameMask_Char", "FrameMask_Skill"})
            ASSERT_TRUE(assets.RegisterAsset<Engine::Sprite>(mask, Engine::Sprite{.name = mask}));
        ASSERT_TRUE(System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        for (int i = 0; i <= static_cast<int>(System::SFX::SFX_Popup_Open); ++i) {
            const std::string clip = System::SFXName(static_cast<System::SFX>(i));
            ASSERT_TRUE(
                assets.RegisterAsset<Engine::AudioClip>(clip, Engine::AudioClip{.name = clip}));
        }
    }

    // The hub with the game's managers over the test's catalogue.
    void Boot() {
        using namespace Quillmoor::System;
        ASSERT_TRUE(ManagerHub::RegisterManager<DataManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<DataManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<AtlasManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<AtlasManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SaveManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<SoundManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<SoundManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<UIManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<LocalizeManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<VFXManager>());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->audioMixerKey = MIXER_KEY;
        hub->atlasDataBaseKey = ATLAS_DATA_BASE_KEY;
        Engine::Task<void> init = hub->Initialize();
        Run(init);
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
        GameFlowManager::Instance()->Initialize();
    }

    // The battle scene as the game builds it: the main camera, the follow camera the camera
    // utility takes, and the root canvas with its main and floating canvases.
    void LoadScene(const std::string& name) {
        Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {
            auto* camera =
                Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
            camera->SetMainCamera(true);
            camera->SetOrthographicSize(CAMERA_SIZE);
            auto* follow =
                Engine::GameObject::Create("PlayerCamera")->AddComponent<Engine::FollowCamera>();
            follow->SetPriority(10);
            follow->SetLensOrthographicSize(CAMERA_SIZE);
            Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
            root->AddComponent<Engine::RectTransform>();
            auto* canvas = root->AddComponent<Engine::Canvas>();
            canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
            auto* scaler = root->AddComponent<Engine::CanvasScaler>();
            scaler->SetReferenceResolution(System::UIManager::SetupResolution);
            scaler->SetMatchWidthOrHeight(0.0f);
            root->AddComponent<Engine::GraphicRaycaster>();
            Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
            Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
        });
        Engine::AsyncOperation load = Engine::SceneManager::LoadScene(name);
        for (int i = 0; i < 30 && !load.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(load.IsDone());
        UI()->ResetRefs();
        Engine::Task<void> atlases =
            System::ManagerHub::Atlas()->OnStartChangeScene("StartUp", name);
        Run(atlases);
        ASSERT_TRUE(atlases.IsDone());
        atlases.GetResult();
        Frames(1);
        Engine::AudioBackend::Main().Clear();
    }

    std::shared_ptr<Engine::HeadlessVibration> _vibration;
};

}  // namespace CardTest

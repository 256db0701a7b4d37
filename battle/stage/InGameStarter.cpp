#include "battle/stage/InGameStarter.h"

#include <string>
#include <utility>

#include "battle/card/InGameBottomUI.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameWave.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/passive/InGamePassiveCardInfo.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/pool/BattlePools.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/projectile/InGameProjectileManager.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/tutorial/InGameTutorial.h"
#include "battle/ui/HeroInfo.h"
#include "battle/ui/InGameTopUI.h"
#include "battle/unit/CharacterBase.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundType.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/CameraUtil.h"
#include "engine/Await.h"
#include "engine/Log.h"
#include "framework/attribution/AdjustManager.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* LOBBY_SCENE = "LobbyScene";
/// Tracked offsets of the follow cameras: a quarter of the view above the hero, less these.
constexpr float PLAYER_CAMERA_OFFSET = 0.5f;
constexpr float ACTION_CAMERA_OFFSET = 2.5f;

void SendEvent(const std::string& key) {
    TamselFramework::Attribution::AdjustManager::Instance().ReRequestAdsImpressionEvent(key);
}

void AimAtHero(Engine::FollowCamera* camera, Engine::Transform* hero, float offset) {
    if (camera == nullptr)
        return;
    camera->SetFollow(hero);
    Engine::Vector3 tracked = camera->TrackedObjectOffset();
    tracked.y = Common::CameraUtil::CameraHeight() * 0.25f - offset;
    camera->SetTrackedObjectOffset(tracked);
}

/// A set-up that cannot go on leaves for the lobby, then tears down what it began. Detached:
/// the teardown ends the battle scope the set-up ran in.
Engine::Task<void> LeaveForLobby() {
    System::SceneManager* scenes = System::ManagerHub::Scene();
    if (scenes == nullptr)
        co_return;
    // The set-up runs while the change into the battle is still lifting its fade.
    co_await Engine::WaitWhile([scenes] { return scenes->IsChangingScene(); });
    auto change = scenes->GoToNextScene(LOBBY_SCENE, {},
                                        System::SceneTransitionFX_FadeInOut::CreateInstance());
    if (co_await change)
        InGameStarter::ClearInGame();
}

}  // namespace

InGameStarter* InGameStarter::Instance() {
    return _instance.Get();
}

InGameTopUI* InGameStarter::TopUI() const {
    return _inGameTopUI.Get();
}

InGameBottomUI* InGameStarter::BottomUI() const {
    return _inGameBottomUI.Get();
}

InGame::HeroInfo* InGameStarter::HeroInfo() const {
    return _heroInfo.Get();
}

bool InGameStarter::IsBattleEnded() {
    const InGameStarter* screen = Instance();
    return screen == nullptr || screen->IsEndGame();
}

void InGameStarter::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    if (!_instance.IsAlive())
        _instance = this;
    const auto* pair = std::any_cast<std::pair<int, int>>(&data);
    if (pair == nullptr)
        return;
    // Entered from a battle that was never torn down (a scene change without the end popup):
    // its tasks, units and pools go first, outside the scope the new set-up runs in.
    if (InGameStageManager::Instance().HoldsBattle()) {
        Engine::Log::Warning("[InGameStarter] the last battle was not torn down; tearing it down");
        ClearInGame();
    }
    InGameStageManager::Instance().BattleScope().Run(SetupInGame(pair->first, pair->second),
                                                     "SetupInGame");
}

Engine::Task<void> InGameStarter::SetupInGame(int stageID, int waveStartId) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlayBGM(System::BGM::BGM_InGame);
    InGameCharacterManager::Instance().Initialize();
    InGameStageManager& stage = InGameStageManager::Instance();
    if (!stage.Initialize(stageID, waveStartId)) {
        // Nothing to play: the player goes back rather than waiting on an empty field.
        _isEndGame = true;
        LeaveForLobby().Forget();
        co_return;
    }
    InGameProjectileManager::Instance().Initialize();
    InGameSkillManager::Instance().Initialize();
    SetupCamera();
    _isEndGame = false;
    if (InGameTopUI* top = TopUI())
        top->Initialize();
    if (InGameBottomUI* bottom = BottomUI())
        bottom->Initialize();
    if (InGame::HeroInfo* hero = HeroInfo())
        hero->Initialize();
    if (!InGameTutorial::IsClearTutorial())
        InGameTutorial::SetInGameTutorial();
    // The first wave skips the ready state, so this is its entry, whatever its number.
    const std::string event = std::to_string(stage.StageNumber()) + "stage_1wave_enter";
    SendEvent(event);
    Debug::Log("[InGameStarter] stage " + std::to_string(stageID) + " set up from wave " +
               std::to_string(waveStartId) + " (" + event + ")");
    co_await StartInGameWithDelay();
}

Engine::Task<void> InGameStarter::StartInGameWithDelay() {
    // The set-up runs in the battle scope, not on this screen: check it is still there.
    Engine::Ref<InGameStarter> self = this;
    co_await Engine::NextFrame();
    if (!self.IsAlive())
        co_return;
    if (Engine::FollowCamera* action = _actionVC.Get())
        action->gameObject()->SetActive(false);
    if (InGame::HeroInfo* hero = HeroInfo())
        hero->gameObject()->SetActive(true);
    co_await Engine::Delay(static_cast<int>(START_DELAY * 1000.0f));
    // Given up during the delay: the result is shown, the battle never starts.
    if (!self.IsAlive() || _isEndGame)
        co_return;
    if (Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero())
        hero->SetIsActive(true);
    InGameStageManager& stage = InGameStageManager::Instance();
    if (InGameWave* wave = stage.CurWave())
        wave->SetActive(true);
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->PushState<InGameCombatState>();
    Debug::Log("[InGameStarter] wave " + std::to_string(stage.Wave().Value()) +
               " entered: the combat starts");
}

void InGameStarter::ClearInGame() {
    InGameStageManager& stage = InGameStageManager::Instance();
    // First: no task, timer or tween completion of this battle may run past here.
    stage.BattleScope().Cancel();
    InGameCharacterManager::Instance().Clear();
    stage.Clear();
    InGamePassiveCardManager::Instance().Clear();
    InGameProjectileManager::Instance().Clear();
    if (InGameStarter* screen = Instance()) {
        if (InGameBottomUI* bottom = screen->BottomUI()) {
            if (InGamePassiveCardInfo* passive = bottom->PassiveCardInfo())
                passive->Clear();
        }
    }
    Pool::MinionPool::ClearPool();
    Pool::ObjectPool::ClearPool();
    Pool::InvincibilityPool::ClearPool();
    Pool::ProjectilePool::ClearPool();
    Pool::CollectViewPool::ClearPool();
    Pool::DamageTextPool::ClearPool();
    Common::CameraUtil::Clear();
}

void InGameStarter::OnClickSetting() {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Button_Big);
    if (System::UIManager* ui = System::ManagerHub::UI())
        InGameStageManager::Instance().BattleScope().Run(ui->ShowUIAsync<InGameSettingPopup>(),
                                                         "SettingPopup");
}

void InGameStarter::Awake() {
    UIBase::Awake();
    _instance = this;
    if (Engine::Button* setting = _settingBtn.Get())
        _settingConnection = setting->OnClick.Connect([this] { OnClickSetting(); });
}

void InGameStarter::OnDestroy() {
    _settingConnection.Disconnect();
}

void InGameStarter::SetupCamera() {
    Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero();
    Engine::Transform* target = hero != nullptr ? hero->transform() : nullptr;
    AimAtHero(_playerVC.Get(), target, PLAYER_CAMERA_OFFSET);
    AimAtHero(_actionVC.Get(), target, ACTION_CAMERA_OFFSET);
}

}  // namespace Quillmoor::InGame

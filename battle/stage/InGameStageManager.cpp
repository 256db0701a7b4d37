/*
 * Runs one battle's stage from set-up to teardown. Initialize checks the ids, renews the
 * observable values and builds waves, mesh and hero; ManagedUpdate then keeps the score and
 * activates and fills waves as the camera climbs; Clear takes it all apart. Experience goes from
 * GetExp through DropExpStone and AddExp to LevelUp, which stops the game while a card is chosen.
 * Waves, pick-up views and scene objects are held as handles that read null once released. The
 * mesh rebuilds and the camera change run in _battleScope, which Clear cancels first.
 */
#include "battle/stage/InGameStageManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>

#include "battle/card/InGameSkillSlot.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/pickup/CostCollectView.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "battle/pool/BattlePools.h"
#include "battle/stage/InGameStarter.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/CommonData.h"
#include "core/data/rows/StageData.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "core/util/RandomUtil.h"
#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CharacterData;
using Tamsel::Zqv::CommonData;
using Tamsel::Zqv::StageData;
using Tamsel::Zqv::WaveData;

constexpr const char* IN_GAME_SCENE = "InGameScene";
constexpr const char* NAV_MESH_NAME = "NavMesh";
constexpr Engine::Vector3 HERO_START{0.01f, -4.0f, 0.0f};
/// Waves this many camera heights above the camera get their enemies.
constexpr float WAVE_SETUP_HEIGHTS = 1.2f;

/// A float truncated toward zero into an int: NaN is 0, values beyond the range stop at its
/// ends (a plain conversion is undefined there).
int SaturatingInt(double value) {
    // Tested first, because NaN fails both comparisons below and would reach the undefined
    // conversion.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int SaturatingAdd(int a, int b) {
    // Added as doubles, which hold such a sum exactly, so 2147483647 + 1 stops at 2147483647
    // instead of overflowing.
    return SaturatingInt(static_cast<double>(a) + static_cast<double>(b));
}

System::GameFlowManager* Flow() {
    return System::GameFlowManager::Instance();
}

System::UpdateCallback StageHandler(InGameStageManager* manager) {
    // Built in one place, so that adding and removing name the same method and manager.
    return System::UpdateCallback::Of<&InGameStageManager::ManagedUpdate>(manager);
}

bool IsActiveScene(const char* name) {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr && scene->Name() == name;
}

/// Closes a level-up choice however its task ends: run to the end, or destroyed by the
/// battle's teardown, which must not leave the game stopped in the lobby.
class UpgradePopupGuard {
public:
    // The guard keeps a reference, so the flag must outlive it.
    explicit UpgradePopupGuard(bool& isOnUpgradePopup) : _flag(isOnUpgradePopup) { _flag = true; }
    ~UpgradePopupGuard() {
        _flag = false;
        if (System::GameFlowManager* flow = Flow())
            flow->SetupDefaultUpdateSpeed();
    }
    // A copy would clear the flag and restore the speed when it ended, while the choice might
    // still be open.
    UpgradePopupGuard(const UpgradePopupGuard&) = delete;
    UpgradePopupGuard& operator=(const UpgradePopupGuard&) = delete;

private:
    bool& _flag;
};

}  // namespace

// The properties exist before the first Initialize, so CurWave and MaxExp can read them without a
// null check.
InGameStageManager::InGameStageManager()
    : _wave(std::make_unique<ObservableProperty<int>>(0)),
      _score(std::make_unique<ObservableProperty<int>>(0)),
      _gold(std::make_unique<ObservableProperty<int>>(0)),
      _cost(std::make_unique<ObservableProperty<int>>(0)),
      _costInc(std::make_unique<ObservableProperty<float>>(0.0f)),
      _level(std::make_unique<ObservableProperty<int>>(0)),
      _curExp(std::make_unique<ObservableProperty<int>>(0)) {}

bool InGameStageManager::Initialize(int stageId, int waveStartId) {
    // A battle whose teardown did not run must not stack its waves or handler on this one.
    // The scope stays: this set-up runs in it.
    if (_holdsBattle) {
        Engine::Log::Warning("[InGameStageManager] the last battle was not cleared; clearing it");
        ClearStage();
    }
    // Done even when no battle is held, so the handler added at the end is not registered twice.
    if (System::GameFlowManager* flow = Flow())
        flow->RemoveUpdateHandler(StageHandler(this));
    _isOnUpgradePopup = false;

    System::DataManager* data = System::ManagerHub::Data();
    const StageData& stage = GetData<StageData>::Find(stageId);
    const WaveData& start = GetData<WaveData>::Find(waveStartId);
    const std::vector<WaveData>* waves =
        data != nullptr && stage.ID != 0 ? &data->GetWaveData(stageId) : nullptr;
    // Without a list the count is 0, so the check below fails on the wave number before it
    // dereferences `waves`. Wave numbers start at 1: wave 3 is compared with entry 2.
    const int waveCount = waves != nullptr ? static_cast<int>(waves->size()) : 0;
    // The start wave must be one of the stage's, or the wave list would start outside it.
    if (start.ID == 0 || start.WaveNumber < 1 || start.WaveNumber > waveCount ||
        (*waves)[static_cast<std::size_t>(start.WaveNumber - 1)].ID != waveStartId) {
        Engine::Log::Error("[InGameStageManager] wave " + std::to_string(waveStartId) +
                           " is no wave of stage " + std::to_string(stageId) +
                           "; the battle is not set up");
        return false;
    }

    // Set only after the ids are accepted, so a refused set-up leaves nothing for the next call to
    // clear.
    _holdsBattle = true;
    _stageId = stageId;
    _maxScore = MAX_SCORE;
    _waveStartNumber = start.WaveNumber;

    // The connection belongs to the old _costInc, which is replaced below. The properties become
    // new objects, so listeners of the last battle's ones have to connect again.
    _costIncCarry.Disconnect();
    _wave = std::make_unique<ObservableProperty<int>>(_waveStartNumber);
    _gold = std::make_unique<ObservableProperty<int>>(0);
    // The tutorial's battles start without cost.
    const int startCost =
        IsActiveScene(IN_GAME_SCENE) ? GetData<CommonData>::Find("Cost_Start_Value").Int : 0;
    _cost = std::make_unique<ObservableProperty<int>>(startCost);
    _costInc = std::make_unique<ObservableProperty<float>>(0.0f);
    _level = std::make_unique<ObservableProperty<int>>(0);
    _curExp = std::make_unique<ObservableProperty<int>>(0);
    // Turns whole units of _costInc into cost and keeps the fraction: 2.75 adds 2 to the cost and
    // leaves 0.75.
    _costIncCarry = _costInc->OnValueChanged.Connect([this](float costInc) {
        // The negated comparison also returns for NaN, which `costInc < 1.0f` would let through.
        if (!(costInc >= 1.0f))
            return;
        const double whole = std::trunc(static_cast<double>(costInc));
        // Infinity minus infinity would be NaN, so an infinite value leaves a rest of 0 while the
        // cost stops at the largest int.
        const float rest =
            std::isfinite(costInc) ? static_cast<float>(static_cast<double>(costInc) - whole) : 0;
        _cost->SetValue(SaturatingAdd(_cost->Value(), SaturatingInt(whole)));
        // This may raise the same event again; the rest is below 1, so that inner call returns at
        // its first check.
        _costInc->SetValue(rest);
    });

    // Needs the new _wave and _waveStartNumber, from which CurWave finds the first wave.
    SetupInGameWaves();

    if (System::GameFlowManager* flow = Flow())
        flow->AddUpdateHandler(StageHandler(this), System::UpdatePriority::Normal);
    return true;
}

void InGameStageManager::SetupInGameWaves() {
    const StageData& stage = GetData<StageData>::Find(_stageId);
    _stageBG = Common::AddressableUtil::Instantiate<Engine::GameObject>(stage.StageBGKey, nullptr);

    // The data manager needs no check: Initialize comes this far only after reading the wave list
    // through it.
    const std::vector<WaveData>& waves = System::ManagerHub::Data()->GetWaveData(_stageId);
    InGameWave* previous = nullptr;
    // `i` is a wave number. The list begins with the start wave, and the waves before it are not
    // made.
    for (int i = _waveStartNumber; i <= static_cast<int>(waves.size()); ++i) {
        auto* wave =
            Common::AddressableUtil::Instantiate<InGameWave>(InGameWave::TEMPLATE_KEY, nullptr);
        if (wave == nullptr) {
            Engine::Log::Error("[InGameStageManager] wave " + std::to_string(i) + " of stage " +
                               std::to_string(_stageId) + " cannot be made");
            // Stops instead of skipping: CurWave finds a wave by its offset from the start number,
            // and a gap would shift the later ones.
            break;
        }
        wave->Initialize(waves[static_cast<std::size_t>(i - 1)]);
        Engine::Vector3 position{};
        if (previous != nullptr) {
            position = previous->transform()->Position();
            // The waves are stacked edge to edge, measured from their centres. A wave at y 0 with
            // half height 5 puts the next one, with half height 6, at y 11.
            position.y += previous->StageHalfOfHeight() + wave->StageHalfOfHeight();
        }
        wave->transform()->SetPosition(position);
        _inGameWaves.emplace_back(wave);
        previous = wave;
    }

    Engine::GameObject* navMesh = Engine::GameObject::Create(NAV_MESH_NAME);
    _navMesh = navMesh;
    auto* surface = navMesh->AddComponent<Engine::NavMeshSurface2D>();
    _navMeshSurface = surface;
    // Not awaited, so the hero and the first enemies are made without waiting for the mesh.
    _battleScope.Run(surface->RebuildAsync(), "BuildNavMesh");

    if (System::SaveManager* save = System::ManagerHub::Save())
        InGameCharacterManager::Instance().CreateCharacter(
            save->HeroID().Value(), nullptr, HERO_START, Character::CharacterTeam::Player, false);

    // Only the start wave is filled here; ManagedUpdate fills the others.
    if (InGameWave* current = CurWave())
        current->SetupCharacters();
    // The goal is the lower edge of the last wave: a centre at y 22 with half height 6 gives 16.
    // Without waves it is 0, for which CalculateScore returns 0.
    if (InGameWave* last = LastWave())
        _destinationY = last->transform()->Position().y - last->StageHalfOfHeight();
    else
        _destinationY = 0.0f;
    if (InGameWave* current = CurWave())
        _battleScope.Run(
            Common::CameraUtil::ChangeCameraSize(current->CameraTransitionSize(), 0.0f, true),
            "CameraSize");
}

void InGameStageManager::ManagedUpdate(float) {
    if (InGameStarter::IsBattleEnded())
        return;
    // Without a hero the last score stays.
    if (Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero())
        _score->SetValue(CalculateScore(hero->transform()->Position().y, _destinationY, _maxScore));

    // Read once, so the activation and the view checks of a frame use the same camera height.
    const float cameraY = Common::CameraUtil::CameraPosition().y;
    if (InGameWave* current = CurWave();
        current != nullptr && !current->IsActive() &&
        IsWaveReached(current->transform()->Position().y, current->StageHalfOfHeight(), cameraY))
        current->SetActive(true);

    const float cameraHeight = Common::CameraUtil::CameraHeight();
    for (std::size_t i = 0; i < _inGameWaves.size(); ++i) {
        InGameWave* wave = _inGameWaves[i].Get();
        // The current wave is built even out of view: a hero that cleared the wave below
        // early must find its next enemies, or it would stand waiting for a camera that only
        // follows it.
        if (wave == nullptr || wave->IsSetup() ||
            (wave != CurWave() &&
             !IsWaveInView(wave->transform()->Position().y, cameraY, cameraHeight)))
            continue;
        wave->SetupCharacters();
        // Started once for each wave filled, as IsSetup keeps a filled wave from coming here
        // again.
        _battleScope.Run(BindNavMeshSurfaceAsync(), "BindNavMeshSurface");
    }
}

bool InGameStageManager::IsWaveInView(float waveY, float cameraY, float cameraHeight) {
    // With a camera height of 10, a wave 11 above the camera gets its enemies and one 13 above
    // waits. Waves below the camera give a negative distance and pass.
    return waveY - cameraY < cameraHeight * WAVE_SETUP_HEIGHTS;
}

bool InGameStageManager::IsWaveReached(float waveY, float stageHalfOfHeight, float cameraY) {
    // True once the camera's centre is above the wave's lower edge: a wave at y 11 with half
    // height 6 is reached when the camera passes 5.
    return stageHalfOfHeight > waveY - cameraY;
}

int InGameStageManager::GetCurEliteOrBossId() const {
    const InGameWave* wave = CurWave();
    const InGameField* field = wave != nullptr ? wave->EnemyField() : nullptr;
    if (field == nullptr)
        return 0;
    std::vector<int> ids;
    for (const auto& unit : field->GetAllCharacters()) {
        // Units already released read null and are left out, so just those still there are looked
        // at.
        if (const Character::CharacterBase* character = unit.Get())
            ids.push_back(character->ID());
    }
    return FindEliteOrBossId(ids);
}

int InGameStageManager::FindEliteOrBossId(const std::vector<int>& characterIds) {
    for (int id : characterIds) {
        // 0 stands for no character, as it does in the result when nothing matches. The first
        // match in list order wins.
        if (id == 0)
            continue;
        const auto type = GetData<CharacterData>::Find(id).CharacterType;
        if (type == Tamsel::Zqv::CharacterType::Elite || type == Tamsel::Zqv::CharacterType::Boss)
            return id;
    }
    return 0;
}

void InGameStageManager::ModifyInGameField(Character::CharacterBase* characterBase,
                                           Character::CharacterTeam team) {
    InGameWave* wave = CurWave();
    InGameField* field = wave != nullptr ? wave->EnemyField() : nullptr;
    if (field == nullptr || characterBase == nullptr)
        return;
    // Any team but Enemy takes the unit out, so a unit that changes sides leaves the current
    // wave's enemies.
    if (team == Character::CharacterTeam::Enemy)
        field->AddCharacter(characterBase);
    else
        field->RemoveCharacter(characterBase);
}

Engine::Task<void> InGameStageManager::GetExp(Engine::Ref<ExpCollectView> expView) {
    // One choice at a time: stones that arrive during one wait their turn.
    const bool* open = &_isOnUpgradePopup;
    co_await Engine::WaitWhile([open] { return *open; });
    ExpCollectView* view = expView.Get();
    // The stone may have been released during the wait; then it gives no experience.
    if (view == nullptr)
        co_return;
    // Read before the release, after which the view belongs to the pool again.
    const ExpStoneType type = view->Type();
    DestroyCollectView<ExpCollectView>(view);
    DropExpStone(type);
    if (IsNeedToLevelUp())
        co_await LevelUp();
}

void InGameStageManager::DropExpStone(ExpStoneType type) {
    const System::DataManager* data = System::ManagerHub::Data();
    if (data == nullptr)
        return;
    const std::vector<std::int32_t>& amounts = data->SystemData().ExpAmounts;
    // The stone's type is used directly as an index into the amounts, so their order must match
    // the enum.
    const auto index = static_cast<std::size_t>(type);
    if (index >= amounts.size()) {
        Engine::Log::Error("[InGameStageManager] no experience amount for stone " +
                           std::to_string(index));
        return;
    }
    AddExp(amounts[index]);
}

void InGameStageManager::AddExp(int value) {
    const int raised = SaturatingAdd(_curExp->Value(), value);
    // What goes past the maximum is lost: at 95 of 100, a stone worth 20 leaves 100. The inner max
    // keeps the upper bound from falling below the lower one, for which std::clamp is undefined.
    _curExp->SetValue(std::clamp(raised, 0, std::max(MaxExp(), 0)));
}

Engine::Task<void> InGameStageManager::LevelUp() {
    // The cards are collected when the level-up runs, so choices made earlier are already counted.
    co_await LevelUp(InGamePassiveCardManager::Instance().GetCanSelectedPassiveCards());
}

Engine::Task<void> InGameStageManager::LevelUp(std::vector<int> candidates) {
    // Checked before anything changes, so a battle that has ended gains no level and is not
    // stopped.
    if (InGameStarter::IsBattleEnded())
        co_return;
    std::vector<int> offered = Common::RandomUtil::GetRandomList(candidates, 3);
    // Nothing to offer: the level waits, with full experience, for a later stone.
    if (offered.empty())
        co_return;
    if (InGameSkillSlot* aimed = InGameSkillSlot::SelectedSlot())
        aimed->Reset();
    // No suspension lies between this stop and the guard below, whose destructor brings the speed
    // back.
    if (System::GameFlowManager* flow = Flow())
        flow->SetUpdateSpeed(0.0f);
    _level->SetValue(SaturatingAdd(_level->Value(), 1));
    // The level is already raised, so this subtracts the new maximum and AddExp stops at 0. With
    // 100 needed before and 150 now, 100 - 150 gives 0.
    AddExp(-MaxExp());

    // While the flag is set, GetExp holds back further stones. The returns below clear it through
    // the destructor.
    UpgradePopupGuard choice(_isOnUpgradePopup);
    System::UIManager* ui = System::ManagerHub::UI();
    if (ui == nullptr)
        co_return;
    auto shown = ui->ShowUIAsync<InGamePassiveCardPopup>(std::any(std::move(offered)));
    InGamePassiveCardPopup* popup = co_await shown;
    if (popup == nullptr) {
        Engine::Log::Error("[InGameStageManager] the level-up choice cannot be shown");
        co_return;
    }
    // Hiding the popup renews its handles, so a closed popup also reads as gone.
    Engine::Ref<InGamePassiveCardPopup> held = popup;
    // `held` lives in the coroutine's frame, so the pointer stays valid for as long as the wait
    // lasts.
    const Engine::Ref<InGamePassiveCardPopup>* watched = &held;
    co_await Engine::WaitUntil([watched] {
        const InGamePassiveCardPopup* open = watched->Get();
        return open == nullptr || open->IsDone();
    });
}

Engine::Task<void> InGameStageManager::BindNavMeshSurfaceAsync() {
    Engine::NavMeshSurface2D* surface = _navMeshSurface.Get();
    if (surface == nullptr)
        co_return;
    co_await surface->RebuildAsync();
    // Raised after the rebuild has finished, so listeners find the new mesh; if the surface was
    // already gone, nothing is raised.
    ChangedNavMeshSurfaceOnCallback.Raise();
}

template <typename T>
T* InGameStageManager::CreateCollectView(const std::any& data, Engine::Vector2 createPos) {
    T* view = Pool::CollectViewPool::Get<T>();
    if (view == nullptr)
        return nullptr;
    // Placed before Initialize, so that the view's set-up can already rely on its position.
    view->transform()->SetPosition({createPos.x, createPos.y, 0.0f});
    view->Initialize(data);
    // Lists are kept by concrete type, so Create, Destroy and GetCollectViews must name the same T
    // for a view.
    _collectViews[std::type_index(typeid(T))].emplace_back(view);
    return view;
}

template <typename T>
void InGameStageManager::DestroyCollectView(CollectViewBase* collectView) {
    auto& views = _collectViews[std::type_index(typeid(T))];
    // Released views read null from then on: drop them with this one.
    std::erase_if(views, [collectView](const Engine::Ref<CollectViewBase>& view) {
        return view.Get() == nullptr || view.Get() == collectView;
    });
    // Released after the erase, since the comparison above needs the handle to still read this
    // view.
    if (collectView != nullptr)
        Pool::CollectViewPool::Release(collectView);
}

template <typename T>
const std::vector<Engine::Ref<CollectViewBase>>& InGameStageManager::GetCollectViews() {
    // A type not seen yet gets an empty list here. The reference shows the live list, which
    // changes as views come and go and can hold handles that read null.
    return _collectViews[std::type_index(typeid(T))];
}

// The pick-up pool's three views.
template CostCollectView* InGameStageManager::CreateCollectView<CostCollectView>(const std::any&,
                                                                                 Engine::Vector2);
template ExpCollectView* InGameStageManager::CreateCollectView<ExpCollectView>(const std::any&,
                                                                               Engine::Vector2);
template GoldCollectView* InGameStageManager::CreateCollectView<GoldCollectView>(const std::any&,
                                                                                 Engine::Vector2);
template void InGameStageManager::DestroyCollectView<CostCollectView>(CollectViewBase*);
template void InGameStageManager::DestroyCollectView<ExpCollectView>(CollectViewBase*);
template void InGameStageManager::DestroyCollectView<GoldCollectView>(CollectViewBase*);
template const std::vector<Engine::Ref<CollectViewBase>>&
InGameStageManager::GetCollectViews<CostCollectView>();
template const std::vector<Engine::Ref<CollectViewBase>>&
InGameStageManager::GetCollectViews<ExpCollectView>();
template const std::vector<Engine::Ref<CollectViewBase>>&
InGameStageManager::GetCollectViews<GoldCollectView>();

void InGameStageManager::Clear() {
    // First, so no flight, stone or rebuild of this battle resumes while it is taken apart.
    _battleScope.Cancel();
    // Initialize calls this part alone for a leftover battle, because its own set-up runs in the
    // scope.
    ClearStage();
}

void InGameStageManager::ClearStage() {
    for (const auto& entry : _inGameWaves) {
        if (InGameWave* wave = entry.Get())
            wave->Clear();
    }
    _inGameWaves.clear();
    for (auto& [type, views] : _collectViews) {
        for (const auto& entry : views) {
            if (CollectViewBase* view = entry.Get()) {
                // A flight still running would credit the next battle.
                Engine::Tweens::Kill(view->transform());
                // Tweens are killed by target, so those on the view need a call besides those on
                // its transform.
                Engine::Tweens::Kill(view);
                Pool::CollectViewPool::Release(view);
            }
        }
    }
    _collectViews.clear();
    // The background came from AddressableUtil and goes back through it, while the mesh object was
    // created directly and is destroyed.
    if (Engine::GameObject* background = _stageBG.Get())
        Common::AddressableUtil::Release(background);
    _stageBG = nullptr;
    if (Engine::GameObject* navMesh = _navMesh.Get())
        Engine::Object::Destroy(navMesh);
    _navMesh = nullptr;
    // The mesh goes with its surface: units of the next battle must not stand and walk on
    // this one's before their own is built, or that battle would not replay the same.
    if (Engine::NavMesh::Current() != nullptr)
        Engine::NavMesh::SetCurrent(nullptr);
    _navMeshSurface = nullptr;
    if (System::GameFlowManager* flow = Flow())
        flow->RemoveUpdateHandler(StageHandler(this));
    _isOnUpgradePopup = false;
    // Tells the next Initialize that there is nothing left to clear.
    _holdsBattle = false;
}

int InGameStageManager::StageNumber() const {
    return _stageId != 0 ? GetData<StageData>::Find(_stageId).StageNumber : 0;
}

int InGameStageManager::MaxExp() const {
    const System::DataManager* data = System::ManagerHub::Data();
    if (data == nullptr)
        return 0;
    const System::SystemDataSO& system = data->SystemData();
    // Grows in a straight line with the level: a base of 100 and a step of 50 give 250 at level 3.
    // The doubles keep the sum from overflowing before it is cut to an int.
    return SaturatingInt(static_cast<double>(system.InitExp) +
                         static_cast<double>(_level->Value()) * system.IncreaseExp);
}

bool InGameStageManager::IsNeedToLevelUp() const {
    // AddExp stops at this maximum, so a full bar is equal to it, not above.
    return _curExp->Value() >= MaxExp();
}

InGameWave* InGameStageManager::CurWave() const {
    // The offset from the start wave: wave 3 of a battle begun at wave 2 is entry 1. A number
    // before the start or past the last wave made gives null.
    const long index = static_cast<long>(_wave->Value()) - _waveStartNumber;
    if (index < 0 || index >= static_cast<long>(_inGameWaves.size()))
        return nullptr;
    return _inGameWaves[static_cast<std::size_t>(index)].Get();
}

InGameWave* InGameStageManager::LastWave() const {
    return _inGameWaves.empty() ? nullptr : _inGameWaves.back().Get();
}

bool InGameStageManager::IsLastWave() const {
    const System::DataManager* data = System::ManagerHub::Data();
    if (data == nullptr || _stageId == 0)
        return false;
    // Compared with the stage's full wave count, not with the waves made. Without a current wave
    // the number is 0, which matches no stage that has waves.
    return GetCurWaveNumber() == static_cast<int>(data->GetWaveData(_stageId).size());
}

int InGameStageManager::GetCurWaveNumber() const {
    const InGameWave* wave = CurWave();
    return wave != nullptr ? wave->Data().WaveNumber : 0;
}

int InGameStageManager::CalculateScore(float heroY, float destinationY, int maxScore) {
    // Comes to heroY / destinationY, the share of the way from y 0 to the goal: 4 of 16 with a
    // maximum of 1000 scores 250.
    const float t = 1.0f - (destinationY - heroY) / destinationY;
    // A goal at 0 divides by zero and ends here. A hero behind the start or past the goal is
    // caught by the clamp below.
    if (!std::isfinite(t))
        return 0;
    return SaturatingInt(static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * maxScore);
}

}  // namespace Quillmoor::InGame

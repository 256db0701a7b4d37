// The state of one stage while it is played: the stacked waves, the navigation surface and its
// rebuild event, and the observable battle values (wave, score, gold, cost, level, experience)
// that the HUD, the card hand and the pick-ups read and change. Each frame it tracks the hero's
// height as the score, activates the current wave when the camera reaches it and builds the
// enemies of waves coming into view. It runs the experience and level-up flow and keeps the
// pick-up views of the battle. One instance per process, set up by Initialize at each battle
// and emptied by Clear.
//
// The observable values (all but Score) are made anew by Initialize, so listeners subscribe
// after it. The battle scope owns every fire-and-forget task, tween completion and delayed call
// of a battle; the battle's teardown cancels it, so nothing of a battle runs after it.
#pragma once
#include <any>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/common/ObservableProperty.h"
#include "core/data/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Vector2.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "integration/common/Singleton.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

class CollectViewBase;
class ExpCollectView;
class InGameWave;

class InGameStageManager final : public Tamsel::Network::Singleton<InGameStageManager> {
public:
    /// The score at the top of the stage.
    static constexpr int MAX_SCORE = 1500;

    /// Raised each time an asynchronous rebuild of the navigation mesh has finished; units
    /// re-path on it.
    Engine::Signal<> ChangedNavMeshSurfaceOnCallback;

    /// Properties, waves from `waveStartId`'s number to the stage's last, the navigation
    /// surface (built, not awaited), the hero at (0.01, -4), the first wave's enemies, the
    /// camera size, the update handler (UpdateCallback::Of; the manager is no engine object,
    /// so Clear removes it). False, with a log line, when the start wave is not a wave of the
    /// stage: nothing is left set up and the caller returns to the lobby.
    bool Initialize(int stageId, int waveStartId);
    /// Update handler (UpdatePriority::Normal); `dt` is seconds of game time. Nothing once a
    /// result is shown.
    void ManagedUpdate(float dt);
    /// The id of the first Elite or Boss of the current wave's field, or 0.
    int GetCurEliteOrBossId() const;
    /// The first of `characterIds` (0s skipped) whose row is an Elite or a Boss, or 0.
    static int FindEliteOrBossId(const std::vector<int>& characterIds);
    /// Enemy: the unit joins the current wave's field; Player: it leaves it.
    void ModifyInGameField(Quillmoor::Character::CharacterBase* characterBase,
                           Quillmoor::Character::CharacterTeam team);

    /// A stone reached the hero: waits while a choice is open, releases the view, adds its
    /// experience, levels up when due. Runs in the battle scope.
    Engine::Task<void> GetExp(Engine::Ref<ExpCollectView> expView);
    void DropExpStone(ExpStoneType type);
    /// CurExp + value, clamped to 0..MaxExp.
    void AddExp(int value);
    /// Up to three distinct passive cards (gameplay stream); none: nothing. Else the aimed
    /// card reset, game speed 0, level up, the popup awaited until IsDone, speed restored.
    /// Nothing once a result is shown.
    Engine::Task<void> LevelUp();
    /// The same over these candidate cards (LevelUp offers the passive card manager's). A
    /// choice that cannot be shown, or a battle torn down during it, still leaves the choice
    /// closed and the default game speed back.
    Engine::Task<void> LevelUp(std::vector<int> candidates);
    /// True while a level-up choice is open.
    bool IsOnUpgradePopup() const { return _isOnUpgradePopup; }
    /// Await a new build of the surface, then raise ChangedNavMeshSurfaceOnCallback.
    Engine::Task<void> BindNavMeshSurfaceAsync();

    /// A view of type T from the pick-up pool at (x, y, 0), initialised with `data`, listed.
    /// These three are defined for the pick-up pool's classes only (CostCollectView,
    /// ExpCollectView, GoldCollectView), instantiated beside their definitions.
    template <typename T>
    T* CreateCollectView(const std::any& data, Engine::Vector2 createPos);
    /// Off the list of T and back to the pool.
    template <typename T>
    void DestroyCollectView(CollectViewBase* collectView);
    template <typename T>
    const std::vector<Engine::Ref<CollectViewBase>>& GetCollectViews();

    /// Waves, pick-up views, background released; handler removed; the battle scope
    /// cancelled.
    void Clear();
    /// A battle was set up and not cleared since (its objects may be gone with their scene).
    bool HoldsBattle() const { return _holdsBattle; }

    // Observable battle values; take them anew after each Initialize. The first set is made
    // with the manager, so they read 0 before the first battle.
    ObservableProperty<int>& Wave() const { return *_wave; }
    ObservableProperty<int>& Score() const { return *_score; }
    ObservableProperty<int>& Gold() const { return *_gold; }
    ObservableProperty<int>& Cost() const { return *_cost; }
    ObservableProperty<float>& CostInc() const { return *_costInc; }
    ObservableProperty<int>& Level() const { return *_level; }
    ObservableProperty<int>& CurExp() const { return *_curExp; }

    int MaxScore() const { return _maxScore; }
    int StageNumber() const;
    /// InitExp + Level x IncreaseExp of the system data.
    int MaxExp() const;
    bool IsNeedToLevelUp() const;
    /// The wave at index Wave - first wave number; null outside the list.
    InGameWave* CurWave() const;
    InGameWave* LastWave() const;
    bool IsLastWave() const;
    int GetCurWaveNumber() const;
    const std::vector<Engine::Ref<InGameWave>>& InGameWaves() const { return _inGameWaves; }
    Engine::NavMeshSurface2D* NavMeshSurface() const { return _navMeshSurface.Get(); }

    /// t = 1 - (destinationY - heroY) / destinationY clamped to 0..1, times maxScore,
    /// truncated; 0 when t is not finite.
    static int CalculateScore(float heroY, float destinationY, int maxScore);
    /// The lazy wave rules of ManagedUpdate (world units): a wave not set up gets its enemies
    /// once it is less than 1.2 camera heights above the camera; the current wave wakes once
    /// the camera is less than its half height below it.
    static bool IsWaveInView(float waveY, float cameraY, float cameraHeight);
    static bool IsWaveReached(float waveY, float stageHalfOfHeight, float cameraY);

    /// Owner of a battle's fire-and-forget work; cancelled by the teardown.
    Engine::Scope& BattleScope() { return _battleScope; }

private:
    friend class Tamsel::Network::Singleton<InGameStageManager>;
    InGameStageManager();

    void SetupInGameWaves();
    /// Clear without cancelling the battle scope.
    void ClearStage();

    int _stageId = 0;
    /// World y where the score reaches its maximum.
    float _destinationY = 0;
    int _maxScore = MAX_SCORE;
    int _waveStartNumber = 0;
    Engine::Ref<Engine::GameObject> _stageBG;
    Engine::Ref<Engine::NavMeshSurface2D> _navMeshSurface;
    Engine::Ref<Engine::GameObject> _navMesh;
    std::map<std::type_index, std::vector<Engine::Ref<CollectViewBase>>> _collectViews;
    std::vector<Engine::Ref<InGameWave>> _inGameWaves;  // bottom to top
    std::unique_ptr<ObservableProperty<int>> _wave;
    std::unique_ptr<ObservableProperty<int>> _score;
    std::unique_ptr<ObservableProperty<int>> _gold;
    std::unique_ptr<ObservableProperty<int>> _cost;
    std::unique_ptr<ObservableProperty<float>> _costInc;
    std::unique_ptr<ObservableProperty<int>> _level;
    std::unique_ptr<ObservableProperty<int>> _curExp;
    Engine::Connection _costIncCarry;
    bool _isOnUpgradePopup = false;
    bool _holdsBattle = false;
    Engine::Scope _battleScope;
};

}  // namespace Quillmoor::InGame

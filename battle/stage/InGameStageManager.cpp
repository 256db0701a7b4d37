#include "battle/stage/InGameStageManager.h"

#include <typeinfo>

#include "battle/field/InGameWave.h"
#include "battle/pickup/CostCollectView.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::InGame {

bool InGameStageManager::Initialize(int, int) {
    return false;
}

void InGameStageManager::ManagedUpdate(float) {}

int InGameStageManager::GetCurEliteOrBossId() const {
    return 0;
}

void InGameStageManager::ModifyInGameField(Quillmoor::Character::CharacterBase*,
                                           Quillmoor::Character::CharacterTeam) {}

Engine::Task<void> InGameStageManager::GetExp(Engine::Ref<ExpCollectView>) {
    co_return;
}

void InGameStageManager::DropExpStone(ExpStoneType) {}

void InGameStageManager::AddExp(int) {}

Engine::Task<void> InGameStageManager::LevelUp() {
    co_return;
}

Engine::Task<void> InGameStageManager::BindNavMeshSurfaceAsync() {
    co_return;
}

template <typename T>
T* InGameStageManager::CreateCollectView(const std::any&, Engine::Vector2) {
    return nullptr;
}

template <typename T>
void InGameStageManager::DestroyCollectView(CollectViewBase*) {}

template <typename T>
const std::vector<Engine::Ref<CollectViewBase>>& InGameStageManager::GetCollectViews() {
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

void InGameStageManager::Clear() {}

int InGameStageManager::StageNumber() const {
    return 0;
}

int InGameStageManager::MaxExp() const {
    return 0;
}

bool InGameStageManager::IsNeedToLevelUp() const {
    return false;
}

InGameWave* InGameStageManager::CurWave() const {
    return nullptr;
}

InGameWave* InGameStageManager::LastWave() const {
    return nullptr;
}

bool InGameStageManager::IsLastWave() const {
    return false;
}

int InGameStageManager::GetCurWaveNumber() const {
    return 0;
}

int InGameStageManager::CalculateScore(float, float, int) {
    return 0;
}

InGameStageManager::InGameStageManager()
    : _wave(std::make_unique<ObservableProperty<int>>(0)),
      _score(std::make_unique<ObservableProperty<int>>(0)),
      _gold(std::make_unique<ObservableProperty<int>>(0)),
      _cost(std::make_unique<ObservableProperty<int>>(0)),
      _costInc(std::make_unique<ObservableProperty<float>>(0.0f)),
      _level(std::make_unique<ObservableProperty<int>>(0)),
      _curExp(std::make_unique<ObservableProperty<int>>(0)) {}

void InGameStageManager::SetupInGameWaves() {}

}  // namespace Quillmoor::InGame

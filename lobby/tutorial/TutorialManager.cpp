#include "lobby/tutorial/TutorialManager.h"

#include <limits>
#include <string>

#include "core/data/GetData.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "framework/attribution/AdjustManager.h"

namespace Quillmoor::System {

using Tamsel::DataControl::GetData;

Engine::Task<void> TutorialManager::StartUp() {
    if (SaveManager* save = ManagerHub::Save()) {
        _isClearTutorial = save->IsClearTutorial().Value();
        _currentTutorialGroup = save->CurrentTutorialGroup().Value();
    }
    // A table update may have dropped the saved group; the id is read by nothing, so 0 is safe.
    if (auto first = GetFirstTutorial(_currentTutorialGroup)) {
        _currentTutorialId = first->ID;
    } else {
        _currentTutorialId = 0;
        Debug::LogWarning("[ Tutorial ] group " + std::to_string(_currentTutorialGroup) +
                          " has no tutorial rows");
    }
    SetEventData();
    InGame::InGameTutorial::Register(this);
    co_return;
}

// The battle lessons' triggers are filled in with the tutorial's lessons.
void TutorialManager::SetInGameTutorial() {}

void TutorialManager::SetEventData() {
    std::queue<std::int32_t> queue;
    for (std::int32_t id : TUTORIAL_SKILL_DECK)
        queue.push(id);
    _tutorialSkillDeckQueue = std::move(queue);
}

std::vector<std::int32_t> TutorialManager::GetSkillDeck(int cnt) {
    std::vector<std::int32_t> deck;
    for (int i = 0; i < cnt && !_tutorialSkillDeckQueue.empty(); ++i) {
        deck.push_back(_tutorialSkillDeckQueue.front());
        _tutorialSkillDeckQueue.pop();
    }
    return deck;
}

void TutorialManager::ModifyNextTutorialData(std::int32_t tutorialGroupId) {
    TamselFramework::Attribution::AdjustManager::Instance().ReRequestAdsImpressionEvent(
        "tutorial_" + std::to_string(tutorialGroupId) + "_clear");

    SaveManager* save = ManagerHub::Save();
    // The next group is always the following number; a gap ends the tutorial, and so does the
    // largest number a (damaged) save can name.
    auto next = tutorialGroupId < std::numeric_limits<std::int32_t>::max()
                    ? GetFirstTutorial(tutorialGroupId + 1)
                    : std::nullopt;
    if (next) {
        _currentTutorialGroup = next->TutorialGroup;
        _currentTutorialId = next->ID;
        if (save != nullptr)
            save->CurrentTutorialGroup().SetValue(_currentTutorialGroup);
    } else {
        _isClearTutorial = true;
        if (save != nullptr)
            save->IsClearTutorial().SetValue(true);
        Debug::Log("[ Tutorial Clear ]");
        OnTutorialComplete.Raise();
    }
    // Before the clear the save manager keeps this in memory only.
    if (save != nullptr)
        (void)save->SaveUserData();
}

std::vector<TutorialManager::TutorialData> TutorialManager::GetTutorialGroup(
    std::int32_t tutorialGroupId) {
    std::vector<TutorialData> group;
    for (TutorialData& row : GetData<TutorialData>::FindAll()) {
        if (row.TutorialGroup == tutorialGroupId)
            group.push_back(std::move(row));
    }
    return group;
}

std::optional<TutorialManager::TutorialData> TutorialManager::GetFirstTutorial(
    std::int32_t groupId) {
    std::vector<TutorialData> group = GetTutorialGroup(groupId);
    if (group.empty())
        return std::nullopt;
    return std::move(group.front());
}

const TutorialManager::TutorialData& TutorialManager::GetTutorialData(std::int32_t tutorialId) {
    return GetData<TutorialData>::Find(tutorialId);
}

bool TutorialManager::IsLastTutorialStep(std::int32_t tutorialId) {
    const TutorialData& row = GetTutorialData(tutorialId);
    return row.Step == row.ContinueStep;
}

}  // namespace Quillmoor::System

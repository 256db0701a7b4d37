#include "lobby/tutorial/TutorialManager.h"

#include <array>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include "battle/stage/InGameStageManager.h"
#include "core/data/GetData.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "framework/attribution/AdjustManager.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/tutorial/InGameTutorialFocus.h"

namespace Quillmoor::System {

using Tamsel::DataControl::GetData;

namespace {

/// The smallest group number above `group` that has rows, if any.
std::optional<std::int32_t> FirstGroupAfter(std::int32_t group) {
    std::optional<std::int32_t> found;
    for (const TutorialManager::TutorialData& row :
         GetData<TutorialManager::TutorialData>::FindAll()) {
        if (row.TutorialGroup > group && (!found || row.TutorialGroup < *found))
            found = row.TutorialGroup;
    }
    return found;
}

}  // namespace

Engine::Task<void> TutorialManager::StartUp() {
    SaveManager* save = ManagerHub::Save();
    if (save != nullptr) {
        _isClearTutorial = save->IsClearTutorial().Value();
        _currentTutorialGroup = save->CurrentTutorialGroup().Value();
    }
    auto first = GetFirstTutorial(_currentTutorialGroup);
    if (!first) {
        const std::string missing =
            "[ Tutorial ] group " + std::to_string(_currentTutorialGroup) + " has no tutorial rows";
        // A table update may have dropped the saved group: the player goes on with the next
        // lesson there is rather than with one that can never run.
        const std::optional<std::int32_t> next =
            _isClearTutorial ? std::nullopt : FirstGroupAfter(_currentTutorialGroup);
        if (next) {
            Debug::LogWarning(missing + "; group " + std::to_string(*next) +
                              ", the first after it, starts instead");
            _currentTutorialGroup = *next;
            if (save != nullptr)
                save->CurrentTutorialGroup().SetValue(_currentTutorialGroup);
            first = GetFirstTutorial(_currentTutorialGroup);
        } else {
            Debug::LogWarning(missing);
        }
    }
    // The id is read by nothing, so 0 is safe when there is no row.
    _currentTutorialId = first ? first->ID : 0;
    SetEventData();
    InGame::InGameTutorial::Register(this);
    co_return;
}

// ------------------------------------------------------------------ lesson triggers

void TutorialManager::SetInGameTutorial() {
    if (!_isClearTutorial && _currentTutorialGroup == 1)
        _lessons.Run(CreateTutorialPopup(), "CreateTutorialPopup");

    // This battle's values: the stage state makes them anew at each set-up, and assigning the
    // connections drops the previous battle's listeners.
    InGame::InGameStageManager& stage = InGame::InGameStageManager::Instance();
    _costChanged = stage.Cost().OnValueChanged.Connect([this](int cost) {
        if (!_isClearTutorial && cost > 0 && _currentTutorialGroup == 2)
            _lessons.Run(CreateTutorialPopup(), "CreateTutorialPopup");
    });
    // Connected after the stage state's own carry listener, so the cost read here already
    // holds the carried units.
    _costIncChanged = stage.CostInc().OnValueChanged.Connect([this](float) {
        if (!_isClearTutorial && _currentTutorialGroup == 3 &&
            InGame::InGameStageManager::Instance().Cost().Value() > 1)
            _lessons.Run(CreateTutorialPopup(), "CreateTutorialPopup");
    });
    InGameTutorialFocus::AttachSkillSlotFocusItems();
}

Engine::Task<void> TutorialManager::SetLobbyTutorial() {
    _lessons.Run(CreateTutorialPopup(), "CreateTutorialPopup");
    UIManager* ui = ManagerHub::UI();
    if (ui == nullptr)
        co_return;
    // One entered instance of each waits in the pool, so the lesson's steps find them the
    // moment the player opens them.
    static constexpr std::array<std::string_view, 2> PRELOADED{
        Lobby::LobbyGachaResultPopup::SCREEN_NAME, Lobby::LobbyCharGrowthPopup::SCREEN_NAME};
    for (std::string_view name : PRELOADED) {
        Engine::Task<UI::UIBase*> showing = ui->ShowUIAsync(name, std::any(), true);
        UI::UIBase* popup = co_await showing;
        if (popup == nullptr) {
            Debug::LogWarning("[ Tutorial ] the lobby lesson could not load " + std::string(name) +
                              " ahead of its step");
            continue;
        }
        ui->HideUI(popup);
    }
}

// ------------------------------------------------------------------ the popup slot

Engine::Task<void> TutorialManager::CreateTutorialPopup() {
    // A trigger while a popup is shown or being made is dropped, not queued.
    if (!CanCreatePopup())
        co_return;
    _isCreatingPopup = true;
    TutorialPopup* popup = nullptr;
    if (UIManager* ui = ManagerHub::UI()) {
        try {
            Engine::Task<TutorialPopup*> showing =
                ui->ShowUIAsync<TutorialPopup>(std::any(_currentTutorialGroup), false);
            popup = co_await showing;
        } catch (const std::exception& fault) {
            // A failed show must not keep the slot taken, or no lesson would open again.
            Debug::LogError(std::string("[ Tutorial ] the tutorial popup could not be shown: ") +
                            fault.what());
        }
    }
    _tutorialPopup = popup;
    _isCreatingPopup = false;
}

void TutorialManager::ShowTutorialPopup() {
    if (TutorialPopup* popup = _tutorialPopup.Get())
        popup->gameObject()->SetActive(true);
}

void TutorialManager::CloseTutorialPopup() {
    if (TutorialPopup* popup = _tutorialPopup.Get())
        popup->gameObject()->SetActive(false);
}

void TutorialManager::DestroyTutorialPopup() {
    TutorialPopup* popup = _tutorialPopup.Get();
    if (popup == nullptr)
        return;
    if (UIManager* ui = ManagerHub::UI())
        ui->HideUI(popup);
    _tutorialPopup = nullptr;
    _isCreatingPopup = false;
}

// ------------------------------------------------------------------ scripted cards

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

// ------------------------------------------------------------------ group end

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

// ------------------------------------------------------------------ rows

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

#include "lobby/shop/PackageController.h"

#include <any>
#include <optional>
#include <string>

#include "core/data/GetData.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/notice/FloatingNotification.h"
#include "lobby/shop/LobbyPurchaseHelper.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::Lobby {

namespace {

using System::ManagerHub;
using Tamsel::Zqv::GachaData;

constexpr std::int32_t TEN_DRAW_COUNT = 10;

void PlayButtonSound() {
    if (System::SoundManager* sound = ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Button_Big);
}

// Without a tutorial manager (logged by the hub) there is no lesson to script the draw for.
bool IsClearTutorial() {
    const System::TutorialManager* tutorial = ManagerHub::Tutorial();
    return tutorial == nullptr || tutorial->IsClearTutorial();
}

void LogNothingSpent(std::int32_t groupId) {
    Engine::Log::Error("[PackageController] the draw of package " + std::to_string(groupId) +
                       " has no reward; nothing is spent");
}

void ShowNotEnough() {
    PlayButtonSound();
    Common::FloatingNotification::CreateInstance(
        std::any(Common::FloatingNotification::NoticeData{
            PackageController::NOT_ENOUGH_TEXT_ID, Common::FloatingNotification::DEFAULT_DURATION}))
        .Forget();
}

}  // namespace

void PackageController::OnX1PurchaseSuccess(const std::function<void()>& pay) {
    PlayButtonSound();
    std::optional<GachaData> row = LobbyPurchaseHelper::GetRandomGachaItem(_packageGroupId);
    if (!row) {
        LogNothingSpent(_packageGroupId);
        return;
    }
    Grant({*row}, pay);
}

void PackageController::OnX10PurchaseSuccess(const std::function<void()>& pay) {
    PlayButtonSound();
    std::vector<GachaData> rows;
    if (IsClearTutorial()) {
        for (std::int32_t i = 0; i < TEN_DRAW_COUNT; ++i) {
            std::optional<GachaData> row = LobbyPurchaseHelper::GetRandomGachaItem(_packageGroupId);
            if (!row) {
                LogNothingSpent(_packageGroupId);
                return;
            }
            rows.push_back(*row);
        }
    } else {
        // The lesson's draw: the same ten rows whatever the package, so it always shows the card
        // the next steps point at.
        for (std::int32_t id : TUTORIAL_DRAW_ROW_IDS) {
            const GachaData& row = Tamsel::DataControl::GetData<GachaData>::Find(id);
            if (row.ID == 0) {
                LogNothingSpent(_packageGroupId);
                return;
            }
            rows.push_back(row);
        }
    }
    Grant(rows, pay);
}

void PackageController::OnX1PurchaseFail() {
    ShowNotEnough();
}

void PackageController::OnX10PurchaseFail() {
    ShowNotEnough();
}

void PackageController::Grant(const std::vector<GachaData>& rows,
                              const std::function<void()>& pay) {
    if (pay)
        pay();
    System::SaveManager* save = ManagerHub::Save();
    if (save != nullptr) {
        // An unknown reward is logged by the save manager.
        for (const GachaData& row : rows)
            save->AddGachaItem(row);
    }
    if (System::UIManager* ui = ManagerHub::UI())
        ui->ShowUIAsync<LobbyGachaResultPopup>(std::any(rows)).Forget();
    // A failed write is logged by the save manager; the draw stays in memory.
    if (save != nullptr)
        (void)save->SaveUserData();
}

}  // namespace Quillmoor::Lobby

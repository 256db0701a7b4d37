/*
 * Shows a battle's result, writes it to the save once and leads back to the lobby. OnEnter fills
 * the panels, hides the exit button and credits the result; an animation event then calls
 * CreateSlots, and the reward slot's callback reveals the button. A click starts ExitAsync, which
 * changes the scene and afterwards clears the battle. The record of the credited battle is static,
 * so it outlasts the popup.
 */
#include "battle/popup/InGameEndPopup.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/pickup/GoldCollectView.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "core/save/SaveManager.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/FadeSlot.h"
#include "core/ui/UIManager.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* LOBBY_SCENE = "LobbyScene";

// The battle whose result was credited: a second showing in the same battle (a give-up with
// the result already up) shows the result again but credits and saves nothing more.
Engine::Ref<InGameStarter>& CreditedBattle() {
    // A reference, not a raw pointer: a new battle created at the address of a destroyed one must
    // not pass for the credited one.
    static Engine::Ref<InGameStarter> battle;
    return battle;
}

void Play(System::SFX sfx) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(sfx);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get())
        go->SetActive(shown);
}

}  // namespace

void InGameEndPopup::Awake() {
    UIBase::Awake();
    if (Engine::Button* button = _exitButton.Get())
        _exitConnection = button->OnClick.Connect([this] { OnClickedExitButton(); });
    if (Engine::Animator* animator = BaseAnimator())
        _createSlotsEvent = animator->AddEventHandler(
            CREATE_SLOTS_EVENT, [this](const Engine::AnimationEvent&) { CreateSlots(); });
}

void InGameEndPopup::OnDestroy() {
    // Both handlers capture this, so they are cut here; a later click or animation event would
    // otherwise call into a destroyed popup.
    _exitConnection.Disconnect();
    _createSlotsEvent.Disconnect();
}

void InGameEndPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    const bool* cleared = std::any_cast<bool>(&data);
    if (cleared == nullptr)
        Debug::LogError("[InGameEndPopup] shown without the outcome; it shows a defeat");
    // The pointer form of any_cast gives null on a wrong type instead of throwing, and null counts
    // as a defeat.
    _isCleared = cleared != nullptr && *cleared;
    // Reset for a popup that is shown again; left true, it would make the exit button ignore
    // clicks.
    _isExiting = false;

    InGameStageManager& stage = InGameStageManager::Instance();
    System::SaveManager* save = System::ManagerHub::Save();
    const int score = stage.Score().Value();
    // Read before the credit below, which sets the best score to 0 on a win. With a best of 120, a
    // score of 90 shows 120 and a score of 150 shows 150.
    const int best = save != nullptr ? save->BestScore().Value() : 0;
    if (Engine::Text* text = _clearCnt.Get())
        text->SetText(std::to_string(score) + " <size=60>M</size>");
    if (Engine::Text* text = _clearDesc.Get())
        text->SetText(" Best : " + std::to_string(std::max(best, score)) + " M");

    SetShown(_light, _isCleared);
    SetShown(_winPanel, _isCleared);
    SetShown(_defeatPanel, !_isCleared);
    if (Engine::Button* button = _exitButton.Get()) {
        _exitButtonImg = button->gameObject()->GetComponent<Engine::Image>();
        button->gameObject()->SetActive(false);
    }
    if (Engine::Image* image = _exitButtonImg.Get()) {
        // A fade left from an earlier showing would keep pulling the colour to white, so it is
        // stopped before the image is made transparent.
        Engine::Tweens::Kill(image);
        image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    // Slots of an earlier showing go back first; one that has already been destroyed reads as null
    // and is skipped.
    for (const Engine::Ref<Engine::GameObject>& slot : _rewardSlots) {
        if (Engine::GameObject* made = slot.Get())
            Common::AddressableUtil::Release(made);
    }
    _rewardSlots.clear();
    Play(_isCleared ? System::SFX::SFX_InGame_Win : System::SFX::SFX_InGame_Defeat);

    InGameStarter* battle = InGameStarter::Instance();
    // The null test matters: with no battle, an empty record would compare equal and the result
    // would be taken as credited.
    if (battle != nullptr && CreditedBattle().Get() == battle) {
        Debug::LogWarning("[InGameEndPopup] this battle's result is credited already");
        return;
    }
    CreditedBattle() = battle;
    if (save == nullptr)
        return;
    if (_isCleared) {
        // A win moves on to the next stage and clears the best score, so the record belongs to the
        // stage being attempted. A defeat can only raise it.
        save->BestScore().SetValue(0);
        save->ClearStageId().SetValue(save->ClearStageId().Value() + 1);
    } else {
        save->BestScore().SetValue(std::max(best, score));
    }
    // Gold still flying to its counter lands after this credit (the last kill's always does):
    // it is the player's too.
    long long gold = static_cast<long long>(save->Gold().Value()) + stage.Gold().Value();
    // A view that is gone casts to null and is skipped, and a negative amount counts as 0.
    for (const Engine::Ref<CollectViewBase>& view : stage.GetCollectViews<GoldCollectView>()) {
        if (const auto* flying = dynamic_cast<const GoldCollectView*>(view.Get()))
            gold += std::max(flying->Amount(), 0);
    }
    // Summed in 64 bits and clamped, because int could overflow: 2,000,000,000 plus 500,000,000 is
    // stored as 2,147,483,647.
    save->Gold().SetValue(
        static_cast<int>(std::clamp<long long>(gold, 0, std::numeric_limits<int>::max())));
    // A failed write is logged by the save manager; the values in memory stay.
    (void)save->SaveUserData();
}

void InGameEndPopup::CreateSlots() {
    // Released here as well as in OnEnter, so a repeated animation event leaves one slot, not two.
    for (const Engine::Ref<Engine::GameObject>& slot : _rewardSlots) {
        if (Engine::GameObject* made = slot.Get())
            Common::AddressableUtil::Release(made);
    }
    _rewardSlots.clear();
    auto* slot = Common::AddressableUtil::Instantiate<UI::FadeSlot>(UI::FADE_SLOT_TEMPLATE_KEY,
                                                                    _gridLayout.Get());
    if (slot == nullptr) {
        // Without its slot the popup would never offer its way out.
        ShowExitButton();
        return;
    }
    // Remembered so that the next CreateSlots or OnEnter can release it.
    _rewardSlots.push_back(Engine::Ref<Engine::GameObject>::Wired(slot->gameObject()));
    slot->Initialize(GOLD_ITEM_ID, InGameStageManager::Instance().Gold().Value(),
                     [this] { ShowExitButton(); });
}

void InGameEndPopup::ShowExitButton() {
    // Made active while still transparent, then faded from the clear colour set in OnEnter to
    // white.
    if (Engine::Button* button = _exitButton.Get())
        button->gameObject()->SetActive(true);
    if (Engine::Image* image = _exitButtonImg.Get())
        Engine::Tweens::ColorTo(image, {1.0f, 1.0f, 1.0f, 1.0f}, FADE_TIME);
}

void InGameEndPopup::OnClickedExitButton() {
    Play(System::SFX::SFX_Button_Medium);
    // Each click plays the sound, but only the first starts the exit; a second one would ask for
    // another scene change.
    if (_isExiting)
        return;
    _isExiting = true;
    // Detached: it outlives this popup (destroyed by the scene change) and the battle.
    ExitAsync().Forget();
}

Engine::Task<void> InGameEndPopup::ExitAsync() {
    // This is the last use of this in the coroutine. The popup may be destroyed during the waits
    // below, so the rest works with locals and static access.
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
    System::SceneManager* scenes = System::ManagerHub::Scene();
    if (scenes == nullptr) {
        Debug::LogError("[InGameEndPopup] no scene manager: the battle stays");
        co_return;
    }
    auto* fade = System::SceneTransitionFX_FadeInOut::CreateInstance();
    Engine::Task<bool> change = scenes->GoToNextScene(LOBBY_SCENE, std::any(), fade);
    // True means only that the change has started; the end of loading is awaited separately below.
    const bool started = co_await change;
    if (!started) {
        Debug::LogError("[InGameEndPopup] the change to the lobby did not start");
        co_return;
    }
    // The battle's objects stay until the lobby has loaded; then the battle is torn down.
    auto loaded = [] {
        // Fetched again at each poll instead of captured, so a manager that disappears ends the
        // wait.
        System::SceneManager* current = System::ManagerHub::Scene();
        return current == nullptr || !current->IsChangingScene();
    };
    co_await Engine::WaitUntil(loaded);
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // The end of a scene change does not prove that the lobby is the active scene, and clearing
    // the battle while its scene is still shown would leave the player with nothing.
    if (active == nullptr || active->Name() != LOBBY_SCENE) {
        Debug::LogError("[InGameEndPopup] the lobby did not load: the battle stays");
        co_return;
    }
    InGameStarter::ClearInGame();
}

}  // namespace Quillmoor::InGame

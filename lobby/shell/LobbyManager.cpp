/*
 * Drives the lobby screen: its entry and exit, the stage background, the sliding character page
 * and the touch effect. Setup must come before OnEnter, which works on the handles stored there
 * and skips parts that are null. OnEnter records the screen as the shell, through which pages and
 * the menu then reach it; the menu shifts its pages with MoveElement. The background is created
 * without a parent, so its handle is kept here and released in CreateBG and OnExit. The per-frame
 * step follows Awake and OnDestroy, not entry and exit.
 */
#include "lobby/shell/LobbyManager.h"

#include "battle/vfx/VFXManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/LobbyState.h"
#include "core/system/ManagerHub.h"
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "lobby/combat/LobbyCharacterBase.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::Lobby {

namespace {

// Builds the callback from the same method and object each time, so OnDestroy can name the handler
// that Awake added without storing it.
System::UpdateCallback Handler(LobbyManager* lobby) {
    return System::UpdateCallback::Of<&LobbyManager::ManagedUpdate>(lobby);
}

/// The root canvas's height in canvas units (the reference height without a canvas). A scene
/// just loaded has not had its canvases laid out for the screen yet.
float RootHeight() {
    if (System::UIManager* ui = System::ManagerHub::UI()) {
        if (Engine::Canvas* canvas = ui->RootCanvas())
            canvas->UpdateRootLayout();
        if (Engine::RectTransform* root = ui->RootRtr())
            return root->GetRect().height;
    }
    return System::UIManager::SetupResolution.y;
}

}  // namespace

void LobbyManager::Setup(const Parts& parts) {
    _combatPopup = parts.combatPopup;
    // A cross-cast from the screen base to the deck interface: a page that does not implement
    // IDeckPage ends up as null here, just like a missing one, and the accessors then return null.
    _lobbySkillPopup = dynamic_cast<IDeckPage*>(parts.lobbySkillPopup);
    _menuSelector = parts.menuSelector;
    _charDeckPopup = dynamic_cast<IDeckPage*>(parts.charDeckPopup);
    _userInfo = parts.userInfo;
    _charDeck = parts.charDeck;
    _shopScrollRect = parts.shopScrollRect;
    _deckScrollRect = parts.deckScrollRect;
}

LobbyManager* LobbyManager::Instance() {
    // The record may hold another kind of shell, such as a test's fake; the cast then gives null,
    // so callers must check even when ILobbyShell::Instance() is set.
    return dynamic_cast<LobbyManager*>(ILobbyShell::Instance());
}

void LobbyManager::Awake() {
    UIBase::Awake();
    if (auto* flow = System::GameFlowManager::Instance())
        flow->AddUpdateHandler(Handler(this), System::UpdatePriority::Normal);
}

void LobbyManager::OnDestroy() {
    if (auto* flow = System::GameFlowManager::Instance())
        flow->RemoveUpdateHandler(Handler(this));
}

void LobbyManager::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    ILobbyShell::Record(this);
    // A tween killed by the last scene change (or frozen at speed 0) must not hold the menu.
    LobbyMenuButton::ResetChanging();
    if (LobbyUserInfo* info = _userInfo.Get())
        info->Initialize();
    if (LobbyMenuSelector* menu = _menuSelector.Get())
        menu->Initialize();
    if (Engine::RectTransform* charDeck = _charDeck.Get()) {
        // A slide still running would go on writing the position and pull the page away from the
        // place set below.
        Engine::Tweens::Kill(charDeck);
        const float height = RootHeight();
        charDeck->SetAnchorMin({0.0f, 0.0f});
        charDeck->SetAnchorMax({1.0f, 1.0f});
        // With anchors stretched over the parent, equal offsets keep the page at the parent's size
        // and only shift it. At a height of 1920 its bottom edge lies at -1920 and its top edge on
        // the parent's bottom edge.
        charDeck->SetOffsetMin({0.0f, -height});
        charDeck->SetOffsetMax({0.0f, -height});
    }
    System::TutorialManager* tutorial = System::ManagerHub::Tutorial();
    if (tutorial != nullptr && !tutorial->IsClearTutorial()) {
        SetTutorialData(true);
        tutorial->SetLobbyTutorial().Forget();
        _tutorialComplete =
            tutorial->OnTutorialComplete.Connect([this] { SetTutorialData(false); });
    }
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlayBGM(System::BGM::BGM_OutGame);
    if (auto* flow = System::GameFlowManager::Instance())
        flow->PushState<System::LobbyState>();
}

void LobbyManager::OnExit() {
    UIBase::OnExit();
    LobbyMenuButton::ResetChanging();
    if (Engine::GameObject* background = _lobbyBG.Get())
        Common::AddressableUtil::Release(background);
    _lobbyBG.Reset();
}

void LobbyManager::CreateBG() {
    // The old background goes before the save data is looked up, so without save data the lobby is
    // left with no background rather than with the last stage's.
    if (Engine::GameObject* background = _lobbyBG.Get())
        Common::AddressableUtil::Release(background);
    _lobbyBG.Reset();
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr)
        return;
    _lobbyBG = Common::AddressableUtil::Instantiate<Engine::GameObject>(
        save->GetUserStage().StageBGKey, nullptr);
}

void LobbyManager::MoveCharDeckUp() {
    if (Engine::RectTransform* charDeck = _charDeck.Get()) {
        Engine::Tweens::Kill(charDeck);
        // OnEnter left the anchors stretched and the size equal to the parent's, so anchored
        // position zero means the page covers its parent exactly.
        Engine::Tweens::AnchorPos(charDeck, {0.0f, 0.0f}, CHAR_DECK_SLIDE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
}

void LobbyManager::MoveCharDeckDown() {
    if (Engine::RectTransform* charDeck = _charDeck.Get()) {
        Engine::Tweens::Kill(charDeck);
        Engine::Tweens::AnchorPos(charDeck, {0.0f, -RootHeight()}, CHAR_DECK_SLIDE_SECONDS)
            .SetEase(Engine::Ease::InQuad);
    }
}

void LobbyManager::MoveElement(Engine::RectTransform* element, Engine::Vector2 moveVec,
                               float duration, Engine::Ease ease) {
    if (element == nullptr)
        return;
    // The target counts from where the element stands now, so an earlier move must have ended
    // first. An element halfway from 0 to -1080 that is sent back by +1080 would aim for 540
    // instead of 0.
    const Engine::Vector2 target = element->AnchoredPosition() + moveVec;
    if (duration <= 0.0f) {
        // Without the kill, a running tween would overwrite the position set here at its next
        // step.
        Engine::Tweens::Kill(element);
        element->SetAnchoredPosition(target);
        return;
    }
    Engine::Tweens::AnchorPos(element, target, duration).SetEase(ease);
}

void LobbyManager::SetActiveMenuSelector(bool isOn) {
    if (LobbyMenuSelector* menu = _menuSelector.Get())
        menu->gameObject()->SetActive(isOn);
}

void LobbyManager::SetTutorialData(bool isSetup) {
    for (const auto& scroll : {_shopScrollRect, _deckScrollRect}) {
        if (Engine::ScrollRect* view = scroll.Get())
            view->SetEnabled(!isSetup);
    }
}

Engine::Vector2 LobbyManager::GetRandomCharPos() {
    // Two separate statements fix the order of the draws, x before y; swapping them would give
    // other points from the same stream.
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    const float x = random.Range(LobbyCharacterBase::MIN_X, LobbyCharacterBase::MAX_X);
    const float y = random.Range(LobbyCharacterBase::MIN_Y, LobbyCharacterBase::MAX_Y);
    return {x, y};
}

void LobbyManager::ManagedUpdate(float) {
    if (!Engine::Input::GetPointerDown())
        return;
    const Engine::Vector3 world =
        Common::CameraUtil::ScreenToWorldPoint(Engine::Input::PointerPosition());
    if (System::VFXManager* vfx = System::ManagerHub::VFX())
        vfx->CreateVFX(TOUCH_EFFECT_KEY, nullptr, {world.x, world.y}, 0.0f);
}

}  // namespace Quillmoor::Lobby

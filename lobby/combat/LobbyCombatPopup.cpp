/*
 * Runs the combat page from entry to battle. Awake connects the buttons and adds ManagedUpdate to
 * the game loop; OnEnter then fills _characters with fresh wanderers and writes the title, and
 * OnExit empties the list again. While the page is up, ManagedUpdate passes presses to the
 * wanderers, and the start button hands a stage and wave to StartStage, which waits on the scene
 * manager. The title, the stage buttons and the start share the saved ClearStageId, and
 * _isStarting keeps a second start out.
 */
#include "lobby/combat/LobbyCombatPopup.h"

#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/StageData.h"
#include "core/save/SaveManager.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/shell/ILobbyShell.h"

namespace Quillmoor::Lobby {

namespace {

/// Where the page's own field sits in the world: the box shows between the stage title and
/// the buttons.
constexpr Engine::Vector3 FIELD_POSITION{0.0f, -0.5f, 0.0f};
/// Radius in world units of the touched point's overlap test.
constexpr float TOUCH_RADIUS = 0.01f;

// Awake and OnDestroy both build the callback here, so the removal names the same method and page
// as the addition.
System::UpdateCallback Handler(LobbyCombatPopup* page) {
    return System::UpdateCallback::Of<&LobbyCombatPopup::ManagedUpdate>(page);
}

/// Hands the scene change to the scene manager; a refused change frees the start button.
Engine::Task<void> StartStage(Engine::Ref<LobbyCombatPopup> page, System::SceneManager* scenes,
                              std::pair<int, int> stage, System::SceneTransitionFX_Base* transition,
                              bool* isStarting) {
    // The stage travels inside std::any as a std::pair of two ints, so a reader must cast to
    // exactly that type.
    auto change =
        scenes->GoToNextScene(LobbyCombatPopup::IN_GAME_SCENE, std::any(stage), transition);
    const bool started = co_await change;
    // isStarting points into the page, so the page reference is checked before the write. After a
    // change that did start, the flag stays set until OnEnter clears it.
    if (!started && page)
        *isStarting = false;
}

}  // namespace

void LobbyCombatPopup::Setup(const Parts& parts) {
    _characterDeckBtn = parts.characterDeckBtn;
    _startBtn = parts.startBtn;
    _stageText = parts.stageText;
    _stageShadowText = parts.stageShadowText;
    _characterTr = parts.characterTr;
}

void LobbyCombatPopup::Awake() {
    UIBase::Awake();
    if (Engine::Button* button = _characterDeckBtn.Get())
        _characterClick = button->OnClick.Connect([this] { OnClickCharacter(); });
    if (Engine::Button* button = _startBtn.Get())
        _startClick = button->OnClick.Connect([this] { OnClickStart(); });
    if (auto* flow = System::GameFlowManager::Instance())
        flow->AddUpdateHandler(Handler(this), System::UpdatePriority::Normal);
}

void LobbyCombatPopup::OnDestroy() {
    _characterClick.Disconnect();
    _startClick.Disconnect();
    if (auto* flow = System::GameFlowManager::Instance())
        flow->RemoveUpdateHandler(Handler(this));
    // The wanderers are released before the field that may be their parent goes. A parent given by
    // the template is left alone.
    ClearLobbyCharacters();
    if (Engine::GameObject* field = _ownField.Get())
        Engine::Destroy(field);
}

void LobbyCombatPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    _isStarting = false;
    SetupLobbyCharacters();
    if (System::SaveManager* save = DeckServices::SaveData())
        SetStageName(save->ClearStageId().Value());
}

void LobbyCombatPopup::OnExit() {
    UIBase::OnExit();
    ClearLobbyCharacters();
}

void LobbyCombatPopup::SetStageName(std::int32_t stageId) {
    // The number shown is the row's StageNumber, not the id passed in.
    const auto& stage = Tamsel::DataControl::GetData<Tamsel::Zqv::StageData>::Find(stageId);
    const std::string title =
        std::to_string(stage.StageNumber) + "." + DeckServices::Localized(stage.StageName);
    for (const auto& label : {_stageText, _stageShadowText}) {
        if (Engine::Text* text = label.Get())
            text->SetText(title);
    }
}

void LobbyCombatPopup::SetupLobbyCharacters() {
    // A second entry without an exit between rebuilds the set rather than doubling it.
    ClearLobbyCharacters();
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr)
        return;
    // The field is made once: _characterTr then points to it and later entries reuse it. At y -0.5
    // it puts the wander box at world heights -1.5 to 2.0.
    if (!_characterTr) {
        Engine::GameObject* field = Engine::GameObject::Create("LobbyCharacterField");
        field->transform()->SetLocalPosition(FIELD_POSITION);
        _ownField = field;
        _characterTr = field->transform();
    }
    std::vector<std::int32_t> ids;
    if (const auto& chars = save->HasChars().Value()) {
        for (const auto& [id, growth] : *chars) {
            // An entry can be present without a growth record or at Level 0; neither counts as
            // owned.
            if (growth && growth->Level > 0)
                ids.push_back(id);
        }
    }
    ids.push_back(save->HeroID().Value());
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    for (std::int32_t id : ids) {
        const float x = random.Range(LobbyCharacterBase::MIN_X, LobbyCharacterBase::MAX_X);
        const float y = random.Range(LobbyCharacterBase::MIN_Y, LobbyCharacterBase::MAX_Y);
        auto* character = Common::AddressableUtil::Instantiate<LobbyCharacterBase>(
            LobbyCharacterBase::TEMPLATE_KEY, _characterTr.Get());
        if (character == nullptr)
            continue;  // the asset utility has logged why
        // The place has to be set before Initialize, which takes its first step from the current
        // position at once; the other way round, that step would start at the template's place.
        character->transform()->SetLocalPosition({x, y, 0.0f});
        character->Initialize(id);
        _characters.emplace_back(character);
    }
}

void LobbyCombatPopup::ClearLobbyCharacters() {
    // Emptying the list afterwards lets OnExit and OnDestroy both call this: the second call finds
    // nothing to release.
    for (const auto& handle : _characters) {
        if (LobbyCharacterBase* character = handle.Get())
            Common::AddressableUtil::Release(character->gameObject());
    }
    _characters.clear();
}

void LobbyCombatPopup::OnClickCharacter() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Medium);
    ILobbyShell* lobby = ILobbyShell::Instance();
    if (lobby == nullptr)
        return;
    lobby->MoveCharDeckUp();
    if (IDeckPage* charDeck = lobby->CharDeck())
        charDeck->Refresh();
}

void LobbyCombatPopup::OnClickStart() {
    System::SceneManager* scenes = System::ManagerHub::Scene();
    if (scenes == nullptr)
        return;
    // One scene change per press sequence: a second tap before the change is refused, or
    // while it runs, does nothing at all (no sound, no second fade).
    if (_isStarting || scenes->IsChangingScene()) {
        Engine::Log::Info(
            "[ LobbyCombatPopup ] the battle is starting already; the press is ignored");
        return;
    }
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    System::SaveManager* save = DeckServices::SaveData();
    System::DataManager* data = DeckServices::Data();
    if (save == nullptr || data == nullptr)
        return;
    const std::int32_t stage = save->ClearStageId().Value();
    const std::int32_t wave = data->GetStartWaveId(stage);
    // Set before Run, so that a change refused straight away can clear the flag and have it stay
    // cleared. The early returns above leave it false and the button usable.
    _isStarting = true;
    _start.Run(StartStage(Engine::Ref<LobbyCombatPopup>(this), scenes, {stage, wave},
                          System::SceneTransitionFX_FadeInOut::CreateInstance(), &_isStarting));
}

void LobbyCombatPopup::OnStageBnt(std::int32_t stageId) {
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr)
        return;
    // OnClickStart reads this same value later, so the choice made here decides which battle
    // starts.
    save->ClearStageId().SetValue(stageId);
    DeckServices::Save();
    if (ILobbyShell* lobby = ILobbyShell::Instance())
        lobby->CreateBG();
}

void LobbyCombatPopup::ManagedUpdate(float) {
    // The list is empty after OnExit, so a page that has been left ignores presses.
    if (!Engine::Input::GetPointerDown() || _characters.empty())
        return;
    const Engine::Vector3 world =
        Common::CameraUtil::ScreenToWorldPoint(Engine::Input::PointerPosition());
    const auto hits = Engine::Physics2D::OverlapCircle({world.x, world.y}, TOUCH_RADIUS);
    if (hits.empty())
        return;
    // Only the first hit counts, and it must be on the wanderer's own transform: a collider on a
    // child object would not match, and where two wanderers overlap just one is touched.
    const Engine::Transform* touched = hits.front()->transform();
    for (const auto& handle : _characters) {
        LobbyCharacterBase* character = handle.Get();
        if (character != nullptr && character->transform() == touched) {
            character->Touch();
            return;
        }
    }
}

}  // namespace Quillmoor::Lobby

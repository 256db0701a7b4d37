/*
 * Boots one game per process on a null presenter and drives it frame by frame through its loop.
 * Run takes a battle through boot, seeding, scene change, optional scripted input and the frame
 * loop, then reads the result and leaves for the lobby. Boot, scene changes and leaving all wait
 * by ticking the loop through TickUntil, so a wait that fails ends after a bounded number of
 * frames. One process-wide game record holds the loop, the first boot's tutorial choice and any
 * boot failure, and each later run reuses it. Within a run the order matters: seed before
 * entering, read the results before leaving.
 */
#include "tests/app/harness/BattleHarness.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/flow/InGameDefeatState.h"
#include "battle/flow/InGameWinState.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/data/DataManager.h"
#include "core/save/SaveManager.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/GameFlowManager.h"
#include "core/system/LobbyState.h"
#include "core/system/ManagerHub.h"
#include "core/system/StartUp.h"
#include "engine/Await.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/PersistentData.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/present/NullPresenter.h"
#include "tests/engine/TempFolder.h"

namespace BattleTest {

namespace {

using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGameStageManager;
using Quillmoor::InGame::InGameStarter;
using Quillmoor::System::ManagerHub;

constexpr const char* LOBBY_SCENE = "LobbyScene";
constexpr const char* IN_GAME_SCENE = "InGameScene";
constexpr const char* TUTORIAL_SCENE = "TutorialScene";
/// Bounds of the waits, in frames (20 s of game at 60 frames a second).
constexpr int BOOT_FRAMES = 1200;
constexpr int SCENE_FRAMES = 1200;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// A non-null loop marks that a boot was attempted, whether or not it succeeded; Boot relies on
// this to run its set-up once.
struct Game {
    std::unique_ptr<Engine::Loop> loop;
    std::unique_ptr<Engine::NullPresenter> presenter;
    bool tutorialCleared = true;
    /// The tutorial battle the boot entered, not yet played by a run.
    bool bootBattlePending = false;
    // Empty after a good boot. Otherwise it keeps the first boot's error, which later Boot calls
    // return again instead of retrying.
    std::string failure;
};

// The game lives as long as the process: its objects outlive every test of it.
Game& TheGame() {
    // Allocated with no matching delete, so the loop and presenter are not destroyed among the
    // other statics when the process exits.
    static Game* game = new Game();
    return *game;
}

// Removed when the process ends.
EngineTest::TempFolder& ThePlayerFolder() {
    static EngineTest::TempFolder folder;
    return folder;
}

/// A script whose times count from the battle's start.
class BattleInput final : public Engine::IInputSource {
public:
    BattleInput(std::shared_ptr<Engine::IInputSource> inner, double start)
        : _inner(std::move(inner)), _start(start) {}
    void Poll(double now, std::vector<Engine::PointerEvent>& out) override {
        // Shifts the clock back by the start time: with a start of 12.5, a poll at 13.5 asks the
        // inner script for the events up to 1.0.
        _inner->Poll(now - _start, out);
    }
    bool Finished() const override { return _inner->Finished(); }

private:
    std::shared_ptr<Engine::IInputSource> _inner;
    double _start;
};

bool IsActiveScene(const char* name) {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr && scene->Name() == name;
}

bool IsSceneSettled() {
    // With no scene manager the answer is false, so a wait on it runs to its limit instead of
    // passing too early.
    const Quillmoor::System::SceneManager* scenes = ManagerHub::Scene();
    return scenes != nullptr && !scenes->IsChangingScene();
}

// FNV-1a step: XOR the byte in first, then multiply, with the product wrapping modulo 2^64. The
// result depends on byte order, so the same values folded in another sequence give another hash.
void Fold(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= FNV_PRIME;
    }
}

template <typename T>
void Fold(std::uint64_t& hash, T value) {
    Fold(hash, &value, sizeof value);
}

/// What the end popup's exit does, for a battle whose result has no popup (or none at all):
/// the lobby, and once it has loaded, the teardown.
Engine::Task<void> LeaveByHand() {
    Quillmoor::System::SceneManager* scenes = ManagerHub::Scene();
    if (scenes == nullptr)
        co_return;
    auto change = scenes->GoToNextScene(
        LOBBY_SCENE, {}, Quillmoor::System::SceneTransitionFX_FadeInOut::CreateInstance());
    // A change that was refused or failed leaves the battle as it is; LeaveBattle then sees the
    // lobby missing and reports false at its limit.
    if (!co_await change)
        co_return;
    co_await Engine::WaitUntil(IsSceneSettled);
    // The teardown waits for the lobby to be the active scene, so the battle is not cleared while
    // its own scene is still in use.
    if (IsActiveScene(LOBBY_SCENE))
        InGameStarter::ClearInGame();
}

// Prefers the popup's own verdict. Without a popup, the flow state counts only once the screen
// reports the end of the game, so a run cut short by its frame limit gives None.
Outcome ReadOutcome() {
    if (auto* popup = Engine::Object::FindObjectOfType<Quillmoor::InGame::InGameEndPopup>())
        return popup->IsCleared() ? Outcome::Win : Outcome::Defeat;
    const auto* flow = Quillmoor::System::GameFlowManager::Instance();
    const InGameStarter* screen = InGameStarter::Instance();
    if (flow == nullptr || screen == nullptr || !screen->IsEndGame())
        return Outcome::None;
    if (flow->CheckState<Quillmoor::InGame::InGameDefeatState>())
        return Outcome::Defeat;
    if (flow->CheckState<Quillmoor::InGame::InGameWinState>())
        return Outcome::Win;
    return Outcome::None;
}

}  // namespace

std::string BattleHarness::Boot(bool tutorialCleared, std::uint64_t seed) {
    Game& game = TheGame();
    if (game.loop != nullptr) {
        // A different tutorial choice is refused but not stored in the failure, so later calls
        // with the original choice still succeed.
        if (game.tutorialCleared != tutorialCleared)
            return std::string("this process booted the game with the tutorial ") +
                   (game.tutorialCleared ? "cleared" : "not cleared");
        return game.failure;
    }
    game.tutorialCleared = tutorialCleared;
    // Seeding comes before the start-up scene loads because, for a new player, the boot itself
    // enters the first battle, and Run does not seed that one again.
    Engine::Random::InitState(seed);
    Engine::PersistentData::SetDataDir(ThePlayerFolder().Path());
    if (tutorialCleared) {
        // The rest of the file takes a new player's values.
        std::ofstream(ThePlayerFolder() /
                      std::string(Quillmoor::System::SaveManager::USER_DATA_FILE_NAME))
            << R"({ "IsClearTutorial": true, "CurrentTutorialGroup": 4 })";
    }
    // Created before the steps that can fail, so even a failed boot is not attempted twice.
    game.loop = std::make_unique<Engine::Loop>();
    game.presenter = std::make_unique<Engine::NullPresenter>();
    game.presenter->Attach(*game.loop);

    auto data = Quillmoor::App::FindDataFolder();
    if (!data)
        return game.failure = data.Error();
    if (auto set = Quillmoor::App::SetUpGame(*data); !set)
        return game.failure = "the game cannot be set up: " + set.Error();
    bool booted = false;
    std::string failed;
    auto finished = Quillmoor::System::StartUp::OnBootFinished.Connect([&] { booted = true; });
    auto broken = Quillmoor::System::StartUp::OnBootFailed.Connect(
        [&](const std::string& step, const std::string& fault) { failed = step + ": " + fault; });
    Engine::SceneManager::LoadScene(Quillmoor::App::START_UP_SCENE);
    // Either signal ends the wait, so a broken step is reported at once with its name and fault.
    // The second test tells failure from success, since the wait returns true for both.
    if (!TickUntil([&] { return booted || !failed.empty(); }, BOOT_FRAMES) || !failed.empty())
        return game.failure = "the boot did not finish " + failed;
    const char* first = tutorialCleared ? LOBBY_SCENE : TUTORIAL_SCENE;
    // Being active is not enough: the transition into the first scene must also be over before the
    // caller starts another change.
    if (!TickUntil([first] { return IsActiveScene(first) && IsSceneSettled(); }, SCENE_FRAMES))
        return game.failure = std::string("the boot did not reach ") + first;
    game.bootBattlePending = !tutorialCleared;
    return {};
}

Engine::Loop* BattleHarness::Loop() {
    return TheGame().loop.get();
}

std::filesystem::path BattleHarness::PlayerFolder() {
    return ThePlayerFolder().Path();
}

void BattleHarness::Tick() {
    if (Engine::Loop* loop = Loop())
        loop->Tick();
}

// Tests the condition before each tick and once more after the last. With a limit of 2 that is
// test, tick, test, tick, test; a condition that already holds costs no frame.
bool BattleHarness::TickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        Tick();
    }
    return done();
}

bool BattleHarness::EnterBattle(int stage, bool tutorialScene) {
    const Quillmoor::System::DataManager* data = ManagerHub::Data();
    if (data == nullptr)
        return false;
    return EnterBattle(tutorialScene ? TUTORIAL_SCENE : IN_GAME_SCENE, stage,
                       data->GetStartWaveId(stage));
}

// True means the change was requested, not that it succeeded. The task is detached and moves on as
// the loop ticks, so callers follow with WaitForBattleScreen.
bool BattleHarness::EnterBattle(const std::string& scene, int stageId, int waveId) {
    Quillmoor::System::SceneManager* scenes = ManagerHub::Scene();
    if (scenes == nullptr)
        return false;
    scenes
        ->GoToNextScene(scene, std::pair<int, int>(stageId, waveId),
                        Quillmoor::System::SceneTransitionFX_FadeInOut::CreateInstance())
        .Forget();
    return true;
}

// Does not wait for the transition to finish, so the battle's first frames may still lie under the
// fade; LeaveBattle therefore waits for the scene to settle itself.
bool BattleHarness::WaitForBattleScreen() {
    return TickUntil(
        [] {
            return InGameStarter::Instance() != nullptr &&
                   (IsActiveScene(IN_GAME_SCENE) || IsActiveScene(TUTORIAL_SCENE));
        },
        SCENE_FRAMES);
}

bool BattleHarness::LeaveBattle() {
    // A change still under way (the fade into the battle) would refuse the one out.
    if (!TickUntil(IsSceneSettled, SCENE_FRAMES))
        return false;
    // The pause screen stops engine time, and with it the fade out: continue first, as a
    // player would.
    if (auto* pause = Engine::Object::FindObjectOfType<Quillmoor::InGame::InGameSettingPopup>())
        pause->OnClickContinueButton();
    // One way out only: a second change started while the first still covers the screen
    // would be refused.
    if (auto* popup = Engine::Object::FindObjectOfType<Quillmoor::InGame::InGameEndPopup>())
        popup->OnClickedExitButton();
    else if (!IsActiveScene(LOBBY_SCENE))
        LeaveByHand().Forget();
    // The teardown runs once the lobby has loaded, a frame or more after it is entered.
    if (!TickUntil(
            [] {
                return IsActiveScene(LOBBY_SCENE) && IsSceneSettled() &&
                       !InGameStageManager::Instance().HoldsBattle();
            },
            SCENE_FRAMES))
        return false;
    // The lobby's screen pushes the lobby's flow state when it is shown; where it did not, a
    // battle left during its combat would go on running that state's per-frame work.
    auto* flow = Quillmoor::System::GameFlowManager::Instance();
    if (flow == nullptr || flow->CheckState<Quillmoor::System::LobbyState>())
        return true;
    flow->PushState<Quillmoor::System::LobbyState>();
    // Allows up to ten frames for the pushed state to become the current one.
    return TickUntil([flow] { return flow->CheckState<Quillmoor::System::LobbyState>(); }, 10);
}

// Units fold in the manager's order without sorting, so a change of order alone changes the hash.
// Null entries are skipped, and a unit that cannot be hit folds an HP of 0, so each unit
// contributes the same number of fields.
std::uint64_t BattleHarness::HashUnits(std::uint64_t hash) {
    for (Quillmoor::Character::CharacterBase* unit :
         InGameCharacterManager::Instance().GetAllCharacters()) {
        if (unit == nullptr)
            continue;
        const Engine::Vector3 position = unit->transform()->Position();
        const auto* hittable = dynamic_cast<const Quillmoor::Character::IHittable*>(unit);
        // The casts fix the width at four bytes whatever the types of the id and team are.
        Fold(hash, static_cast<std::int32_t>(unit->ID()));
        Fold(hash, static_cast<std::int32_t>(unit->Team()));
        Fold(hash, position.x);
        Fold(hash, position.y);
        Fold(hash, hittable != nullptr ? hittable->HPCur() : 0.0f);
    }
    return hash;
}

Result BattleHarness::Run(const Options& options) {
    Result result;
    Game& game = TheGame();
    if (std::string failed = Boot(options.tutorialCleared, options.seed); !failed.empty()) {
        result.error = failed;
        return result;
    }
    // The boot already entered this battle, so entering again would replace it. The flag is
    // cleared here so that the next run takes the other branch.
    if (game.bootBattlePending) {
        // Seeded before the boot, which entered it.
        game.bootBattlePending = false;
    } else {
        // Reseeded on each entry because the boot, the lobby and earlier battles may have drawn
        // from the stream; without this, equal seeds would not give equal battles.
        Engine::Random::InitState(options.seed);
        if (!EnterBattle(options.stage, !options.tutorialCleared)) {
            result.error = "no scene manager to enter the battle with";
            return result;
        }
    }
    if (!WaitForBattleScreen()) {
        result.error = "the battle screen never came up";
        return result;
    }
    // The pointer is non-null here: WaitForBattleScreen succeeded only because a battle scene was
    // active.
    result.scene = Engine::SceneManager::GetActiveScene()->Name();

    if (!options.script.empty()) {
        auto script = Engine::ScriptedInputSource::Load(options.script);
        if (!script) {
            result.error = script.Error();
            return result;
        }
        // Installed once the battle screen is up, with the clock's present reading as the script's
        // zero, so time spent booting or loading does not use up script time.
        Engine::Input::SetSource(std::make_shared<BattleInput>(
            std::make_shared<Engine::ScriptedInputSource>(std::move(*script)),
            Loop()->Clock().unscaledTime));
    }

    InGameStageManager& stage = InGameStageManager::Instance();
    const auto* flow = Quillmoor::System::GameFlowManager::Instance();
    // Built the same way as a registered handler would be, to ask the flow manager whether the
    // stage's update is among its own.
    const auto stageHandler =
        Quillmoor::System::UpdateCallback::Of<&InGameStageManager::ManagedUpdate>(&stage);
    std::uint64_t hash = FNV_OFFSET;
    int combatFrame = -1;
    // Stays at -1 until a result shows, then counts the frames since.
    int afterResult = -1;
    for (int i = 0; i < options.frames; ++i) {
        // The hook runs before the tick, so it sees the state the previous frame left, and what it
        // does takes part in the coming frame.
        if (options.onFrame)
            options.onFrame(Frame{i, combatFrame});
        Tick();
        ++result.frames;
        hash = HashUnits(hash);
        // Starts from the offset each time, unlike the running hash, so one differing frame does
        // not make every later entry differ.
        if (options.trace)
            result.frameHashes.push_back(HashUnits(FNV_OFFSET));
        // Latched: once the handler has been seen, its later removal does not clear the flag.
        result.setUp = result.setUp || (flow != nullptr && flow->HasUpdateHandler(stageHandler));
        // The frame whose tick enters combat sets 0 and each later one adds 1, even after combat
        // has been left. If combat is seen after the tick of index 40, the hook gets 0 at index
        // 41.
        if (combatFrame >= 0)
            ++combatFrame;
        else if (flow != nullptr && flow->CheckState<Quillmoor::InGame::InGameCombatState>())
            combatFrame = 0;
        // The counter moves only while the battle is ended, as the left side is tested first. With
        // 60, the frame that first shows the result makes it 0 and the loop stops 60 frames later;
        // with 0 it stops on that first frame.
        if (InGameStarter::IsBattleEnded() && ++afterResult >= options.framesAfterResult)
            break;
    }
    result.hash = hash;
    result.combatStarted = combatFrame >= 0;
    result.endGame = InGameStarter::IsBattleEnded();
    // The outcome, counters and unit count must be read before LeaveBattle, whose teardown removes
    // the popup's battle and its units.
    result.outcome = ReadOutcome();
    result.score = stage.Score().Value();
    result.gold = stage.Gold().Value();
    result.waves = stage.Wave().Value();
    result.units = static_cast<int>(InGameCharacterManager::Instance().GetAllCharacters().size());
    // The script is detached before leaving, so its remaining taps cannot press anything on the
    // way to the lobby or leak into the next run.
    if (!options.script.empty())
        Engine::Input::SetSource(nullptr);
    // When leave is false the battle stays entered for the caller to inspect. The results gathered
    // above are returned even if leaving fails.
    if (options.leave && !LeaveBattle() && result.error.empty())
        result.error = "the battle did not leave for the lobby";
    return result;
}

}  // namespace BattleTest

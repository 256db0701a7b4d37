/*
 * Boots the game headless, steps its frame loop until the tutorial battle stands, and turns live
 * controls and units into screen points. MeasureNewPlayerPoints sets up a temporary player folder,
 * the loop and a presenter, and Measure then drives the run as one fixed sequence: battle
 * controls, unit positions, popups, then the save's cards. Frames advance only through the loop
 * handed down, so a wait is a count of ticks with a limit. A step that fails ends the run with an
 * error naming it. The outcome, good or bad, is kept in a static for later callers.
 */
#include "tests/app/sessions/SessionPoints.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/GameSetup.h"
#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/stage/InGameStarter.h"
#include "battle/ui/InGameTopUI.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "core/save/SaveManager.h"
#include "core/scene/SceneManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/StartUp.h"
#include "core/ui/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/present/NullPresenter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lobby/shop/PackageController.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "lobby/tutorial/TutorialManager.h"
#include "tests/engine/TempFolder.h"

namespace AppTest {

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGameStarter;
using Result = Engine::Result<NewPlayerPoints>;

// The condition is tested before each tick and once more after the last, so a condition that
// already holds costs no frame, and one that comes true on the final tick still counts. With a
// limit of 0 it is a plain test.
bool TickUntil(Engine::Loop& loop, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        loop.Tick();
    }
    return done();
}

/// The centre of a control on the screen, checked to be where a touch reaches the control
/// (or one of its children) first.
Engine::Result<Engine::Vector2> TapPoint(const Engine::GameObject* control,
                                         const std::string& what) {
    using Point = Engine::Result<Engine::Vector2>;
    // A missing control arrives here as null and becomes an error, so callers can pass on a failed
    // lookup unchecked.
    const auto* rect = control != nullptr
                           ? dynamic_cast<const Engine::RectTransform*>(control->transform())
                           : nullptr;
    if (rect == nullptr)
        return Point::Fail(what + ": no such control on the screen");
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = rect->GetWorldCorners();
    // An overlay canvas: world units are screen pixels.
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f,
                                 (corners[0].y + corners[2].y) * 0.5f};
    // Only the front hit matters. Walking up from it accepts a label or icon inside the control,
    // while a hit on the control's own parent, or on something covering it, is refused.
    const auto hits = Engine::EventSystem::Current().RaycastAll(centre);
    const Engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    for (const Engine::GameObject* hit = top; hit != nullptr; hit = hit->Parent())
        if (hit == control)
            return centre;
    // Names are prepended while climbing, so the error reads from the root down, as in
    // Canvas/Panel/Button, and shows what lies on top.
    std::string path;
    for (const Engine::GameObject* hit = top; hit != nullptr; hit = hit->Parent())
        path = hit->Name() + (path.empty() ? "" : "/" + path);
    return Point::Fail(what + ": a touch at its centre reaches " +
                       (path.empty() ? std::string("nothing") : path));
}

/// The screen point of the middle of a team's units; none without units.
std::optional<Engine::Vector2> TeamMiddle(CharacterTeam team) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr)
        return std::nullopt;
    // Positions are averaged in the world and projected once; units at x 1, 2 and 6 give x 3.
    Engine::Vector3 sum{};
    int count = 0;
    for (CharacterBase* unit : InGameCharacterManager::Instance().GetAllCharacters()) {
        if (unit == nullptr || unit->Team() != team)
            continue;
        sum = sum + unit->transform()->Position();
        ++count;
    }
    // Also keeps the division below away from zero.
    if (count == 0)
        return std::nullopt;
    const Engine::Vector3 screen =
        camera->WorldToScreenPoint(sum * (1.0f / static_cast<float>(count)));
    return Engine::Vector2{screen.x, screen.y};
}

// Ticks the loop while the popup loads, since the task needs frames to finish. Gives null when
// there is no UI manager, when 60 ticks are not enough or when the task faulted; the result is
// read only from a task that is done and not faulted.
template <typename Popup>
Popup* Show(Engine::Loop& loop, std::any data) {
    Quillmoor::System::UIManager* ui = Quillmoor::System::ManagerHub::UI();
    if (ui == nullptr)
        return nullptr;
    auto shown = ui->ShowUIAsync<Popup>(std::move(data));
    TickUntil(
        loop, [&] { return shown.IsDone(); }, 60);
    return shown.IsDone() && !shown.IsFaulted() ? shown.GetResult() : nullptr;
}

Result Measure(Engine::Loop& loop) {
    auto data = Quillmoor::App::FindDataFolder();
    if (!data)
        return Result::Fail(data.Error());
    if (auto set = Quillmoor::App::SetUpGame(*data); !set)
        return Result::Fail(set.Error());
    Engine::SceneManager::LoadScene(Quillmoor::App::START_UP_SCENE);
    // The order of the tests matters: each pointer is checked before the next one is reached
    // through it. Two slots are required because slots 0 and 1 are indexed below, and the lesson's
    // popup must be up because the next step closes it.
    const auto inBattle = [] {
        const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        const InGameStarter* screen = InGameStarter::Instance();
        return scene != nullptr && scene->Name() == Quillmoor::App::TUTORIAL_SCENE &&
               screen != nullptr && screen->BottomUI() != nullptr &&
               screen->BottomUI()->Skill() != nullptr &&
               screen->BottomUI()->Skill()->Slots().size() >= 2 &&
               TeamMiddle(CharacterTeam::Player) && TeamMiddle(CharacterTeam::Enemy) &&
               Quillmoor::System::ManagerHub::Tutorial()->TutorialPopupShown() != nullptr &&
               !Quillmoor::System::ManagerHub::Scene()->IsChangingScene();
    };
    if (!TickUntil(loop, inBattle, 1200))
        return Result::Fail("the new player's tutorial battle never stood with both teams");
    // The first lesson's dim takes every touch; the controls under it are what is measured.
    if (Quillmoor::System::TutorialManager* tutorial = Quillmoor::System::ManagerHub::Tutorial())
        tutorial->CloseTutorialPopup();
    // Gives the close a frame before the first raycast; a dim still in front would be the top hit
    // and fail the checks.
    loop.Tick();

    NewPlayerPoints measured;
    BattlePoints& points = measured.battle;
    const auto& slots = InGameStarter::Instance()->BottomUI()->Skill()->Slots();
    const auto slot = [&](std::size_t i) {
        const Quillmoor::InGame::InGameSkillSlot* card = slots[i].Get();
        return TapPoint(card != nullptr ? card->gameObject() : nullptr,
                        "card slot " + std::to_string(i));
    };
    const auto slot0 = slot(0), slot1 = slot(1);
    const auto settings = TapPoint(Engine::GameObject::Find("BTN_Setting"), "settings button");
    // When several fail, the first in this order is reported.
    for (const auto* point : {&slot0, &slot1, &settings})
        if (!*point)
            return Result::Fail(point->Error());
    points.slot0 = *slot0;
    points.slot1 = *slot1;
    points.settings = *settings;

    // The field between the HUD's bands. The first wave enters from above it: the battle runs
    // (the lesson's stop lifted) until its middle has come into view.
    const auto edge = [](const Engine::Component* part, int corner) {
        const auto* rect = part != nullptr
                               ? dynamic_cast<const Engine::RectTransform*>(part->transform())
                               : nullptr;
        return rect != nullptr ? rect->GetWorldCorners()[corner].y : 0.0f;
    };
    const InGameStarter* screen = InGameStarter::Instance();
    // The bottom band's upper edge (corner 1) and the top band's lower edge (corner 0) bound the
    // field; without a top band the screen's height does. With edges at 400 and 1700, a middle at
    // 1800 is still out of view and one at 1650 is in.
    const float fieldBottom = edge(screen->BottomUI(), 1);
    const float fieldTop =
        screen->TopUI() != nullptr ? edge(screen->TopUI(), 0) : Engine::Camera::ScreenSize().y;
    Quillmoor::System::GameFlowManager::Instance()->SetupDefaultUpdateSpeed();
    const auto inView = [&] {
        const auto enemies = TeamMiddle(CharacterTeam::Enemy);
        return enemies && enemies->y > fieldBottom && enemies->y < fieldTop;
    };
    if (!TickUntil(loop, inView, 1800))
        return Result::Fail("the first wave never came into view between the HUD's bands");
    // Read afresh after the run, both in the same frame, because units move and may be gone by
    // now.
    const auto enemies = TeamMiddle(CharacterTeam::Enemy), hero = TeamMiddle(CharacterTeam::Player);
    if (!enemies || !hero)
        return Result::Fail("the hero or the first wave is gone");
    points.enemies = *enemies;
    // Halfway between the two: a hero at (540, 600) and enemies at (540, 1400) give (540, 1000).
    points.field = (*hero + *enemies) * 0.5f;

    // The popups as the battle shows them: the settings popup, and the end popup of a defeat
    // once its exit has come up.
    auto* setting = Show<Quillmoor::InGame::InGameSettingPopup>(loop, {});
    loop.Tick();
    const auto giveUp =
        TapPoint(setting != nullptr ? setting->gameObject()->FindChild("Panel/BTN_Home") : nullptr,
                 "the settings popup's give-up button");
    if (!giveUp)
        return Result::Fail(giveUp.Error());
    points.giveUp = *giveUp;
    if (setting == nullptr)
        return Result::Fail("the settings popup cannot be shown");
    // The end popup is shown once this one is inactive, as TapPoint accepts only what is in front.
    Quillmoor::System::ManagerHub::UI()->HideUI(setting);
    TickUntil(
        loop, [&] { return !setting->gameObject()->ActiveInHierarchy(); }, 120);

    auto* end = Show<Quillmoor::InGame::InGameEndPopup>(loop, std::any(false));
    Engine::GameObject* exit =
        end != nullptr ? end->gameObject()->FindChild("Panel/BTN_Exit") : nullptr;
    // The exit can be found while it is still inactive, so being found is not enough to measure
    // it.
    TickUntil(
        loop, [&] { return exit != nullptr && exit->ActiveInHierarchy(); }, 600);
    loop.Tick();
    const auto endExit = TapPoint(exit, "the end popup's exit");
    if (!endExit)
        return Result::Fail(endExit.Error());
    points.endExit = *endExit;

    // The deck page lists every card of the save in its order and puts the owned ones (level
    // above 0) first; the lesson's draw is the shop's fixed rows.
    Quillmoor::System::SaveManager* save = Quillmoor::System::ManagerHub::Save();
    for (std::int32_t row : Quillmoor::Lobby::PackageController::TUTORIAL_DRAW_ROW_IDS)
        save->AddGachaItem(Tamsel::DataControl::GetData<Tamsel::Zqv::GachaData>::Find(row));
    // Keeps the save's order and leaves out cards at level 0, so a position counts owned cards
    // only: with levels 1, 0 and 2, the third card stands at position 1.
    for (const auto& [id, growth] : save->GetAllGrowthData())
        if (growth != nullptr && growth->Level > 0)
            measured.ownedAfterLesson.push_back({id, growth->Level, growth->Piece});
    measured.lessonCardPosition =
        measured.OwnedPosition(Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID);
    if (measured.lessonCardPosition < 0)
        return Result::Fail("the lesson's draw does not give the player the lesson's card");
    return measured;
}

}  // namespace

// A failure is kept as well: calling again returns the same error without another boot.
Engine::Result<NewPlayerPoints> MeasureNewPlayerPoints() {
    // The manager hub takes its managers once per process: the first call measures.
    static const Result measured = [] {
        // Declared first so that it is destroyed last, after the presenter and the loop that run
        // on top of it.
        EngineTest::TempFolder dataDir;
        Engine::PersistentData::SetDataDir(dataDir.Path());
        Engine::Loop loop;
        Engine::NullPresenter presenter;
        presenter.Attach(loop);
        Result result = Measure(loop);
        // Shut down while the data folder still points at the temporary one, so that nothing saved
        // on the way out lands elsewhere. The folder setting and the preferences are process-wide
        // and are put back for the tests that follow. The result holds plain numbers and text, so
        // it outlives the game.
        loop.Shutdown();
        Engine::PersistentData::SetDataDir(std::nullopt);
        Engine::PlayerPrefs::Reset();
        return result;
    }();
    return measured;
}

}  // namespace AppTest

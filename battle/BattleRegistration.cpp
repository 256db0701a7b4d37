/*
 * Hooks the battle into the game's registries and asset catalogue, and builds the battle screen
 * when a battle scene is laid out. The set-up calls the registration functions one by one:
 * manager, start-up tasks and screens first, templates later, once tables and settings are
 * mounted. Managers and tasks collect their refusals and report them together, whereas the
 * templates stop at the first failure. BuildBattleScreen is no part of the set-up; it runs each
 * time a battle scene is built.
 */
#include "battle/BattleRegistration.h"

#include <string>
#include <vector>

#include "battle/buff/templates/AuraTemplates.h"
#include "battle/card/templates/CardTemplates.h"
#include "battle/field/templates/FieldTemplates.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/templates/PassiveCardTemplates.h"
#include "battle/pickup/templates/PickUpTemplates.h"
#include "battle/pool/BattlePools.h"
#include "battle/popup/InGameBossPopup.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/popup/InGameEscapePopup.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/popup/templates/PopupTemplates.h"
#include "battle/projectile/templates/ProjectileTemplates.h"
#include "battle/stage/templates/BattleScreenTemplates.h"
#include "battle/ui/templates/HudTemplates.h"
#include "battle/unit/templates/UnitTemplates.h"
#include "battle/vfx/VFXManager.h"
#include "battle/vfx/templates/VFXTemplates.h"
#include "core/system/IStartUpTask.h"
#include "core/system/ManagerHub.h"
#include "core/system/ManagerRegistration.h"
#include "core/system/ManagerTypeName.h"
#include "core/ui/UIScreenRegistry.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/nav/NavMesh.h"

namespace Quillmoor::InGame {

namespace {

// A refused task is noted by its type name and nothing is returned, so the caller goes on with the
// next task and judges the list at the end.
template <typename T>
void RegisterStartUpTask(std::vector<std::string>& refused) {
    if (!System::StartUpTaskRegistry::Register<T>())
        refused.push_back(System::SimpleTypeName<T>());
}

/// The unit templates' settings; none (with a warning) when the data folder has no such file.
Engine::Result<void> RegisterUnitTemplates(Engine::Assets& assets,
                                           const std::filesystem::path& dataFolder) {
    // The settings key doubles as the file name, so the two have to change together.
    const std::filesystem::path file =
        dataFolder / "settings" / (std::string(Character::UnitTemplateSettings::KEY) + ".json");
    std::error_code error;
    // Only absence is tolerated: the empty result below counts as success and the remaining
    // templates are still registered. A file that exists but fails to load is an error and ends
    // the registration. Because the error_code is not examined, a path that cannot be queried is
    // treated as missing too.
    if (!std::filesystem::is_regular_file(file, error)) {
        Engine::Log::Warning("[Battle] no unit templates: '" + file.string() + "' is missing");
        return {};
    }
    auto units = Engine::Settings::LoadFile<Character::UnitTemplateSettings>(file);
    if (!units)
        return Engine::Result<void>::Fail(units.Error());
    return Character::UnitTemplates::Register(assets, *units);
}

}  // namespace

Engine::Result<void> RegisterBattleManagers() {
    std::vector<std::string> refused;
    // The refusal is collected and not returned at once because RefusedManagers takes the list and
    // makes the result from it.
    if (!System::ManagerHub::RegisterManager<System::VFXManager>())
        refused.push_back(System::SimpleTypeName<System::VFXManager>());
    return System::RefusedManagers(refused);
}

Engine::Result<void> RegisterBattleStartUpTasks() {
    std::vector<std::string> refused;
    // All six are tried even after a refusal, so that one error can name every refused task.
    RegisterStartUpTask<Pool::CollectViewPool>(refused);
    RegisterStartUpTask<Pool::DamageTextPool>(refused);
    RegisterStartUpTask<Pool::InvincibilityPool>(refused);
    RegisterStartUpTask<Pool::MinionPool>(refused);
    RegisterStartUpTask<Pool::ObjectPool>(refused);
    RegisterStartUpTask<Pool::ProjectilePool>(refused);
    if (refused.empty())
        return {};
    std::string list;
    // The separator depends on whether the list is still empty: for MinionPool and ObjectPool the
    // first pass gives 'MinionPool' and the second appends a comma, a space and 'ObjectPool'.
    for (const std::string& name : refused)
        list += (list.empty() ? "'" : ", '") + name + "'";
    return Engine::Result<void>::Fail("the start-up refused the task " + list +
                                      " (listed already)");
}

// The set-up calls this after the managers and tasks were accepted. Each popup is listed by its
// type; no instance is made here.
void RegisterBattleScreens() {
    UI::UIScreenRegistry::Register<InGameBossPopup>();
    UI::UIScreenRegistry::Register<InGameEscapePopup>();
    UI::UIScreenRegistry::Register<InGameEndPopup>();
    UI::UIScreenRegistry::Register<InGameSettingPopup>();
    UI::UIScreenRegistry::Register<InGamePassiveCardPopup>();
}

Engine::Result<void> RegisterBattleTemplates(Engine::Assets& assets,
                                             const std::filesystem::path& dataFolder) {
    // The navigation phase runs from boot on: attached by the first battle's mesh request
    // instead, it would build that mesh a frame later than every later battle's, and the
    // first battle of a session would not replay the same as the next.
    Engine::NavMesh::EnsureAttached();
    if (auto units = RegisterUnitTemplates(assets, dataFolder); !units)
        return units;
    // FindDataFolder looks for sheets and settings but not for this folder, so a missing one gets
    // past that check.
    if (auto fields = FieldTemplates::Register(assets, dataFolder / "fields"); !fields)
        return fields;
    if (auto projectiles = ProjectileTemplates::Register(assets); !projectiles)
        return projectiles;
    if (auto auras = Skill::AuraTemplates::Register(assets); !auras)
        return auras;
    if (auto effects = System::VFXTemplates::Register(assets); !effects)
        return effects;
    if (auto hud = HudTemplates::Register(assets); !hud)
        return hud;
    if (auto popups = PopupTemplates::Register(assets); !popups)
        return popups;
    if (auto pickUps = PickUpTemplates::Register(assets); !pickUps)
        return pickUps;
    if (auto passive = PassiveCardTemplates::Register(assets); !passive)
        return passive;
    if (auto cards = CardTemplates::Register(assets); !cards)
        return cards;
    // The last step's result is passed on as it is, so success here means that no step above
    // failed either.
    return BattleScreenTemplates::Register(assets);
}

// Both cameras have the same type, so swapped arguments would still compile; the player's comes
// first, as in the scene layout that calls this.
void BuildBattleScreen(Engine::GameObject& mainCanvas, Engine::FollowCamera* playerCamera,
                       Engine::FollowCamera* actionCamera) {
    BattleScreenTemplates::BuildBattleScreen(mainCanvas, playerCamera, actionCamera);
}

}  // namespace Quillmoor::InGame

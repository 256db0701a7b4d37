// The unit templates: the shipped settings give every character row's PrefabKey a template of
// the row's kind, and a bad settings file registers nothing and names the entry at fault.
#include "battle/unit/templates/UnitTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/BattleLayer.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/unit/kinds/HeroBase.h"
#include "battle/unit/kinds/InvincibilityBase.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/unit/kinds/Minion_13201.h"
#include "battle/unit/kinds/ObjectBase.h"
#include "core/data/GetData.h"
#include "core/system/GameFlowManager.h"
#include "engine/AtomicFile.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

namespace Character = Quillmoor::Character;
using Character::UnitKind;
using Character::UnitTemplates;
using Character::UnitTemplateSettings;
using Tamsel::Zqv::CharacterType;

// Adds to the data fixture a fresh game flow and a way to load settings from JSON text. The flow's
// state is static, so what an earlier test left there has to be reset before each test.
class UnitTemplatesTest : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataTest::GameDataFixture::SetUp();
        Quillmoor::System::GameFlowManager::ResetForTesting();
    }

    // Writes the text to the fixture's own folder and reads it back with the same loader that the
    // shipped file goes through, so a parse error comes back in the result. The write is checked
    // with EXPECT because ASSERT works only in functions that return void.
    Engine::Result<UnitTemplateSettings> LoadSettings(const std::string& json) {
        const auto file = folder.Path() / "BattleUnitTemplates.json";
        EXPECT_TRUE(Engine::AtomicFile::Write(file, json));
        return Engine::Settings::LoadFile<UnitTemplateSettings>(file);
    }
};

// Registers the shipped settings in a catalogue of its own, then makes one object for each
// character row and checks its kind, body, animation and drawing.
TEST_F(UnitTemplatesTest, EveryCharacterRowHasATemplateOfItsKind) {
    MountShippedData();
    // A failed ASSERT inside a helper leaves only that helper, so the test has to ask for it
    // before going on.
    ASSERT_FALSE(HasFatalFailure());
    Boot();
    auto settings = Engine::Settings::LoadFile<UnitTemplateSettings>(ShippedData() / "settings" /
                                                                     "BattleUnitTemplates.json");
    ASSERT_TRUE(settings) << settings.Error();
    Engine::Assets catalogue;
    ASSERT_TRUE(UnitTemplates::Register(catalogue, *settings));

    const auto rows = Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::FindAll();
    // With no rows the loop would check nothing and the test would still pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.PrefabKey);
        auto made = catalogue.Instantiate(row.PrefabKey);
        ASSERT_TRUE(made) << made.Error();
        Engine::GameObject* root = made->Get();
        EXPECT_EQ(root->Layer(), static_cast<int>(Quillmoor::InGame::BattleLayer::Unit));

        auto* unit = root->GetComponent<Character::CharacterBase>();
        ASSERT_NE(unit, nullptr);
        // These two kinds stand still and share one set-up: a box that blocks the nav mesh. The
        // other kinds walk, with a circle, an agent and an animator.
        const bool obstacle = row.CharacterType == CharacterType::Object ||
                              row.CharacterType == CharacterType::Invincibility;
        switch (row.CharacterType) {
            case CharacterType::Hero:
                EXPECT_NE(dynamic_cast<Character::HeroBase*>(unit), nullptr);
                break;
            case CharacterType::Object:
                EXPECT_NE(dynamic_cast<Character::ObjectBase*>(unit), nullptr);
                break;
            case CharacterType::Invincibility:
                EXPECT_NE(dynamic_cast<Character::InvincibilityBase*>(unit), nullptr);
                break;
            // The remaining character types all have to be minions.
            default:
                EXPECT_NE(dynamic_cast<Character::MinionBase*>(unit), nullptr);
                // Compares two truths, so it fails both ways: when the row Minion_13201 lacks its
                // own class, and when another minion row has it.
                EXPECT_EQ(dynamic_cast<Character::Minion_13201*>(unit) != nullptr,
                          row.PrefabKey == "Minion_13201")
                    << "only the golem's body follows its HP";
        }

        if (obstacle) {
            // An obstacle cuts its area out of the walkable floor and has no agent of its own,
            // since it does not move.
            EXPECT_NE(root->GetComponent<Engine::BoxCollider2D>(), nullptr);
            auto* modifier = root->GetComponent<Engine::NavMeshModifier2D>();
            ASSERT_NE(modifier, nullptr);
            EXPECT_EQ(modifier->Area(), Engine::NavArea::NotWalkable);
            EXPECT_EQ(root->GetComponent<Engine::NavMeshAgent>(), nullptr);
        } else {
            EXPECT_NE(root->GetComponent<Engine::CircleCollider2D>(), nullptr);
            auto* agent = root->GetComponent<Engine::NavMeshAgent>();
            ASSERT_NE(agent, nullptr);
            EXPECT_FALSE(agent->Enabled()) << "off until the combat set-up";
            auto* animator = root->GetComponent<Engine::Animator>();
            ASSERT_NE(animator, nullptr);
            // The states are looked up by name, so a template that lacks one of them is caught
            // here and not when a unit first needs it.
            for (const char* state : {"Idle", "Move", "Attack", "Skill", "Hit"})
                EXPECT_TRUE(animator->HasState(0, state)) << state;
            // No frame has run since the object was made, so Idle has to be the state it starts
            // in.
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        }

        auto* sprites = root->GetComponentInChildren<Character::SpriteRendererGroup>();
        ASSERT_NE(sprites, nullptr);
        // An assert, because the next line takes the front element.
        ASSERT_EQ(sprites->Renderers().size(), 1u);
        EXPECT_EQ(sprites->Renderers().front()->GetSprite()->name, row.PrefabKey)
            << "drawn as a shape labelled with its key";
        // Gone before the catalogue that made it.
        Engine::Object::Destroy(root);
        // Destroy takes effect in the course of a frame, so this tick really removes the object
        // before the next row's turn.
        loop.Tick();
    }
}

// Each case puts one valid entry ahead of a faulty one. Registering has to fail with a message
// that names the fault and leave even the valid entry out.
TEST_F(UnitTemplatesTest, ABadEntryRegistersNothingAndIsNamed) {
    // Valid by itself, so the error in each case comes from what is added after it.
    const std::string good =
        R"({"key": "Minion_Good", "kind": "Minion", "clipLengths": {"Idle": 0.5}})";
    struct Case {
        const char* what;
        std::string entries;
        // Only a part is compared, so the message may say more around it.
        std::string error;  // a part of the message
    };
    // The entries leave out fields that do not matter to their fault. For the obstacle's box one
    // side of 0 is enough, as with 1 by 0, and a clip length of 0 is refused just like a body
    // radius of 0.
    const Case cases[] = {
        {"a key twice", good + ", " + good, "'Minion_Good' is taken"},
        {"a key another template has", R"({"key": "Taken"})", "'Taken' is taken"},
        {"a clip of no unit state", R"({"key": "Minion_Jump", "clipLengths": {"Jump": 1}})",
         "'Minion_Jump': clip 'Jump' is no unit state"},
        {"a clip of no length", R"({"key": "Minion_Still", "clipLengths": {"Idle": 0}})",
         "clip 'Idle' must be longer than 0"},
        {"a unit without a body", R"({"key": "Minion_Ghost", "bodyRadius": 0})",
         "'Minion_Ghost': bodyRadius must be above 0"},
        {"an obstacle without a box",
         R"({"key": "Object_Flat", "kind": "Object", "bodySize": {"x": 1, "y": 0}})",
         "'Object_Flat': bodySize must be above 0"},
        {"an entry without a key", R"({"kind": "Minion"})", "an entry has no key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto settings = LoadSettings(R"({"units": [)" + good + ", " + c.entries + "]}");
        // The file itself has to load: these faults lie in the values and are found by Register,
        // not by the loader.
        ASSERT_TRUE(settings) << settings.Error();
        // New for each case, so nothing registered in one can make a key taken in the next.
        Engine::Assets catalogue;
        // Stands in for a template from elsewhere; its key alone matters, so the builder does
        // nothing.
        ASSERT_TRUE(catalogue.RegisterTemplate("Taken", [](Engine::GameObject&) {}));
        auto registered = UnitTemplates::Register(catalogue, *settings);
        ASSERT_FALSE(registered);
        EXPECT_NE(registered.Error().find(c.error), std::string::npos) << registered.Error();
        // The good entry comes first in the list. Registering entry by entry, without checking the
        // whole list beforehand, would leave it behind here.
        EXPECT_FALSE(catalogue.IsValidKey("Minion_Good")) << "nothing of the file was registered";
    }
}

// Unlike the faults above, this one stops the load, so Register is never reached. The message
// gives the bad word and its place, with the index counted from 0.
TEST_F(UnitTemplatesTest, AnUnknownKindIsAnErrorOfTheSettingsFile) {
    auto settings = LoadSettings(R"({"units": [{"key": "Minion_X", "kind": "Dragon"}]})");
    ASSERT_FALSE(settings);
    EXPECT_NE(settings.Error().find("Dragon"), std::string::npos) << settings.Error();
    EXPECT_NE(settings.Error().find("units[0].kind"), std::string::npos) << settings.Error();
}

}  // namespace

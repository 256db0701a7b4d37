/*
 * Tests a component type that has one shared instance, found or created when Instance is read. A
 * read adopts a component already in the scene or makes a named object for a new one, and marks
 * the object as kept across scenes. Creation needs a running engine loop, so every test but the
 * last builds one first.
 */
#include "framework/common/SingleComponent.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

// The class passes itself as the template argument, and its FULL_TYPE_NAME becomes the start of
// the created object's name.
class Jukebox final : public TamselFramework::Common::SingleComponent<Jukebox> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "TamselFramework.Test.Jukebox";
};

TEST(SingleComponent, TheFirstReadMakesANamedKeptObjectAndLaterReadsReturnIt) {
    Engine::Loop loop;
    EXPECT_FALSE(Jukebox::HasInstance());
    Jukebox& first = *Jukebox::Instance();
    EXPECT_EQ(first.gameObject()->Name(), "TamselFramework.Test.Jukebox (Singleton)");
    EXPECT_TRUE(first.gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_EQ(Engine::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST(SingleComponent, AnExistingComponentIsAdoptedAndKept) {
    Engine::Loop loop;
    auto* object = Engine::GameObject::Create("Placed");
    auto* placed = object->AddComponent<Jukebox>();
    // Adding the component is not enough; the object is marked as kept by the first Instance read.
    EXPECT_FALSE(object->IsKeptAcrossScenes());
    EXPECT_EQ(Jukebox::Instance(), placed);
    EXPECT_TRUE(object->IsKeptAcrossScenes());
    EXPECT_EQ(object->Name(), "Placed");
}

TEST(SingleComponent, ADestroyedInstanceIsReplacedByAFreshOne) {
    Engine::Loop loop;
    // A Ref can still be asked whether its target is alive after destruction, which a raw pointer
    // cannot.
    Engine::Ref<Jukebox> first = Jukebox::Instance();
    Engine::Destroy(first->gameObject());
    loop.Tick();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(Jukebox::HasInstance());
    Jukebox& second = *Jukebox::Instance();
    EXPECT_EQ(second.gameObject()->Name(), "TamselFramework.Test.Jukebox (Singleton)");
    EXPECT_EQ(Engine::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST(SingleComponent, WithoutAnEngineLoopTheReadIsNullAndLoggedUntilALoopRuns) {
    {
        // No loop exists inside this block. The failed read leaves nothing behind, so the same
        // call succeeds once a loop has been built.
        Engine::Log::Capture log;
        EXPECT_EQ(Jukebox::Instance(), nullptr);
        EXPECT_TRUE(
            log.Contains("TamselFramework.Test.Jukebox (Singleton)", Engine::LogLevel::Error));
        EXPECT_FALSE(Jukebox::HasInstance());
    }
    Engine::Loop loop;
    ASSERT_NE(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(Jukebox::HasInstance());
}

}  // namespace

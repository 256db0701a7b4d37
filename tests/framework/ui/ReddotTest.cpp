/*
 * Checks how red-dot badges follow flags that are set through the static Reddot::Notify. A badge
 * gets its list of kinds right after creation and registers when the loop first ticks; from then
 * on a notification changes it at once, without another tick. Because the flags are shared by the
 * whole process, the fixture clears Example before and after each test.
 */
#include "framework/ui/Reddot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

class ReddotTest : public ::testing::Test {
protected:
    // Flags last for the process; each test starts from a cleared Example.
    void SetUp() override { Reddot::Notify(ReddotType::Example, false); }
    void TearDown() override { Reddot::Notify(ReddotType::Example, false); }

    // The kinds are assigned after AddComponent but before the first tick, which is when the badge
    // starts and reads them. A test must therefore tick the loop before it expects the badge to
    // react.
    Reddot* Badge(const std::string& name, std::vector<ReddotType> types) {
        auto* badge = Engine::GameObject::Create(name)->AddComponent<Reddot>();
        badge->reddotTypes = std::move(types);
        return badge;
    }
    // Both the badge's own state and its object's active flag must agree, so a badge that only
    // records being shown does not pass.
    static bool Shown(const Reddot* badge) {
        return badge->IsShown() && badge->gameObject()->ActiveSelf();
    }

    Engine::Loop _loop;
};

TEST_F(ReddotTest, ABadgeShowsWhileAnyOfItsKindsIsFlagged) {
    Reddot* example = Badge("Example", {ReddotType::Example});
    Reddot* both = Badge("Both", {ReddotType::None, ReddotType::Example});
    Reddot* empty = Badge("Empty", {});
    _loop.Tick();  // the badges start: nothing is flagged
    for (Reddot* badge : {example, both, empty})
        EXPECT_FALSE(Shown(badge)) << badge->Name();

    struct Step {
        ReddotType type;
        bool active;
        bool example, both, empty;
    };
    // The rows build on each other, as the same three badges live through all of them. In the
    // second row None is cleared while Example stays set, so both badges must stay visible; in the
    // fifth None is set alone and must show nothing, even on the badge that lists it.
    const Step steps[] = {
        {ReddotType::Example, true, true, true, false},
        {ReddotType::None, false, true, true, false},  // None changes nothing
        {ReddotType::Example, true, true, true, false},
        {ReddotType::Example, false, false, false, false},
        {ReddotType::None, true, false, false, false},
        {ReddotType::Example, true, true, true, false},  // hidden badges stay registered
    };
    // There is no tick between Notify and the checks, so a badge has to change within the call
    // itself.
    for (const Step& s : steps) {
        Reddot::Notify(s.type, s.active);
        const std::string step =
            std::to_string(static_cast<int>(s.type)) + "/" + std::to_string(s.active);
        EXPECT_EQ(Shown(example), s.example) << step;
        EXPECT_EQ(Shown(both), s.both) << step;
        EXPECT_EQ(Shown(empty), s.empty) << step;
    }
    EXPECT_TRUE(Reddot::IgnoreFilter(ReddotType::None));
    EXPECT_FALSE(Reddot::IgnoreFilter(ReddotType::Example));
}

TEST_F(ReddotTest, ABadgeStartingAfterANotificationShowsTheCurrentStateAtOnce) {
    Reddot::Notify(ReddotType::Example, true);
    Reddot* late = Badge("Late", {ReddotType::Example});
    Reddot* deaf = Badge("Deaf", {});
    // Still hidden although the flag is already set: the badge looks at the current state when it
    // starts, and that happens in the tick below.
    EXPECT_FALSE(late->IsShown());
    _loop.Tick();
    EXPECT_TRUE(Shown(late));
    EXPECT_FALSE(Shown(deaf));
    // Shown is already false if either half is false, so this line pins down that the object
    // itself was switched off.
    EXPECT_FALSE(deaf->gameObject()->ActiveSelf());
}

TEST_F(ReddotTest, ADestroyedBadgeIsNoLongerNotified) {
    Reddot* gone = Badge("Gone", {ReddotType::Example});
    Reddot* kept = Badge("Kept", {ReddotType::Example});
    _loop.Tick();
    Engine::Destroy(gone->gameObject());
    // The tick lets the destruction finish before the next notification goes out.
    _loop.Tick();
    Reddot::Notify(ReddotType::Example, true);
    EXPECT_TRUE(Shown(kept));
    // Passing true counts inactive badges too, so the single result proves that the destroyed one
    // is gone and not just hidden.
    EXPECT_EQ(Engine::FindObjectsOfType<Reddot>(true).size(), 1u);
}

}  // namespace

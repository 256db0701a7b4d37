#include "engine/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Engine::GameObject;

// A component that a pass walks: it writes its name when visited and runs its action, once.
class Walked : public Engine::Component {
public:
    Walked() { Engine::ComponentRegistry<Walked>::Add(this); }
    ~Walked() override { Engine::ComponentRegistry<Walked>::Remove(this); }
    std::function<void()> onVisit;
};

using Registry = Engine::ComponentRegistry<Walked>;

Walked* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Walked>();
}

std::string Walk() {
    std::string seen;
    Registry::ForEachActive([&](Walked& w) {
        seen += w.Name() + ' ';
        if (auto action = std::exchange(w.onVisit, nullptr))
            action();
    });
    return seen;
}

class ComponentRegistryTest : public ::testing::Test {
protected:
    Engine::Loop loop;
};

TEST_F(ComponentRegistryTest, WalkVisitsActiveOnesInCreationOrder) {
    Walked* a = Make("a");
    Walked* off = Make("off");
    Walked* hidden = Make("hidden");
    Make("b");
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);

    EXPECT_EQ(Walk(), "a b ");
    EXPECT_EQ(Registry::All().size(), 4u) << "switched-off ones stay registered";
    GameObject::DestroyImmediate(a->gameObject());
    EXPECT_EQ(Walk(), "b ");
    EXPECT_EQ(Registry::All().size(), 3u);
}

TEST_F(ComponentRegistryTest, ChangesDuringAWalkShowInTheNextOne) {
    Walked* first = Make("first");
    Walked* doomed = Make("doomed");
    Walked* dimmed = Make("dimmed");
    Make("last");
    // The first visit destroys one, switches one off and makes one.
    first->onVisit = [&] {
        GameObject::DestroyImmediate(doomed->gameObject());
        dimmed->SetEnabled(false);
        Make("made");
    };

    EXPECT_EQ(Walk(), "first last ");
    EXPECT_EQ(Walk(), "first last made ");
}

TEST_F(ComponentRegistryTest, AWalkInsideAWalkLeavesTheOuterWalkIntact) {
    Walked* outer = Make("outer");
    Walked* second = Make("second");
    Make("other");
    std::string inner;
    // The inner walk starts with one handle fewer; had it reused the outer walk's list, the
    // outer walk would go on over what the inner one left there.
    outer->onVisit = [&] {
        GameObject::DestroyImmediate(second->gameObject());
        inner = Walk();
    };

    EXPECT_EQ(Walk(), "outer other ");
    EXPECT_EQ(inner, "outer other ");
    EXPECT_EQ(Walk(), "outer other ");
}

}  // namespace

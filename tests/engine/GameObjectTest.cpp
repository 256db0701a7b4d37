/*
 * Checks the object model by running small scenes and comparing what happened with an exact
 * expected result. Most hook tests attach Probes that write to the fixture's trace, tick the loop
 * by hand and compare the joined text, clearing the trace between phases. Other tests query the
 * tree directly for lookups, sibling order and parenting, or capture the log to see how errors are
 * reported. Objects are created without naming a loop, so a loop must exist first; the fixture
 * provides one.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Transform.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::GameObject;
using EngineTest::Probe;
using EngineTest::Trace;

class GameObjectTest : public ::testing::Test {
protected:
    Trace trace;  // outlives the loop: objects write to it while the loop shuts down
    Engine::Loop loop;
};

TEST_F(GameObjectTest, HooksRunInLifecycleOrder) {
    GameObject* go = GameObject::Create("Hero");
    go->AddComponent<Probe>(trace, "p", true);
    // Awake and OnEnable run inside AddComponent when the object is active, whereas Start waits
    // for the first tick.
    EXPECT_EQ(trace.Joined(), "p.Awake p.OnEnable");

    trace.Clear();
    loop.Tick();
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "p.Start p.Update p.LateUpdate p.Update p.LateUpdate");

    trace.Clear();
    go->SetActive(false);
    loop.Tick();
    go->SetActive(true);
    // The tick in between adds nothing while the object is off, and switching it on again repeats
    // neither Awake nor Start.
    EXPECT_EQ(trace.Joined(), "p.OnDisable p.OnEnable");

    trace.Clear();
    Engine::Object::Destroy(go);
    EXPECT_EQ(trace.Joined(), "") << "destruction waits for the end of the frame";
    loop.Tick();
    // The object still gets the full frame in which it was marked, and its closing hooks follow
    // LateUpdate.
    EXPECT_EQ(trace.Joined(), "p.Update p.LateUpdate p.OnDisable p.OnDestroy");
}

TEST_F(GameObjectTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Probe>(trace, "c", true);
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "");
    // ActiveSelf is the child's own flag and stays true; ActiveInHierarchy also takes the parent
    // into account.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "c.Awake c.OnEnable c.Start c.Update c.LateUpdate");

    // A component destroyed without ever being awake gets no OnDestroy.
    trace.Clear();
    parent->SetActive(false);
    GameObject* sleeper = GameObject::Create("Sleeper", parent);
    sleeper->AddComponent<Probe>(trace, "s");
    Engine::Object::Destroy(sleeper);
    loop.Tick();
    // The one line comes from switching the parent off. The sleeper was added under an inactive
    // parent, so it ran no hook at all.
    EXPECT_EQ(trace.Joined(), "c.OnDisable");
}

TEST_F(GameObjectTest, DisabledComponentSkipsUpdateAndStartWaitsForEnable) {
    GameObject* go = GameObject::Create("Go");
    auto* p = go->AddComponent<Probe>(trace, "p", true);
    p->SetEnabled(false);
    loop.Tick();
    // AddComponent had already run Awake and OnEnable before SetEnabled(false) took effect, hence
    // the OnDisable. Start stays due and runs on the first tick after enabling.
    EXPECT_EQ(trace.Joined(), "p.Awake p.OnEnable p.OnDisable");
    trace.Clear();
    p->SetEnabled(true);
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "p.OnEnable p.Start p.Update p.LateUpdate");
}

TEST_F(GameObjectTest, DestructionRunsChildrenFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    for (GameObject* go : {root, a, a1, b})
        go->AddComponent<Probe>(trace, go->Name());
    loop.Tick();
    trace.Clear();

    Engine::Ref<GameObject> rootRef = root;
    Engine::Ref<GameObject> a1Ref = a1;
    Engine::Object::Destroy(root);
    EXPECT_TRUE(rootRef.IsAlive());
    loop.Tick();
    // Depth first with siblings in order: a1 goes before its parent a, then b, then root. Each
    // object finishes both hooks before the next one begins.
    EXPECT_EQ(trace.Joined(),
              "a1.OnDisable a1.OnDestroy a.OnDisable a.OnDestroy b.OnDisable b.OnDestroy "
              "root.OnDisable root.OnDestroy");
    EXPECT_FALSE(rootRef.IsAlive());
    EXPECT_FALSE(a1Ref.IsAlive());
    EXPECT_EQ(loop.GetWorld().ObjectCount(), 0u);
}

struct Marker : Engine::Component {
    explicit Marker(int id_) : id(id_) {}
    int id;
};
// Derives from Marker, so lookups for Marker find it too, while lookups for OtherMarker skip plain
// Markers.
struct OtherMarker : Marker {
    using Marker::Marker;
};

TEST_F(GameObjectTest, ComponentLookupsFollowHierarchyAndCreationOrder) {
    //  root(1)
    //   +- a (inactive)(2)
    //   |   +- a1(3)
    //   +- b(4, Other 5)
    //       +- b1(6)
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    GameObject* b1 = GameObject::Create("b1", b);
    root->AddComponent<Marker>(1);
    a->AddComponent<Marker>(2);
    a1->AddComponent<Marker>(3);
    b->AddComponent<Marker>(4);
    b->AddComponent<OtherMarker>(5);
    b1->AddComponent<Marker>(6);
    a->SetActive(false);

    auto ids = [](const std::vector<Marker*>& ms) {
        std::vector<int> out;
        for (auto* m : ms)
            out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4, 5, 6}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The starting object counts as well: a is inactive itself, so without the flag even its own
    // component is not found.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true)->id, 2);
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>()->id, 5);
    EXPECT_EQ(b1->GetComponentInParent<OtherMarker>()->id, 5);
    EXPECT_EQ(b->GetComponent<Marker>()->id, 4);
    EXPECT_EQ(b->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(b->GetComponent<Engine::Transform>(), b->transform());

    // Creation order, not hierarchy order; inactive objects only on request.
    GameObject* late = GameObject::Create("late");
    late->AddComponent<OtherMarker>(7);
    // Moves late ahead of root among the top-level objects. A search in hierarchy order would then
    // return 7 first; the results below still start with the older ones.
    late->SetAsFirstSibling();
    EXPECT_EQ(Engine::FindObjectOfType<OtherMarker>()->id, 5);
    EXPECT_EQ(ids(Engine::FindObjectsOfType<Marker>()), (std::vector<int>{1, 4, 5, 6, 7}));
    EXPECT_EQ(ids(Engine::FindObjectsOfType<Marker>(true)),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(GameObject::Find("b1"), b1);
    // The search by name skips a1 because its parent is inactive, while the path lookup from root
    // two lines below does reach it.
    EXPECT_EQ(GameObject::Find("a1"), nullptr);
    EXPECT_EQ(root->FindChild("b/b1"), b1);
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
    EXPECT_EQ(root->FindChild("b/zz"), nullptr);
}

TEST_F(GameObjectTest, SiblingIndexOperations) {
    struct Case {
        const char* name;
        std::function<void(std::vector<GameObject*>&)> act;
        const char* order;
    };
    // The index is the final position after removal: moving a to 2 in "a b c d" leaves "b c d" and
    // then gives "b c a d". Values out of range are clamped to the ends.
    const Case cases[] = {
        {"last to first", [](auto& k) { k[3]->SetAsFirstSibling(); }, "d a b c"},
        {"first to last", [](auto& k) { k[0]->SetAsLastSibling(); }, "b c d a"},
        {"to middle", [](auto& k) { k[0]->SetSiblingIndex(2); }, "b c a d"},
        {"clamped high", [](auto& k) { k[1]->SetSiblingIndex(99); }, "a c d b"},
        {"clamped low", [](auto& k) { k[2]->SetSiblingIndex(-5); }, "c a b d"},
        {"reparent appends",
         [](auto& k) {
             k[0]->SetParent(nullptr);
             k[0]->SetParent(GameObject::Find("parent"));
         },
         "b c d a"},
    };
    for (const Case& c : cases) {
        // A loop per case gives each one its own tree, so Find("parent") in the last case meets
        // just one object of that name.
        Engine::Loop local;
        GameObject* parent = GameObject::Create("parent");
        std::vector<GameObject*> kids;
        for (const char* n : {"a", "b", "c", "d"})
            kids.push_back(GameObject::Create(n, parent));
        c.act(kids);
        std::string order;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (!order.empty())
                order += ' ';
            order += parent->GetChild(i)->Name();
            EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
        }
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST_F(GameObjectTest, SetParentRefusesItsOwnTree) {
    Engine::Log::Capture capture;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // The refused call does not throw: both parent links stay as they were and an error is logged.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(capture.Contains("own tree", Engine::LogLevel::Error));
}

TEST_F(GameObjectTest, FaultInOneUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Engine::Log::Capture capture;
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Probe>(trace, "g", true);
    loop.Tick();
    // The exception is logged together with the name of the object it came from, and the other
    // object still goes through its whole first frame.
    EXPECT_TRUE(capture.Contains("boom", Engine::LogLevel::Exception));
    EXPECT_TRUE(capture.Contains("'bad'"));
    EXPECT_EQ(trace.Joined(), "g.Awake g.OnEnable g.Start g.Update g.LateUpdate");
}

TEST_F(GameObjectTest, HookMayDeactivateItsOwnObjectWhileActivating) {
    struct SelfOff : Engine::Component {
        Trace* t;
        explicit SelfOff(Trace& tr) : t(&tr) {}
        void OnEnable() override {
            t->Add("off.OnEnable");
            gameObject()->SetActive(false);
        }
        void OnDisable() override { t->Add("off.OnDisable"); }
    };
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    root->AddComponent<SelfOff>(trace);
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Probe>(trace, "child");
    root->SetActive(true);
    // The root switches itself off before activation reaches the child, so the child gets no hook,
    // not even Awake.
    EXPECT_EQ(trace.Joined(), "off.OnEnable off.OnDisable");
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ComponentsReachTheirObjectFromTheConstructor) {
    struct Early : Engine::Component {
        std::string seen;
        // Works only if the component is tied to its object before its constructor body and member
        // initialisers run.
        Early() : seen(gameObject()->Name()) { transform()->SetLocalPosition({1, 2}); }
    };
    GameObject* go = GameObject::Create("early");
    auto* e = go->AddComponent<Early>();
    EXPECT_EQ(e->seen, "early");
    EXPECT_EQ(go->transform()->LocalPosition(), Engine::Vector3(1, 2));
    EXPECT_EQ(e->gameObject(), go);
    EXPECT_EQ(e->transform(), go->transform());
}

}  // namespace

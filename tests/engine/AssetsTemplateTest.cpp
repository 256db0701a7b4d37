/*
 * Checks how Assets builds objects from registered templates, at once or on a later frame, and how
 * it counts and releases them. A template is a builder function that fills in a root object; the
 * catalogue names, places and parents the result and counts it under its key. Async requests and
 * deferred destruction make progress only when the loop ticks, so the tests step frames by hand.
 * Failures come back as results and are logged as errors as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scope.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::Assets;
using Engine::GameObject;
using Engine::Ref;
using Engine::Result;

// A view whose field the template wires; Awake records what it saw.
struct SlotView : Engine::Component {
    GameObject* icon = nullptr;
    std::string sawIconInAwake;
    void Awake() override { sawIconInAwake = icon ? icon->Name() : "none"; }
};

void BuildSlot(GameObject& root) {
    GameObject* icon = GameObject::Create("Icon", &root);
    // The field is set only after AddComponent has returned, so Awake sees the icon only if waking
    // waits until the builder is done.
    root.AddComponent<SlotView>()->icon = icon;
    root.transform()->SetLocalPosition({1, 2});
}

struct Config {
    int Volume = 3;
    void Read(Engine::SettingsReader& r) { r.Field("Volume", Volume); }
};

class AssetsWithLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets.RegisterTemplate("UI/Slot_Level", BuildSlot, {"slots"}).Ok());
        // Registered with 7, not the default 3, so a load that returned a fresh Config would be
        // noticed.
        ASSERT_TRUE(assets.RegisterAsset<Config>("Config", Config{7}).Ok());
    }
    // Declared before the catalogue, so it is built first and destroyed last; the catalogue never
    // outlives the loop.
    Engine::Loop loop;
    Assets assets;
};

TEST_F(AssetsWithLoop, AnInstanceIsBuiltWiredThenWokenUnderItsParent) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto made = assets.Instantiate("UI/Slot_Level", canvas);
    ASSERT_TRUE(made.Ok()) << made.Error();
    GameObject* slot = made->Get();
    ASSERT_NE(slot, nullptr);
    // The name is the last part of the key followed by "(Clone)".
    EXPECT_EQ(slot->Name(), "Slot_Level(Clone)");
    EXPECT_EQ(slot->Parent(), canvas);
    EXPECT_TRUE(slot->ActiveInHierarchy());
    EXPECT_EQ(slot->GetComponent<SlotView>()->sawIconInAwake, "Icon");
    EXPECT_EQ(slot->transform()->LocalPosition().x, 1.0f);  // the template's local placement

    // With the parent moved to x = 10, world and local positions differ. The given (3, 4) must be
    // the world position; taken as local it would end up at x = 13.
    canvas->transform()->SetLocalPosition({10, 0});
    auto placed = assets.Instantiate("UI/Slot_Level", canvas, Engine::Vector3(3, 4), 90.0f);
    ASSERT_TRUE(placed.Ok());
    EXPECT_FLOAT_EQ((*placed)->transform()->Position().x, 3.0f);
    EXPECT_FLOAT_EQ((*placed)->transform()->Position().y, 4.0f);
    EXPECT_FLOAT_EQ((*placed)->transform()->RotationZ(), 90.0f);
    // The count goes up once per instance, not once per template.
    EXPECT_EQ(assets.ReferenceCount("UI/Slot_Level"), 2);
    EXPECT_EQ(assets.KeysWithLabel("slots"), std::vector<std::string>{"UI/Slot_Level"});

    // The last argument makes instances start inactive, which also holds back Awake.
    ASSERT_TRUE(assets.RegisterTemplate("Prefab/Hidden", BuildSlot, {}, false).Ok());
    auto hidden = assets.Instantiate("Prefab/Hidden");
    ASSERT_TRUE(hidden.Ok());
    EXPECT_FALSE((*hidden)->ActiveSelf());
    EXPECT_EQ((*hidden)->GetComponent<SlotView>()->sawIconInAwake, "");  // not woken yet
}

TEST_F(AssetsWithLoop, AsyncLoadAndInstantiateCompleteOnALaterFrame) {
    loop.Tick();
    std::int64_t started = loop.Clock().frameCount;
    auto instance = assets.InstantiateAsync("UI/Slot_Level");
    auto config = assets.LoadAssetAsync<Config>("Config");
    auto missing = assets.LoadAssetAsync<Config>("Configs");
    // Nothing may complete inside the call itself, and the reference is counted only on
    // completion.
    EXPECT_FALSE(instance.IsDone());
    EXPECT_FALSE(config.IsDone());
    EXPECT_EQ(assets.ReferenceCount("Config"), 0);

    // Capturing starts after the requests were made, so the error for the unknown key has to be
    // logged when that request completes.
    Engine::Log::Capture capture;
    std::int64_t finished = 0;
    // The limit of five frames turns a request that never completes into a failure and not an
    // endless loop.
    for (int frame = 0; frame < 5 && !(instance.IsDone() && config.IsDone()); ++frame) {
        loop.Tick();
        finished = loop.Clock().frameCount;
    }
    ASSERT_TRUE(instance.IsDone() && config.IsDone() && missing.IsDone());
    // Both requests must be done after exactly one tick.
    EXPECT_EQ(finished, started + 1);

    Result<Ref<GameObject>> made = instance.GetResult();
    ASSERT_TRUE(made.Ok()) << made.Error();
    EXPECT_EQ((*made)->Name(), "Slot_Level(Clone)");
    Result<std::shared_ptr<Config>> loaded = config.GetResult();
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ((*loaded)->Volume, 7);
    EXPECT_EQ(assets.ReferenceCount("Config"), 1);

    Result<std::shared_ptr<Config>> notThere = missing.GetResult();
    EXPECT_FALSE(notThere.Ok());
    EXPECT_TRUE(capture.Contains("'Configs'", Engine::LogLevel::Error));
}

TEST_F(AssetsWithLoop, ReleasingAnInstanceDestroysItAtTheEndOfTheFrame) {
    auto made = assets.Instantiate("UI/Slot_Level");
    ASSERT_TRUE(made.Ok());
    Ref<GameObject> slot = *made;
    Ref<GameObject> icon = slot->FindChild("Icon");
    ASSERT_TRUE(icon);

    EXPECT_TRUE(assets.Release(slot.Get()));
    EXPECT_TRUE(slot.IsAlive());  // deferred, like every destruction
    // The count drops at once, although the object lives until the frame ends.
    EXPECT_EQ(assets.ReferenceCount("UI/Slot_Level"), 0);
    loop.Tick();
    EXPECT_FALSE(slot.IsAlive());
    EXPECT_FALSE(icon.IsAlive());

    Engine::Log::Capture capture;
    // Neither a destroyed instance nor an object made elsewhere can be released. Both calls return
    // false and log a warning text, hence the count of 2.
    EXPECT_FALSE(assets.Release(slot.Get()));
    EXPECT_FALSE(assets.Release(GameObject::Create("Stranger")));
    EXPECT_EQ(capture.Count("did not instantiate"), 2);

    // An instance destroyed some other way (a scene change) stops being counted too.
    auto other = assets.Instantiate("UI/Slot_Level");
    ASSERT_TRUE(other.Ok());
    EXPECT_EQ(assets.ReferenceCount("UI/Slot_Level"), 1);
    Engine::Object::Destroy(other->Get());
    loop.Tick();
    EXPECT_EQ(assets.ReferenceCount("UI/Slot_Level"), 0);
}

TEST_F(AssetsWithLoop, FailuresAreResultsAndLeaveNothingBehind) {
    // The builder throws after it has already made a child, so the half-built root and child both
    // have to be cleaned up.
    ASSERT_TRUE(assets
                    .RegisterTemplate("Prefab/Broken",
                                      [](GameObject& root) {
                                          GameObject::Create("Half", &root);
                                          throw std::runtime_error("no sprite");
                                      })
                    .Ok());
    // Taken after registration, which leaves only what the failed calls might add. The count is
    // compared without a tick, so cleanup cannot be left to the end of the frame.
    std::size_t objectsBefore = loop.GetWorld().ObjectCount();

    Engine::Log::Capture capture;
    struct Case {
        std::function<std::string()> run;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {[&] { return assets.Instantiate("Prefab/Missing").Error(); },
         {"No asset has the key 'Prefab/Missing'"}},
        {[&] { return assets.Instantiate("Prefab/Broken").Error(); },
         {"'Prefab/Broken'", "its builder failed: no sprite"}},
        {[&] { return assets.Instantiate("Config").Error(); }, {"'Config'", "not a template"}},
        {[&] { return assets.LoadAsset<Config>("UI/Slot_Level").Error(); },
         {"'UI/Slot_Level'", "instantiate it instead"}},
    };
    for (const Case& c : cases) {
        std::string error = c.run();
        for (const std::string& part : c.expected) {
            // Each expected part must be both in the returned error and in the log.
            EXPECT_NE(error.find(part), std::string::npos) << error;
            EXPECT_TRUE(capture.Contains(part, Engine::LogLevel::Error)) << part;
        }
    }
    EXPECT_EQ(loop.GetWorld().ObjectCount(), objectsBefore);

    // The parent of an async instantiation dies before the frame comes.
    GameObject* parent = GameObject::Create("Popup");
    auto orphan = assets.InstantiateAsync("UI/Slot_Level", parent);
    // Destroyed at once and not at the end of the frame, so the parent is certainly gone when the
    // request is carried out.
    Engine::Object::DestroyImmediate(parent);
    for (int frame = 0; frame < 3 && !orphan.IsDone(); ++frame)
        loop.Tick();
    ASSERT_TRUE(orphan.IsDone());
    auto result = orphan.GetResult();
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("parent was destroyed"), std::string::npos);
    // The popup is gone and no instance was built without it, so the world is back to its earlier
    // size.
    EXPECT_EQ(loop.GetWorld().ObjectCount(), objectsBefore);
}

}  // namespace

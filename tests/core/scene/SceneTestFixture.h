// A headless game for scene changes: a loop, the hub with the UI and scene managers started,
// the scene templates and the loading scene, and two scenes whose main canvas holds one
// traced screen.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/SceneLoader.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneRegistration.h"
#include "core/scene/SceneTransitionFX_Base.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIPropertyAttribute.h"
#include "core/ui/UIScreenRegistry.h"
#include "engine/Assets.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace SceneTest {

// A local static in an inline function, so every source file that includes this header shares one
// list. It outlives the single test, which is why SetUp empties it.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

/// What the scene data carries in these tests: a shared marker, so identity can be checked.
struct Marker {
    int value = 0;
};
using MarkerPtr = std::shared_ptr<Marker>;

// The pointer form of any_cast gives null on another type instead of throwing. The stored type
// must be exactly MarkerPtr: Marker{7} in a shared pointer reads "7", an int reads "?", an empty
// any reads "none". A stored pointer must not be null, as it is dereferenced.
inline std::string DataText(const std::any& data) {
    if (const auto* marker = std::any_cast<MarkerPtr>(&data))
        return std::to_string((*marker)->value);
    return data.has_value() ? "?" : "none";
}

/// The screen every test scene has under its main canvas.
class SceneScreen final : public Quillmoor::UI::UIBase {
public:
    void OnEnter(const std::any& data) override {
        Trace().push_back("enter " + Name() + " " + DataText(data));
        // Data without a marker leaves the earlier `lastMarker` in place.
        if (const auto* marker = std::any_cast<MarkerPtr>(&data))
            lastMarker = *marker;
        ++enters;
    }
    // Shares ownership with the test, so tests can compare it by identity.
    MarkerPtr lastMarker;
    int enters = 0;
};

/// A pooled popup, for the pool-clearing case.
class ScenePopup final : public Quillmoor::UI::UIBase {
public:
    // The path must equal the key under which SetUp registers the popup's template.
    static constexpr Quillmoor::UI::UIPropertyAttribute UI_PROPERTY{Quillmoor::UI::UIType::Popup,
                                                                    "UI/SceneTestPopup"};
};

/// A transition that traces its cover and uncover, one frame each; covering again is free.
class TraceTransition final : public Quillmoor::System::SceneTransitionFX_Base {
public:
    // Draws nothing, so there is no canvas to offer to a progress view.
    Engine::Canvas* Canvas() override { return nullptr; }
    Engine::Task<void> FadeInAsync() override {
        // Already covered: completes in the call, with no frame and no trace entry, so a repeated
        // cover does not show up in the expected lists.
        if (covered)
            co_return;
        Trace().push_back("cover begin");
        co_await Engine::NextFrame();
        covered = true;
        Trace().push_back("cover end");
    }
    Engine::Task<void> FadeOutAsync(bool withDelete) override {
        Trace().push_back("uncover begin");
        co_await Engine::NextFrame();
        covered = false;
        Trace().push_back(std::string("uncover end") + (withDelete ? " delete" : ""));
        // Comes last, after the flag and the trace entry, so that nothing touches this object once
        // its removal has been requested.
        if (withDelete)
            Engine::Destroy(gameObject());
    }
    bool covered = false;

    static TraceTransition* Create() {
        Engine::GameObject* object = Engine::GameObject::Create("TraceTransition");
        // The transition has to outlive the scene it started in, because it uncovers the next one.
        Engine::DontDestroyOnLoad(object);
        return object->AddComponent<TraceTransition>();
    }
};

// Members are destroyed in reverse order, so the log capture, declared first, covers the whole
// life of the fixture. `assets` is handed to the scene manager and is destroyed only after
// TearDown has reset the hub.
class SceneFixture : public ::testing::Test {
protected:
    using SceneManager = Quillmoor::System::SceneManager;
    using SceneLoader = Quillmoor::System::SceneLoader;
    using ManagerHub = Quillmoor::System::ManagerHub;
    using UIManager = Quillmoor::System::UIManager;

    void SetUp() override {
        Quillmoor::Debug::SetEnabled(true);
        // The trace, the registries and the loader's fields are static and carry over from test to
        // test, so they are reset before anything is registered.
        Trace().clear();
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::Register<ScenePopup>();

        auto& main = Engine::Assets::Main();
        // The main assets also outlive a test, and the templates are therefore registered once.
        // This one key stands for the whole group, so a template added to the block is skipped
        // whenever the fade's key is present.
        if (!main.IsValidKey(Quillmoor::System::SceneTransitionFX_FadeInOut::TEMPLATE_KEY)) {
            ASSERT_TRUE(Quillmoor::System::RegisterSceneTemplates(main));
            ASSERT_TRUE(main.RegisterTemplate("UI/SceneTestPopup", [](Engine::GameObject& root) {
                root.AddComponent<ScenePopup>();
            }));
        }
        Quillmoor::System::RegisterLoadingScene();
        for (const char* name : {"LobbyScene", "InGameScene"})
            RegisterTestScene(name);

        Quillmoor::System::SceneDataBase dataBase;
        // Scene name and addressable name are the same in both records.
        dataBase._sceneDatas = {{"LobbyScene", "LobbyScene"}, {"InGameScene", "InGameScene"}};
        ASSERT_TRUE(assets.RegisterAsset("SceneDataBase", dataBase));
        ManagerHub* hub = ManagerHub::Instance();
        hub->sceneDataBaseKey = "SceneDataBase";
        // Registration and the database key must precede Initialize, which creates and starts the
        // managers. The scene manager gets a factory because it has to be built with this
        // fixture's `assets`.
        ManagerHub::RegisterManager<UIManager>();
        ManagerHub::RegisterManager<SceneManager>([this](Engine::GameObject& object) {
            return object.AddComponent<SceneManager>(assets);
        });
        Engine::Task<void> init = hub->Initialize();
        RunUntilDone(init);
        scenes = ManagerHub::Scene();
        ui = ManagerHub::UI();
        ASSERT_NE(scenes, nullptr);
        ASSERT_NE(ui, nullptr);
        // Subscribed last, so nothing activated during the start-up is traced.
        _loaded = Engine::SceneManager::OnSceneLoaded(
            [](Engine::Scene& scene) { Trace().push_back("activated " + scene.Name()); });
    }

    void TearDown() override {
        // Registered tasks may hold references to locals of the finished test, so they must be
        // gone before another change can run.
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
    }

    /// A scene with "RootCanvas" > "MainCanvas" > "<name>Screen" (a SceneScreen).
    static void RegisterTestScene(const std::string& name) {
        // `name` is captured by value: the builder is stored and runs at each later load, long
        // after the caller's string has gone.
        Engine::SceneManager::RegisterScene(name, [name](Engine::Scene&) {
            Trace().push_back("build " + name);
            Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
            root->AddComponent<Engine::Canvas>();
            Engine::GameObject* main = Engine::GameObject::Create("MainCanvas", root);
            Engine::GameObject::Create(name + "Screen", main)->AddComponent<SceneScreen>();
            Engine::GameObject::Create("FloatingCanvas", root);
        });
    }

    template <typename T>
    void RunUntilDone(Engine::Task<T>& task, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i)
            loop.Tick();
        // A fatal assertion returns from this function, so GetResult is not reached on an
        // unfinished task. Many tests read the result again afterwards.
        ASSERT_TRUE(task.IsDone());
        task.GetResult();
    }
    /// Ticks until `done` holds; the frames it took, or -1.
    int TickUntil(const std::function<bool()>& done, int maxFrames = 200) {
        // Ticks before it checks, so a condition that already holds still costs one frame and
        // gives 1, never 0.
        for (int i = 1; i <= maxFrames; ++i) {
            loop.Tick();
            if (done())
                return i;
        }
        return -1;
    }
    /// Ticks until no change runs and no task waits.
    void Settle(int maxFrames = 200) {
        // The result is dropped: a change that does not end shows up in the caller's own checks.
        // The extra ticks let removals requested in the last frame take effect.
        TickUntil([this] { return !scenes->IsChangingScene(); }, maxFrames);
        for (int i = 0; i < 3; ++i)
            loop.Tick();
    }
    static std::string ActiveScene() {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->Name() : "";
    }

    Engine::Log::Capture log;
    Engine::Assets assets;
    Engine::Loop loop;
    // Both belong to the hub's objects and are valid from SetUp until TearDown resets the hub.
    SceneManager* scenes = nullptr;
    UIManager* ui = nullptr;

private:
    Engine::Connection _loaded;
};

}  // namespace SceneTest

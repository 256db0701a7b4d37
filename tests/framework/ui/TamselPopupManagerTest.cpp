/*
 * Runs the popup manager through sorting, reuse, culling, loading and teardown. SetUp registers
 * templates under keys that the POPUP_ATTRIBUTE specializations refer to, so showing a type reads
 * its attribute, loads the matching template and gives the test a popup to inspect. Traced popups
 * append their hooks to one global list, which lets a test compare the hook order as a single
 * string. Tests that expect a popup to be gone hold it in an Engine::Ref and run frames before
 * asking whether it is alive, because a raw pointer could not answer that.
 */
#include "framework/ui/TamselPopupManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/ui/PopupManager.h"
#include "tests/framework/ui/FrameworkUiFixture.h"

namespace {

using TamselFramework::UI::AssetBundle;
using TamselFramework::UI::EPopupLoadType;
using TamselFramework::UI::PopupAttribute;
using TamselFramework::UI::TamselPopup;

// Shared by every traced popup and kept for the whole process, so lines from one test would show
// up in the next if SetUp did not clear it.
std::vector<std::string> g_trace;

// Writes each hook to the trace under its tag.
class TracedPopup : public TamselPopup {
public:
    virtual const char* Tag() const = 0;

protected:
    void PrevOpen() override { g_trace.push_back(std::string(Tag()) + ".PrevOpen"); }
    void PostOpen() override { g_trace.push_back(std::string(Tag()) + ".PostOpen"); }
    void PrevClose() override { g_trace.push_back(std::string(Tag()) + ".PrevClose"); }
    void PostClose() override { g_trace.push_back(std::string(Tag()) + ".PostClose"); }
};

// Left non-final because two classes below derive from it; the tests use them to tell a match by
// base class from a match by exact type.
class AlphaPopup : public TracedPopup {
public:
    const char* Tag() const override { return "Alpha"; }
};
class DerivedAlphaPopup final : public AlphaPopup {
public:
    const char* Tag() const override { return "DerivedAlpha"; }
};
// Declares nothing itself; its base's attribute does not count.
class UndeclaredAlphaPopup final : public AlphaPopup {};

// Each N is a separate type, so showing several of them gives several popups instead of reusing
// one. They are not traced, as the tests using them look at order and lifetime only.
template <int N>
class NumberedPopup final : public TamselPopup {};

// Keeps the default open and close, which finish within the call, so its destruction is already
// due when Close returns.
class ClosingPopup final : public TracedPopup {
public:
    const char* Tag() const override { return "Closing"; }

protected:
    bool IsDestroyImmediatelyWhenClose() override { return true; }
};

// Opens and closes over half a second; destroyed once closed.
class SlidingPopup final : public TracedPopup {
public:
    const char* Tag() const override { return "Sliding"; }

protected:
    // Replaces the default opening, so it has to activate the object itself. PostOpen waits for
    // the callback, half a second after PrevOpen.
    void AnimationOpen(std::function<void()> callback) override {
        gameObject()->SetActive(true);
        Engine::Tweens::DelayedCall(0.5f, std::move(callback));
    }
    // The object stays active while the delay runs and is switched off just before the callback
    // lets the close finish. The delayed lambda holds a Ref instead of this, because the popup may
    // be gone when the tween fires; the null check covers that, and the callback is run either
    // way.
    void AnimationClose(std::function<void()> callback) override {
        Engine::Ref<Engine::GameObject> object = gameObject();
        Engine::Tweens::DelayedCall(0.5f, [object, callback] {
            if (Engine::GameObject* go = object.Get())
                go->SetActive(false);
            callback();
        });
    }
    bool IsDestroyImmediatelyWhenClose() override { return true; }
};

// The types from here to MismatchedPopup each stand for one special load case. What sets them
// apart is their attribute and template, not their code.
class CanvaslessPopup final : public TamselPopup {};
class BundledPopup final : public TamselPopup {};
class PackedPopup final : public TamselPopup {};
class UnloadedPopup final : public TamselPopup {};
class MisnamedPopup final : public TamselPopup {};
class MismatchedPopup final : public TamselPopup {};

// Used both for the attributes and for the template keys, so the two cannot drift apart. There are
// six entries: NumberedPopup<6> would index past the end in a constant expression and fail to
// compile.
constexpr const char* NUMBERED_PATHS[] = {"Test/Popup0", "Test/Popup1", "Test/Popup2",
                                          "Test/Popup3", "Test/Popup4", "Test/Popup5"};

}  // namespace

// These specializations have to leave the unnamed namespace, since they must be declared in a
// namespace that encloses the primary template. They also have to come before the first use of
// each type's attribute, so they precede the fixture. UndeclaredAlphaPopup gets none, and the load
// failure test depends on that.
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<AlphaPopup> =
    PopupAttribute{.path = "Test/AlphaPopup", .type = EPopupLoadType::RESOURCES};
// The one popup here that loads as an addressable; its path differs from its base's, so taking the
// wrong attribute would load the wrong template.
template <>
inline constexpr std::optional<PopupAttribute>
    TamselFramework::UI::POPUP_ATTRIBUTE<DerivedAlphaPopup> =
        PopupAttribute{.path = "Test/DerivedAlphaPopup", .type = EPopupLoadType::ADDRESSABLES};
// A partial specialization that covers every N at once; NumberedPopup<3> gets the path
// "Test/Popup3".
template <int N>
inline constexpr std::optional<PopupAttribute>
    TamselFramework::UI::POPUP_ATTRIBUTE<NumberedPopup<N>> =
        PopupAttribute{.path = NUMBERED_PATHS[N], .type = EPopupLoadType::RESOURCES};
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<ClosingPopup> =
    PopupAttribute{.path = "Test/ClosingPopup", .type = EPopupLoadType::RESOURCES};
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<SlidingPopup> =
    PopupAttribute{.path = "Test/SlidingPopup", .type = EPopupLoadType::RESOURCES};
template <>
inline constexpr std::optional<PopupAttribute>
    TamselFramework::UI::POPUP_ATTRIBUTE<CanvaslessPopup> =
        PopupAttribute{.path = "Test/CanvaslessPopup", .type = EPopupLoadType::RESOURCES};
// The path is the name inside the bundle. The bundle's own name comes in front of it, so the
// template is registered as "PopupBundle/BundledPopup".
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<BundledPopup> =
    PopupAttribute{.path = "BundledPopup", .type = EPopupLoadType::ASSET_BUNDLE};
// Registered under both "PopupBundle/" and "PopupPack/", so the load can succeed from either one
// and the deploy level decides which is used.
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<PackedPopup> =
    PopupAttribute{.path = "PackedPopup", .type = EPopupLoadType::ASSET_PACK};
// The path names a real template, so the load type NONE is the only reason for this popup to fail.
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<UnloadedPopup> =
    PopupAttribute{.path = "Test/AlphaPopup", .type = EPopupLoadType::NONE};
// SetUp registers no template under this path, so the lookup itself fails.
template <>
inline constexpr std::optional<PopupAttribute> TamselFramework::UI::POPUP_ATTRIBUTE<MisnamedPopup> =
    PopupAttribute{.path = "Test/NoSuchPopup", .type = EPopupLoadType::RESOURCES};
// Points at a template made for another class.
template <>
inline constexpr std::optional<PopupAttribute>
    TamselFramework::UI::POPUP_ATTRIBUTE<MismatchedPopup> =
        PopupAttribute{.path = "Test/AlphaPopup", .type = EPopupLoadType::RESOURCES};

namespace {

// Gives each test the manager, an empty trace and the templates. A new popup type needs an
// attribute above and a template in SetUp with the same key.
class TamselPopupManagerTest : public FrameworkTest::FrameworkUiFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, before the manager is fetched and templates are registered.
        FrameworkUiFixture::SetUp();
        g_trace.clear();
        _manager = &PopupManager::Instance();
        Popup<AlphaPopup>("Test/AlphaPopup");
        Popup<DerivedAlphaPopup>("Test/DerivedAlphaPopup");
        Numbered<0>();
        Numbered<1>();
        Numbered<2>();
        Numbered<3>();
        Numbered<4>();
        Numbered<5>();
        Popup<ClosingPopup>("Test/ClosingPopup");
        Popup<SlidingPopup>("Test/SlidingPopup");
        // Built by hand because the Popup helper would add a Canvas, and this template has to lack
        // one.
        EnsureTemplate("Test/CanvaslessPopup", [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<CanvaslessPopup>();
        });
        Popup<BundledPopup>("PopupBundle/BundledPopup");
        // Two templates with the same popup name under different bundles; the bundle test tells
        // them apart by their full key.
        Popup<PackedPopup>("PopupBundle/PackedPopup");
        Popup<PackedPopup>("PopupPack/PackedPopup");
    }

    /// A template of a popup on its own canvas.
    template <typename T>
    static void Popup(const std::string& key) {
        EnsureTemplate(key, [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<T>();
        });
    }
    template <int N>
    static void Numbered() {
        Popup<NumberedPopup<N>>(NUMBERED_PATHS[N]);
    }

    // Dereferences the canvas unchecked, so it must not be called for CanvaslessPopup or for a
    // null popup.
    static int SortingOrder(const TamselPopup* popup) {
        return popup->GetComponent<Engine::Canvas>()->SortingOrder();
    }

    // Joins the hooks with single spaces, giving for example "Alpha.PrevOpen Alpha.PostOpen". An
    // empty trace gives an empty string, which tests use to show that no hook ran.
    std::string Trace() const {
        std::string out;
        for (const auto& line : g_trace)
            out += (out.empty() ? "" : " ") + line;
        return out;
    }

    // Not owned. A test that destroys the manager's object must not use this pointer after the
    // next frame.
    PopupManager* _manager = nullptr;
};

// The order given on each Show equals 100 plus the number of popups open at that moment, counted
// before a new one opens.
TEST_F(TamselPopupManagerTest, EachPopupIsSortedAboveThePopupsOpenBeforeIt) {
    auto* first = _manager->Show<NumberedPopup<0>>();
    auto* second = _manager->Show<NumberedPopup<1>>();
    // No popup was open before the first, so 100 + 0; one was open before the second, so 100 + 1.
    EXPECT_EQ(SortingOrder(first), 100);
    EXPECT_EQ(SortingOrder(second), 101);

    // An open popup shown again counts itself, so it stays on top of the other one.
    EXPECT_EQ(_manager->Show<NumberedPopup<0>>(), first);
    // Both popups are open and the first counts itself, so 100 + 2.
    EXPECT_EQ(SortingOrder(first), 102);

    auto* third = _manager->Show<NumberedPopup<2>>();
    EXPECT_EQ(SortingOrder(third), 102);

    // A closed popup does not count.
    second->Close();
    auto* fourth = _manager->Show<NumberedPopup<3>>();
    // The first and third are open and the second is closed, so 100 + 2 again.
    EXPECT_EQ(SortingOrder(fourth), 102);
    EXPECT_EQ(_manager->GetActivatedPopupCount(), 3);
    EXPECT_EQ(_manager->GetPopupListCount(), 4);
    // 104 is 100 plus the four popups in the list. The closed one is included here, unlike in the
    // orders given by Show, which follow the open popups.
    EXPECT_EQ(_manager->GetLastSortingOrder(), 104);
}

TEST_F(TamselPopupManagerTest, AnEmptyListAnswersTheBaseOrderAndNoPopups) {
    EXPECT_EQ(_manager->GetLastSortingOrder(), 100);
    EXPECT_EQ(_manager->GetPopupListCount(), 0);
    EXPECT_EQ(_manager->GetActivatedPopupCount(), 0);
    EXPECT_EQ(_manager->GetPopup<AlphaPopup>(), nullptr);
    // Culling an empty list has to be harmless and leave the count at zero.
    _manager->DestroyInactivePopup();
    EXPECT_EQ(_manager->GetPopupListCount(), 0);
}

TEST_F(TamselPopupManagerTest, CullingDestroysTheOldestClosedPopupsUntilTwoAreLeft) {
    // In list order: closed, open, closed, closed, closed.
    std::vector<TamselPopup*> popups = {
        _manager->Show<NumberedPopup<0>>(), _manager->Show<NumberedPopup<1>>(),
        _manager->Show<NumberedPopup<2>>(), _manager->Show<NumberedPopup<3>>(),
        _manager->Show<NumberedPopup<4>>()};
    // Closed only after all five were shown, so no cull could happen while they were being made.
    // That leaves four closed popups and popup 1 open.
    for (int closed : {0, 2, 3, 4})
        popups[static_cast<std::size_t>(closed)]->Close();
    std::vector<Engine::Ref<TamselPopup>> refs(popups.begin(), popups.end());

    // Showing a type not made yet culls before making it.
    auto* fresh = _manager->Show<NumberedPopup<5>>();
    ASSERT_NE(fresh, nullptr);
    Frames(1);
    EXPECT_FALSE(refs[0].IsAlive());
    EXPECT_TRUE(refs[1].IsAlive());
    EXPECT_FALSE(refs[2].IsAlive());
    EXPECT_TRUE(refs[3].IsAlive());
    EXPECT_TRUE(refs[4].IsAlive());
    // Five popups minus two culled plus the new one.
    EXPECT_EQ(_manager->GetPopupListCount(), 4);
    EXPECT_EQ(_manager->GetPopup<NumberedPopup<0>>(), nullptr);
    EXPECT_EQ(_manager->GetPopup<NumberedPopup<3>>(), refs[3].Get());

    // Two closed popups are kept as they are.
    _manager->DestroyInactivePopup();
    Frames(1);
    EXPECT_TRUE(refs[3].IsAlive());
    EXPECT_TRUE(refs[4].IsAlive());
    EXPECT_EQ(_manager->GetPopupListCount(), 4);
}

// Show accepts a listed popup of a derived class, while GetPopup compares the exact type. The two
// lookups therefore answer differently for the same list.
TEST_F(TamselPopupManagerTest, ShowReusesASubclassButGetPopupMatchesOnlyTheExactType) {
    auto* derived = _manager->Show<DerivedAlphaPopup>();
    ASSERT_NE(derived, nullptr);
    derived->Close();

    EXPECT_EQ(_manager->GetPopup<AlphaPopup>(), nullptr);
    EXPECT_EQ(_manager->GetPopup<DerivedAlphaPopup>(), derived);
    // Getting the derived popup back means that no AlphaPopup template was loaded, so the count
    // stays at one.
    EXPECT_EQ(_manager->Show<AlphaPopup>(), derived);
    EXPECT_EQ(_manager->GetPopupListCount(), 1);
}

TEST_F(TamselPopupManagerTest, APopupIsMadeInactiveUnderTheManagerAndReusedWithNewCallbacks) {
    // Create on its own only makes the popup: it is inactive and no hook has run. The later Show
    // finds it in the list and opens it.
    auto* made = _manager->Create<AlphaPopup>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->Parent(), _manager->gameObject());
    EXPECT_FALSE(made->gameObject()->ActiveSelf());
    EXPECT_EQ(Trace(), "");

    std::vector<std::string> calls;
    // onCreated runs although this popup already existed, so callers can rely on it at every
    // successful Show and must not take it as a sign of a new object.
    auto* shown = _manager->Show<AlphaPopup>(
        [&](AlphaPopup* popup) { calls.push_back(popup == made ? "created" : "other"); },
        [&] { calls.push_back("closed 1"); });
    EXPECT_EQ(shown, made);
    EXPECT_TRUE(made->gameObject()->ActiveSelf());
    made->Close();
    EXPECT_FALSE(made->gameObject()->ActiveSelf());
    EXPECT_EQ(Trace(), "Alpha.PrevOpen Alpha.PostOpen Alpha.PrevClose Alpha.PostClose");

    // The next Show hands the same popup to onCreated and replaces its close callback.
    _manager->Show<AlphaPopup>([&](AlphaPopup*) { calls.push_back("created again"); },
                               [&] { calls.push_back("closed 2"); });
    made->Close();
    // "closed 1" appears once: had the second Show added its callback instead of replacing the old
    // one, it would appear again after the second Close.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"created", "closed 1", "created again", "closed 2"}));
    EXPECT_EQ(_manager->GetPopupListCount(), 1);
}

TEST_F(TamselPopupManagerTest, APopupThatIsNotKeptIsDestroyedRightAfterItsCloseAnimation) {
    Engine::Ref<TamselPopup> closing = _manager->Show<ClosingPopup>();
    Engine::Ref<TamselPopup> sliding = _manager->Show<SlidingPopup>();
    ASSERT_TRUE(closing && sliding);
    // Closing has no animation, so both its hooks ran inside Show; Sliding still waits for its
    // tween before PostOpen.
    EXPECT_EQ(Trace(), "Closing.PrevOpen Closing.PostOpen Sliding.PrevOpen");
    Frames(35);  // past the half-second opening
    EXPECT_EQ(g_trace.back(), "Sliding.PostOpen");

    // Without an animation it goes at once.
    closing->Close();
    // The popup leaves the list inside Close, before the frame in which its object is gone.
    EXPECT_EQ(_manager->GetPopupListCount(), 1);
    Frames(1);
    EXPECT_FALSE(closing.IsAlive());

    g_trace.clear();
    sliding->Close();
    EXPECT_EQ(Trace(), "Sliding.PrevClose");
    // A popup that is still animating its close stays in the list; it is removed when the close
    // callback runs.
    EXPECT_EQ(_manager->GetPopupListCount(), 1);
    // 20 frames end before the half-second close does; the 15 after them bring the total to 35,
    // the number that also covered the opening.
    Frames(20);
    EXPECT_TRUE(sliding.IsAlive());
    EXPECT_TRUE(sliding->gameObject()->ActiveSelf());
    Frames(15);
    EXPECT_EQ(Trace(), "Sliding.PrevClose Sliding.PostClose");
    EXPECT_EQ(_manager->GetPopupListCount(), 0);
    Frames(1);
    EXPECT_FALSE(sliding.IsAlive());
}

TEST_F(TamselPopupManagerTest, APopupWithoutACanvasIsShownUnsorted) {
    auto* popup = _manager->Show<CanvaslessPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<Engine::Canvas>(), nullptr);
    // A missing canvas skips the sorting but must not stop the popup from opening.
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
}

TEST_F(TamselPopupManagerTest, APopupDestroyedElsewhereIsForgottenAndMadeAgain) {
    Engine::Ref<TamselPopup> first = _manager->Show<AlphaPopup>();
    // Bypasses Close, so the manager has to notice by itself that its entry is dead.
    Engine::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(_manager->GetPopupListCount(), 0);
    EXPECT_EQ(_manager->GetActivatedPopupCount(), 0);
    auto* second = _manager->Show<AlphaPopup>();
    ASSERT_NE(second, nullptr);
    // Had the destroyed popup still counted as open, this would be 101.
    EXPECT_EQ(SortingOrder(second), 100);
    EXPECT_EQ(_manager->GetPopupListCount(), 1);
}

// In every case Show returns null, leaves onCreated uncalled and adds nothing to the list.
TEST_F(TamselPopupManagerTest, APopupThatCannotBeLoadedIsLoggedAndNotShown) {
    struct Case {
        const char* name;
        std::function<TamselPopup*(PopupManager&, bool&)> show;
        std::vector<const char*> errors;
    };
    // Turns a type into a function with one common signature, so different popup types fit in one
    // table. The type_identity tag carries the type without constructing a popup.
    auto show = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](PopupManager& manager, bool& created) -> TamselPopup* {
            return manager.Show<T>([&](T*) { created = true; });
        };
    };
    const char* const PATH_SUFFIX = "의 Popup 어트리뷰트 path를 확인해주세요.";
    const std::vector<Case> cases = {
        {"no attribute of its own",
         show(std::type_identity<UndeclaredAlphaPopup>{}),
         {"[ TamselPopupManager ] 팝업 로드 실패. UndeclaredAlphaPopup에 Popup 어트리뷰트를 "
          "추가해주세요."}},
        {"load type NONE",
         show(std::type_identity<UnloadedPopup>{}),
         {"[ TamselPopupManager ] 팝업 로드 실패. UnloadedPopup"}},
        {"a path that is no template",
         show(std::type_identity<MisnamedPopup>{}),
         {"[ TamselPopupManager ] 팝업 로드 실패. MisnamedPopup"}},
        {"a template of another class",
         show(std::type_identity<MismatchedPopup>{}),
         {"[ TamselPopupManager ] 팝업 로드 실패. MismatchedPopup"}},
        {"no asset bundle",
         show(std::type_identity<BundledPopup>{}),
         {"[ TamselPopupManager ] 에셋번들이 null 입니다.",
          "[ TamselPopupManager ] 팝업 로드 실패. BundledPopup"}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message logged by an earlier case cannot satisfy this one.
        Engine::Log::Capture capture;
        bool created = false;
        EXPECT_EQ(c.show(*_manager, created), nullptr) << c.name;
        EXPECT_FALSE(created) << c.name;
        for (const char* error : c.errors)
            EXPECT_TRUE(capture.Contains(error, Engine::LogLevel::Error))
                << c.name << ": " << error;
        // Without an attribute there is no path to check, so that case logs advice to add one; the
        // others must log the reminder about the path.
        if (std::string(c.name) != "no attribute of its own") {
            EXPECT_TRUE(capture.Contains(PATH_SUFFIX, Engine::LogLevel::Error)) << c.name;
        }
        EXPECT_EQ(_manager->GetPopupListCount(), 0) << c.name;
    }
    // Lets pending destruction finish first. MismatchedPopup's path leads to the AlphaPopup
    // template, so the search for AlphaPopup would find an instance left over from the failed
    // load.
    Frames(1);
    EXPECT_TRUE(Engine::FindObjectsOfType<MismatchedPopup>(true).empty());
    EXPECT_TRUE(Engine::FindObjectsOfType<AlphaPopup>(true).empty());
}

// BundledPopup loads from the asset bundle at each level. PackedPopup takes the asset pack only at
// SERVICE, and does not fall back to the bundle if the pack is absent.
TEST_F(TamselPopupManagerTest, BundledPopupsLoadFromTheBundleOfTheirKindAndDeployLevel) {
    struct Case {
        const char* deploy;
        bool withPack;
        const char* expectedParentKey;  // the bundle it came from; null: nothing loads
        const char* error;
    };
    const Case cases[] = {
        {"DEV", false, "PopupBundle", nullptr},
        {"STAGE", true, "PopupBundle", nullptr},
        {"SERVICE", true, "PopupPack", nullptr},
        {"SERVICE", false, nullptr, "[ TamselPopupManager ] 에셋팩이 null 입니다."},
    };
    for (const Case& c : cases) {
        _settings.WriteBuildSetting(c.deploy);
        // The setting just written has to be read afresh; one loaded earlier could still hold the
        // previous case's deploy level.
        TamselFramework::BuildSetting::BuildSetting::Unload();
        // A manager of its own for each case, so no popup or bundle carries over and the fixture's
        // manager stays as it was.
        auto* object = Engine::GameObject::Create(std::string("Manager ") + c.deploy);
        auto* manager = object->AddComponent<PopupManager>();
        manager->_popupAssetBundle = AssetBundle("PopupBundle");
        if (c.withPack)
            manager->_popupAssetPack = AssetBundle("PopupPack");

        Engine::Log::Capture capture;
        auto* bundled = manager->Show<BundledPopup>();
        auto* packed = manager->Show<PackedPopup>();
        EXPECT_NE(bundled, nullptr) << c.deploy;
        if (c.expectedParentKey == nullptr) {
            EXPECT_EQ(packed, nullptr) << c.deploy;
            EXPECT_TRUE(capture.Contains(c.error, Engine::LogLevel::Error)) << c.deploy;
        } else {
            ASSERT_NE(packed, nullptr) << c.deploy;
            EXPECT_EQ(packed->gameObject()->Name(), "PackedPopup(Clone)");
            // Both templates give the same clone name, so the reference count of the full key
            // shows which bundle was used.
            EXPECT_EQ(Engine::Assets::Main().ReferenceCount(std::string(c.expectedParentKey) +
                                                            "/PackedPopup"),
                      1)
                << c.deploy;
        }
        // Takes the manager's popups with it at once. DEV and STAGE both expect a count of exactly
        // 1 on the same key, so the first must be released before the second loads.
        Engine::DestroyImmediate(object);
    }
}

TEST_F(TamselPopupManagerTest, TheGameManagerIsFoundOrMadeOnceAndKeptAcrossScenes) {
    EXPECT_EQ(&PopupManager::Instance(), _manager);
    EXPECT_EQ(_manager->gameObject()->Name(), "PopupManager");
    EXPECT_TRUE(_manager->gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(Engine::FindObjectsOfType<PopupManager>().size(), 1u);
    EXPECT_EQ(_manager->SORT_ORDER(), 100);

    // Once it is gone, a manager placed in the scene is adopted.
    Engine::Destroy(_manager->gameObject());
    Frames(1);
    // Placed before Instance is called, so Instance has one to find and does not make a second.
    auto* placed = Engine::GameObject::Create("Placed")->AddComponent<PopupManager>();
    EXPECT_EQ(&PopupManager::Instance(), placed);
    EXPECT_TRUE(placed->gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(Engine::FindObjectsOfType<PopupManager>().size(), 1u);
}

}  // namespace

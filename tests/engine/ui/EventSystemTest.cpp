#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vector2;

// Records every pointer event it gets, by name and object.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin@" + Pos(e)); }
    void OnDrag(PointerEventData& e) override { Add("drag@" + Pos(e)); }
    void OnEndDrag(PointerEventData& e) override { Add("end@" + Pos(e)); }

private:
    void Add(const std::string& what) { _log->push_back(Name() + ":" + what); }
    static std::string Pos(const PointerEventData& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
    std::vector<std::string>* _log;
};

// Records presses only, so a drag goes on to whatever drag handler is above.
class PressRecorder : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
public:
    explicit PressRecorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { _log->push_back(Name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { _log->push_back(Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { _log->push_back(Name() + ":click"); }

private:
    std::vector<std::string>* _log;
};

class EventSystemTest : public QuillmoorTest::UiFixture {
protected:
    std::string TopAt(Vector2 screen) {
        auto hits = Engine::EventSystem::Current().RaycastAll(screen);
        return hits.empty() ? std::string("-") : hits.front().gameObject->Name();
    }
    std::vector<std::string> _log;
};

TEST_F(EventSystemTest, RaycastOrderBySortingOrderThenSiblingOrder) {
    // Screen centre is canvas (0, 0) with the 1080 x 1920 reference at scale 1.
    Engine::Canvas* low = MakeCanvas("Low", 5);
    Engine::Canvas* high = MakeCanvas("High", 20);
    MakeImage("LowBig", low->gameObject(), {0, 0}, {1000, 1000});
    MakeImage("HighLeft", high->gameObject(), {-300, 0}, {200, 200});
    MakeImage("First", high->gameObject(), {300, 0}, {200, 200});
    MakeImage("Second", high->gameObject(), {320, 0}, {200, 200});  // later sibling: on top
    Engine::Image* hidden = MakeImage("Ghost", high->gameObject(), {0, 300}, {200, 200});
    hidden->SetRaycastTarget(false);
    // A nested canvas with its own sorting goes above its parent's other children.
    GameObject* nestedGo = GameObject::Create("Nested", high->gameObject());
    nestedGo->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
    auto* nested = nestedGo->AddComponent<Engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(30);
    nestedGo->AddComponent<Engine::GraphicRaycaster>();
    MakeImage("NestedTop", nestedGo, {-300, 0}, {50, 50});
    // A nested canvas without a raycaster takes no hits.
    GameObject* deafGo = GameObject::Create("Deaf", high->gameObject());
    deafGo->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
    deafGo->AddComponent<Engine::Canvas>();
    MakeImage("DeafImage", deafGo, {0, -300}, {200, 200});
    Frames(1);

    struct Case {
        Vector2 screen;
        const char* top;
    };
    const Case cases[] = {
        {{540 - 300, 960}, "NestedTop"},  // nested override 30 > High 20
        {{540 - 360, 960}, "HighLeft"},   // outside NestedTop, High 20 > Low 5
        {{540 + 310, 960}, "Second"},     // both siblings: the later one
        {{540 + 210, 960}, "First"},      // only First reaches here
        {{540, 960 + 300}, "LowBig"},     // Ghost ignores rays
        {{540, 960 - 300}, "LowBig"},     // Deaf has no raycaster
        {{540, 960 + 900}, "-"},          // nothing there
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopAt(c.screen), c.top) << c.screen.x << "," << c.screen.y;

    // A canvas group that does not block lets rays through to what is below.
    auto* group = high->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt({540 + 310, 960}), "LowBig");
    // ...except under a nested group that ignores its parents.
    auto* own = GameObject::Find("Second")->AddComponent<Engine::CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopAt({540 + 310, 960}), "Second");
    // A zero-scale element (a screen in its first frame) takes no hits.
    GameObject::Find("Second")->transform()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(TopAt({540 + 310, 960}), "LowBig");
}

TEST_F(EventSystemTest, DragDeliveryThroughNestedCanvases) {
    Engine::Canvas* root = MakeCanvas("Root", 0);
    GameObject* mainGo = GameObject::Create("MainCanvas", root->gameObject());
    auto* mainRect = mainGo->AddComponent<Engine::RectTransform>();
    mainRect->SetAnchorMin({0, 0});
    mainRect->SetAnchorMax({1, 1});
    mainRect->SetSizeDelta({0, 0});
    mainGo->AddComponent<Engine::Canvas>();
    mainGo->AddComponent<Engine::GraphicRaycaster>();
    Engine::Image* slot = MakeImage("Slot", mainGo, {0, -800}, {200, 200});
    // The recorder sits on the slot's parent: events bubble up to the nearest handler.
    GameObject* icon = MakeImage("Icon", slot->gameObject(), {0, 0}, {100, 100})->gameObject();
    slot->gameObject()->AddComponent<Recorder>(&_log);
    (void)icon;
    auto script = Script();
    double t = NextFrameTime();
    script->Down(t, {540, 160});
    script->Move(t + 0.1, {545, 165});  // under the threshold: no drag yet
    script->Move(t + 0.2, {540, 400});
    script->Move(t + 0.3, {600, 900});
    script->Up(t + 0.4, {600, 900});
    Frames(40);
    EXPECT_EQ(_log,
              (std::vector<std::string>{"Slot:down", "Slot:begin@540,400", "Slot:drag@540,400",
                                        "Slot:drag@600,900", "Slot:up", "Slot:end@600,900"}));

    // Press and release without moving: down, up, click.
    _log.clear();
    script->Tap(Engine::Time::UnscaledElapsedTime() + 0.05, {540, 160});
    Frames(5);
    EXPECT_EQ(_log, (std::vector<std::string>{"Slot:down", "Slot:up", "Slot:click"}));

    // Released elsewhere: no click.
    _log.clear();
    double u = NextFrameTime();
    script->Down(u, {540, 160});
    script->Up(u + 0.05, {100, 1800});
    Frames(5);
    EXPECT_EQ(_log, (std::vector<std::string>{"Slot:down", "Slot:up"}));
}

TEST_F(EventSystemTest, ADragInAScrollViewTakesThePressFromItsButton) {
    Engine::Canvas* root = MakeCanvas("Root", 0);
    Engine::Image* view = MakeImage("View", root->gameObject(), {0, 0}, {800, 800});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    GameObject* contentGo = GameObject::Create("Content", view->gameObject());
    auto* content = contentGo->AddComponent<Engine::RectTransform>();
    content->SetSizeDelta({800, 2400});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    Engine::Image* item = MakeImage("Item", contentGo, {0, 0}, {400, 200});
    auto* button = item->gameObject()->AddComponent<Engine::Button>();
    int clicks = 0;
    Engine::Connection c = button->OnClick.Connect([&] { ++clicks; });
    item->gameObject()->AddComponent<PressRecorder>(&_log);  // sees what the button sees
    Frames(1);

    auto script = Script();
    double t = NextFrameTime();
    script->Tap(t, {540, 960});
    script->Drag(t + 0.1, {540, 960}, {540, 1260}, 0.2);
    Frames(30);
    EXPECT_EQ(clicks, 1);  // the tap clicked; the drag did not
    EXPECT_EQ(_log, (std::vector<std::string>{"Item:down", "Item:up", "Item:click", "Item:down",
                                              "Item:up"}));
    // The drag starts at the first move past the threshold (25 px into the 300 px move).
    EXPECT_NEAR(content->AnchoredPosition().y, 275.0f, 1e-3f);

    // Disabled, the scroll view ignores drags.
    scroll->SetEnabled(false);
    double u = NextFrameTime();
    script->Drag(u, {540, 960}, {540, 1160}, 0.1);
    Frames(20);
    EXPECT_NEAR(content->AnchoredPosition().y, 275.0f, 1e-3f);
}

}  // namespace

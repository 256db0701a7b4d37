/*
 * Finds the UI graphics under a pointer and sends press, drag, click and drop events to handlers
 * at or above the top one. RunInputPhase polls the source and hands each event to Process, which
 * keeps one entry per held pointer and chooses Down, Move or Up. Each of these raycasts again;
 * Down records the press and drag targets that Move and Up work from. An entry is stored after
 * Down has run and removed before Up runs, so a pointer that is not held sends nothing when it
 * moves.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

struct Hit {
    RaycastResult result;
    bool overlay = false;
    int rootIndex = 0;
};

bool HasRaycaster(const Canvas* canvas) {
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->Enabled();
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (Canvas* canvas : go->GetComponents<Canvas>()) {
        if (canvas->Enabled())
            return canvas;
    }
    return nullptr;
}

// Walks one canvas tree parent first, sharing `depth` by reference through the recursion, so a
// graphic gets a higher number than its parents and earlier siblings. With a panel at 0, a button
// on it at 1 and the button's label at 2, the label sorts to the top. An inactive object ends the
// walk for its whole subtree.
void Collect(GameObject* go, Canvas* canvas, Vector2 screen, Vector3 world, Camera* camera,
             int& depth, bool overlay, int rootIndex, std::vector<Hit>& hits) {
    if (!go->ActiveInHierarchy())
        return;
    // An enabled canvas further down takes over for this object and its children: its raycaster
    // and sorting order count from here, while the camera and overlay flag stay those of the root.
    if (Canvas* own = EnabledCanvasOn(go))
        canvas = own;
    bool canHit = canvas != nullptr && HasRaycaster(canvas);
    for (Component* component : go->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic == nullptr || !graphic->IsActiveAndEnabled())
            continue;
        int myDepth = depth++;
        if (!canHit || !graphic->RaycastTarget())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(graphic->transform());
        if (rect == nullptr)
            continue;
        Vector3 scale = rect->LossyScale();
        if (scale.x == 0.0f || scale.y == 0.0f)
            continue;  // a collapsed element covers nothing
        if (!rect->ContainsWorldPoint(world))
            continue;
        // Raycast asks only the filters on the object and its parents, so the rectangle has to be
        // tested before it.
        if (!graphic->Raycast(screen, camera))
            continue;
        Hit hit;
        hit.result.gameObject = go;
        hit.result.graphic = graphic;
        hit.result.eventCamera = camera;
        hit.result.sortingOrder = canvas->EffectiveSortingOrder();
        hit.result.depth = myDepth;
        hit.result.screenPosition = screen;
        hit.overlay = overlay;
        hit.rootIndex = rootIndex;
        hits.push_back(std::move(hit));
    }
    for (GameObject* child : go->Children()) {
        Collect(child, canvas, screen, world, camera, depth, overlay, rootIndex, hits);
    }
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Hit> hits;
    int rootIndex = 0;
    std::vector<Canvas*> canvases = ComponentRegistry<Canvas>::All();
    for (Canvas* canvas : canvases) {
        // Only root canvases start a walk. Collect reaches the others through the hierarchy, and
        // starting from them too would report their graphics twice.
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas())
            continue;
        Camera* camera = canvas->EventCamera();
        Vector3 world{screen.x, screen.y, 0.0f};
        if (camera != nullptr)
            world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        int depth = 0;
        Collect(canvas->gameObject(), canvas, screen, world, camera, depth, camera == nullptr,
                rootIndex++, hits);
    }
    // Depth restarts at 0 for each root canvas, so it is compared last, once the root is known to
    // be the same. An overlay hit with order 0 still beats a camera canvas hit with order 5;
    // between roots of equal order, the one later in the registry wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay)
            return a.overlay;
        if (a.result.sortingOrder != b.result.sortingOrder) {
            return a.result.sortingOrder > b.result.sortingOrder;
        }
        if (a.rootIndex != b.rootIndex)
            return a.rootIndex > b.rootIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Hit& hit : hits)
        out.push_back(std::move(hit.result));
    return out;
}

RaycastResult EventSystem::RaycastTop(Vector2 screen) const {
    std::vector<RaycastResult> all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data != nullptr && data->pointerPressRaycast.IsValid();
}

// The pointer leads into a std::map entry, so it survives changes to other entries but dangles
// once this one is erased by an up, a repeated down or Reset.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Reset() {
    _pointers.clear();
}

void EventSystem::Process(const PointerEvent& event) {
    auto it = _pointers.find(event.pointerId);
    if (event.kind == PointerEventKind::Down) {
        if (it != _pointers.end()) {
            // A second down without an up: end the first press where it was.
            PointerEventData old = it->second;
            _pointers.erase(it);
            Up(old);
        }
        PointerEventData data;
        data.pointerId = event.pointerId;
        data.position = event.position;
        data.pressPosition = event.position;
        Down(data);
        _pointers[event.pointerId] = std::move(data);
        return;
    }
    if (it == _pointers.end())
        return;  // moves and ups of a pointer that is not down
    PointerEventData& data = it->second;
    // Needs the old position, so it comes before the overwrite: from (100, 50) to (103, 54) gives
    // (3, 4).
    data.delta = event.position - data.position;
    data.position = event.position;
    if (event.kind == PointerEventKind::Move) {
        Move(data);
    } else {
        // Whatever is neither Down nor Move ends the press. The data leaves the map first, so
        // handlers that ask Pointer() during the release already find this pointer up.
        PointerEventData released = std::move(data);
        _pointers.erase(it);
        Up(released);
    }
}

void EventSystem::Down(PointerEventData& data) {
    data.pointerCurrentRaycast = RaycastTop(data.position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.dragging = false;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler the click handler's object is remembered instead, so that Up can
    // compare it with the click handler under the release point.
    if (pressed == nullptr)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = data.pointerDrag.Get()) {
        // Runs before any Move, so a handler that clears `useDragThreshold` here makes the first
        // move start the drag.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::Move(PointerEventData& data) {
    data.pointerCurrentRaycast = RaycastTop(data.position);
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr)
        return;
    if (!data.dragging) {
        float moved = Vector2::Distance(data.pressPosition, data.position);
        // Measured straight from the press point, not summed along the path. With a threshold of
        // 10, a press at (0, 0) is not yet a drag at (6, 0) but becomes one at (6, 8).
        if (!data.useDragThreshold || moved >= static_cast<float>(_pixelDragThreshold)) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging)
        return;
    // A drag takes the press away from a different object (a button inside a scroll view).
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // The pressed object gets its up now because Up will no longer reach it. When press and
        // drag target are the same object this is skipped, and a release over it still clicks
        // after a drag.
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* target = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Up(PointerEventData& data) {
    data.pointerCurrentRaycast = RaycastTop(data.position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = data.pointerPress.Get();
    // Objects are compared, not graphics, so pressing a button's label and releasing on its
    // background clicks. If a child's down handler took the press, a click handler on its parent
    // gets no click.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.Get() != nullptr && data.dragging) {
        // Sent before OnEndDrag and before the fields are cleared, so a drop handler can still
        // read `pointerDrag`.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over,
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::RunInputPhase() {
    Input::BeginFrame();
    Canvas::UpdateAllCanvases();
    IInputSource* source = Input::Source();
    if (source == nullptr)
        return;
    // Reused across frames so the steady state allocates nothing.
    static std::vector<PointerEvent> events;
    events.clear();
    source->Poll(Time::UnscaledElapsedTime(), events);
    for (const PointerEvent& event : events) {
        Input::Apply(event);
        Current().Process(event);
    }
}

}  // namespace Engine

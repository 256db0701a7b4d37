// What the event system hands to pointer handlers, and the handler interfaces a component
// implements to receive them. A handler is found on the object hit by the pointer or the
// nearest parent that has one, and only active, enabled components receive events.
#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Engine {

class Camera;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    /// Null for an overlay canvas.
    Ref<Camera> eventCamera;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject.IsAlive(); }
};

struct PointerEventData {
    int pointerId = 0;
    /// Pixels of the virtual screen.
    Vector2 position;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// The object that got the press (its down handler), or the click handler's object.
    Ref<GameObject> pointerPress;
    /// The object the pointer hit when it went down.
    Ref<GameObject> rawPointerPress;
    /// The object that receives drag events.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    /// The camera of the canvas hit at press time (null for overlay).
    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    /// The camera of the canvas under the pointer now.
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Told when a press lands on an object that could be dragged, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

/// Sends an event to handlers.
struct ExecuteEvents {
    /// Calls `call` on every active, enabled component of `target` that implements I;
    /// false when none does.
    template <typename I, typename F>
    static bool Execute(GameObject* target, F&& call) {
        if (target == nullptr)
            return false;
        std::vector<Ref<Component>> handlers;
        for (Component* c : target->Components()) {
            if (dynamic_cast<I*>(c) != nullptr && c->IsActiveAndEnabled())
                handlers.emplace_back(c);
        }
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (c != nullptr && c->IsActiveAndEnabled())
                call(*dynamic_cast<I*>(c));
        }
        return !handlers.empty();
    }

    /// The object at or above `start` with an active, enabled handler of I; null if none.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* go = start; go != nullptr; go = go->Parent()) {
            for (Component* c : go->Components()) {
                if (dynamic_cast<I*>(c) != nullptr && c->IsActiveAndEnabled())
                    return go;
            }
        }
        return nullptr;
    }

    /// Execute on the handler found from `start` upwards; the object that handled it, or null.
    template <typename I, typename F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
        GameObject* handler = GetEventHandler<I>(start);
        if (handler != nullptr)
            Execute<I>(handler, std::forward<F>(call));
        return handler;
    }
};

}  // namespace Engine

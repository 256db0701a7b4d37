/*
 * Keeps a process-wide table of pointers by id, which the static functions fill and query, along
 * with the input source. Each frame BeginFrame has to run before that frame's Apply calls, because
 * it drops the down and up flags they set; queries then read the result. An entry appears with a
 * pointer's first event and stays until Reset, so a released pointer keeps its last position.
 */
#include "engine/input/Input.h"

#include <map>

#include "engine/ui/UiSystems.h"

namespace Engine {

namespace {

struct PointerState {
    bool held = false;
    bool down = false;
    bool up = false;
    Vector2 position;
};

struct InputState {
    std::map<int, PointerState> pointers;
    std::shared_ptr<IInputSource> source;
};

InputState& State() {
    static InputState state;
    return state;
}

const PointerState* Find(int id) {
    auto it = State().pointers.find(id);
    return it == State().pointers.end() ? nullptr : &it->second;
}

}  // namespace

bool Input::GetPointer(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p != nullptr && p->held;
}

bool Input::GetPointerDown(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p != nullptr && p->down;
}

bool Input::GetPointerUp(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p != nullptr && p->up;
}

Vector2 Input::PointerPosition(int pointerId) {
    const PointerState* p = Find(pointerId);
    // An id that has had no event yet gives a default Vector2.
    return p != nullptr ? p->position : Vector2{};
}

int Input::PointerCount() {
    int count = 0;
    for (const auto& [id, p] : State().pointers)
        count += p.held ? 1 : 0;
    return count;
}

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    State().source = std::move(source);
    EnsureUiSystems();
}

IInputSource* Input::Source() {
    return State().source.get();
}

void Input::BeginFrame() {
    for (auto& [id, p] : State().pointers) {
        p.down = false;
        p.up = false;
    }
}

void Input::Apply(const PointerEvent& event) {
    PointerState& p = State().pointers[event.pointerId];
    p.position = event.position;
    switch (event.kind) {
        case PointerEventKind::Down:
            p.held = true;
            p.down = true;
            break;
        case PointerEventKind::Move:
            break;
        case PointerEventKind::Up:
            p.held = false;
            // The down flag is left alone, so a tap whose two events arrive in one frame reads
            // down and up both true, with held false.
            p.up = true;
            break;
    }
}

void Input::Reset() {
    State().pointers.clear();
    State().source.reset();
}

}  // namespace Engine

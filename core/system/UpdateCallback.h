// A per-frame callback of the game's update loop, taking the scaled delta time in seconds of
// game time. Callbacks have identity, so the loop can remove one by value: two callbacks
// made from the same method and object are equal, as are two made from the same function;
// a wrapped callable is equal only to its own copies.
//
//   flow->AddUpdateHandler(UpdateCallback::Of<&Projectile::ManagedUpdate>(this),
//   UpdatePriority::Normal);
//   flow->RemoveUpdateHandler(UpdateCallback::Of<&Projectile::ManagedUpdate>(this));
#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace Quillmoor::System {

class UpdateCallback {
public:
    /// Calls (object->*Method)(dt).
    template <auto Method, typename C>
    static UpdateCallback Of(C* object) {
        UpdateCallback callback;
        callback._object = static_cast<void*>(object);
        callback._thunk = &MethodThunk<Method, C>;
        return callback;
    }

    /// Calls function(dt).
    static UpdateCallback Of(void (*function)(float)) {
        UpdateCallback callback;
        callback._free = function;
        callback._thunk = &FreeThunk;
        return callback;
    }

    /// Calls any callable; the result (and its copies) is equal to nothing else.
    static UpdateCallback From(std::function<void(float)> function) {
        UpdateCallback callback;
        callback._function = std::make_shared<std::function<void(float)>>(std::move(function));
        callback._thunk = &FunctionThunk;
        return callback;
    }

    void operator()(float dt) const {
        if (_thunk != nullptr)
            _thunk(*this, dt);
    }

    explicit operator bool() const { return _thunk != nullptr; }

    friend bool operator==(const UpdateCallback& a, const UpdateCallback& b) {
        return a._thunk == b._thunk && a._object == b._object && a._free == b._free &&
               a._function == b._function;
    }

private:
    using Thunk = void (*)(const UpdateCallback&, float);

    template <auto Method, typename C>
    static void MethodThunk(const UpdateCallback& self, float dt) {
        (static_cast<C*>(self._object)->*Method)(dt);
    }
    static void FreeThunk(const UpdateCallback& self, float dt) { self._free(dt); }
    static void FunctionThunk(const UpdateCallback& self, float dt) { (*self._function)(dt); }

    Thunk _thunk = nullptr;
    void* _object = nullptr;
    void (*_free)(float) = nullptr;
    std::shared_ptr<std::function<void(float)>> _function;
};

}  // namespace Quillmoor::System

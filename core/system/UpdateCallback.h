// A per-frame callback of the game's update loop, taking the scaled delta time in seconds of
// game time. Callbacks have identity, so the loop can remove one by value: two callbacks
// made from the same method and object are equal, as are two made from the same function;
// a wrapped callable is equal only to its own copies.
//
// A callback on an engine object (a component) ends with it: once the object is destroyed,
// the callback is never called again, and the loop drops it, even when nobody removed it.
// The owner is followed through a wired handle, so a pooled unit's handlers run on while it
// waits in its pool (its release removes them). Other objects must remove their handlers.
//
//   flow->AddUpdateHandler(UpdateCallback::Of<&Projectile::ManagedUpdate>(this),
//   UpdatePriority::Normal);
//   flow->RemoveUpdateHandler(UpdateCallback::Of<&Projectile::ManagedUpdate>(this));
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmoor::System {

class UpdateCallback {
public:
    /// Calls (object->*Method)(dt); ends with the object when it is an engine object.
    template <auto Method, typename C>
    static UpdateCallback Of(C* object) {
        UpdateCallback callback;
        callback._object = static_cast<void*>(object);
        callback._thunk = &MethodThunk<Method, C>;
        callback.SetOwner(AsEngineObject(object));
        return callback;
    }

    /// Calls function(dt).
    static UpdateCallback Of(void (*function)(float)) {
        UpdateCallback callback;
        callback._free = function;
        callback._thunk = &FreeThunk;
        return callback;
    }

    /// Calls any callable; the result (and its copies) is equal to nothing else. Given an
    /// `owner`, it ends with that engine object.
    static UpdateCallback From(std::function<void(float)> function,
                               Engine::Object* owner = nullptr) {
        UpdateCallback callback;
        callback._function = std::make_shared<std::function<void(float)>>(std::move(function));
        callback._thunk = &FunctionThunk;
        callback.SetOwner(owner);
        return callback;
    }

    /// Calls the callback unless its owner is gone.
    void operator()(float dt) const {
        if (_thunk != nullptr && IsOwnerAlive())
            _thunk(*this, dt);
    }

    /// False once the engine object the callback belongs to was destroyed; true for
    /// callbacks that belong to none.
    bool IsOwnerAlive() const { return !_hasOwner || _owner.IsAlive(); }

    explicit operator bool() const { return _thunk != nullptr; }

    friend bool operator==(const UpdateCallback& a, const UpdateCallback& b) {
        return a._thunk == b._thunk && a._object == b._object && a._free == b._free &&
               a._function == b._function;
    }

private:
    using Thunk = void (*)(const UpdateCallback&, float);

    template <typename C>
    static Engine::Object* AsEngineObject(C* object) {
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<C>) {
            return dynamic_cast<Engine::Object*>(object);
        } else {
            return nullptr;
        }
    }
    void SetOwner(Engine::Object* owner) {
        _hasOwner = owner != nullptr;
        _owner = Engine::Ref<Engine::Object>::Wired(owner);
    }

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
    // Wired: the registration ends with its owner's life, not with a pool's re-use.
    Engine::Ref<Engine::Object> _owner;
    bool _hasOwner = false;
};

}  // namespace Quillmoor::System

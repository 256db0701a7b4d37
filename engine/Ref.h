// A generation-checked handle to an engine object or component: it reads as null once the
// target is destroyed, or handed back to a pool (so a unit's old target never reads as the
// next unit made from the same object). Hold a Ref wherever a pointer would outlive the
// frame; take the raw pointer from `Get()` only for the moment you use it.
//
//   Engine::Ref<Unit> target = FindTarget();
//   if (Unit* unit = target.Get()) unit->Hit(damage);
//
// An object's own wiring survives its re-use: a handle that one part of an object tree takes
// to another part of the same tree while the tree is built (by a template or scene builder)
// or woken (in Awake) is wired, and reads null only once its target is destroyed. So a pooled
// screen keeps its sliders and a pooled unit its HP bar. `Ref<T>::Wired` makes one by hand
// (a part cached later, or a registry that must outlive re-use). Copies keep their kind.
//
// T may be an interface that a component implements (Ref<IHittable>): the handle then finds
// its object with dynamic_cast. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace Engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle
    Ref(T* target) {        // NOLINT: implicit, like a pointer
        if (const Object* object = ToObject(target)) {
            const bool wired = Detail::g_wiringDepth != 0 && Detail::IsBeingWired(*object);
            Take(target, *object, wired);
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: upcast like a pointer
        : _ptr(other._ptr), _index(other._index), _stamp(other._stamp) {}

    /// A wired handle: it follows the target through every re-use by a pool and reads null
    /// only once the target is destroyed.
    static Ref Wired(T* target) {
        Ref out;
        if (const Object* object = ToObject(target))
            out.Take(target, *object, true);
        return out;
    }

    /// The target, or null when it is gone.
    T* Get() const {
        return _index != 0 && Detail::HandleStamp(_index, _stamp) == _stamp ? _ptr : nullptr;
    }
    /// True for a wired handle (see above).
    bool IsWired() const { return (_stamp & Detail::WIRED_STAMP) != 0; }
    /// The live target; dereferencing a dead or null handle ends the process naming T.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    /// The same target seen as U when it is one (dynamic_cast), else a null handle.
    template <typename U>
    Ref<U> As() const {
        Ref<U> out;
        if (T* p = Get()) {
            if (U* u = dynamic_cast<U*>(p)) {
                out._ptr = u;
                out._index = _index;
                out._stamp = _stamp;
            }
        }
        return out;
    }

    /// Two handles are equal when they reach the same live target, or are both dead/null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    void Take(T* target, const Object& object, bool wired) {
        _ptr = target;
        _index = object.HandleIndex();
        _stamp = wired ? object.LifeStamp() : object.Generation();
    }

    T* Live() const {
        T* p = Get();
        if (p == nullptr)
            Detail::DeadHandleDereferenced(typeid(T));
        return p;
    }

    static const Object* ToObject(const T* p) {
        if (p == nullptr)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p);
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }

    T* _ptr = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _stamp = 0;  // the generation, or the life with WIRED_STAMP set
};

}  // namespace Engine

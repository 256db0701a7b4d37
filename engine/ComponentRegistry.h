// The live components of one type, in the order they were made. A type that a per-frame pass
// walks (animators, cameras, canvases, navigation sources) adds itself in its constructor and
// removes itself in its destructor, so the pass finds them without searching the world.
//
//   Camera::Camera() { ComponentRegistry<Camera>::Add(this); }
//   Camera::~Camera() { ComponentRegistry<Camera>::Remove(this); }
//   ComponentRegistry<Animator>::ForEachActive([&](Animator& a) { a.Advance(dt); });
//
// Main thread only, like the components themselves.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/Ref.h"

namespace Engine {

template <typename T>
class ComponentRegistry {
public:
    /// Every live one, disabled ones included, in creation order. A walk whose calls may make
    /// or destroy components of the type uses ForEachActive instead.
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }

    /// Calls `visit(T&)` for each live one that is active and enabled, in creation order. The
    /// walk holds handles taken before it starts: one made meanwhile waits for the next walk,
    /// one destroyed or switched off before its turn is skipped.
    template <typename Visit>
    static void ForEachActive(Visit&& visit) {
        // The handle list is reused from walk to walk, so a frame allocates nothing; a walk
        // started from inside another one of the same type takes a list of its own.
        static std::vector<Ref<T>> shared;
        static bool sharedInUse = false;
        std::vector<Ref<T>> own;
        const bool useShared = !sharedInUse;
        std::vector<Ref<T>>& handles = useShared ? shared : own;
        struct Done {
            std::vector<Ref<T>>& handles;
            bool releases;
            ~Done() {
                handles.clear();
                if (releases)
                    sharedInUse = false;
            }
        } done{handles, useShared};
        sharedInUse = true;
        handles.assign(Items().begin(), Items().end());
        for (const Ref<T>& handle : handles) {
            T* item = handle.Get();
            if (item != nullptr && item->IsActiveAndEnabled())
                visit(*item);
        }
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace Engine

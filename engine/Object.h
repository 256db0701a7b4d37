// The base of everything the engine can destroy or pool: game objects, components, and any
// plain class that wants generation-checked handles (`Engine::Ref<T>`).
//
// Each Object owns a slot in one handle table. A `Ref` remembers the slot and its generation;
// the generation changes when the object dies or is re-spawned from a pool (`BumpGeneration`),
// so every older handle then reads as null. The table belongs to the main thread.
#pragma once
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Kills every handle taken so far while the object lives on; a pool calls this when it
    /// hands a used object out again, so handles held by its previous user read as null.
    void BumpGeneration();

    std::uint32_t HandleIndex() const { return _handleIndex; }
    std::uint32_t Generation() const;

    /// Destroys a game object (with its children) or a component at the end of the frame.
    /// Null and already-destroyed targets are ignored.
    static void Destroy(Object* target);
    /// Destroys at once, running OnDisable/OnDestroy now. Prefer `Destroy`.
    static void DestroyImmediate(Object* target);
    /// Keeps a root game object (and its tree) alive across scene loads. Given a component
    /// or a child, keeps its root.
    static void DontDestroyOnLoad(Object* target);

    /// The first component of type T on an active object, objects in creation order and
    /// components in the order they were added. Defined in GameObject.h.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    /// Every such component, in the same order. Defined in GameObject.h.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();

private:
    std::uint32_t _handleIndex;
};

namespace Detail {
/// The current generation of a handle slot; 0 is never a live generation.
std::uint32_t HandleGeneration(std::uint32_t index);
/// Ends the process: a dead or null handle was dereferenced. Names the handle's type.
[[noreturn]] void DeadHandleDereferenced(const std::type_info& type);
}  // namespace Detail

}  // namespace Engine

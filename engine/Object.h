// The base of everything the engine can destroy or pool: game objects, components, and any
// plain class that wants generation-checked handles (`Engine::Ref<T>`).
//
// Each Object owns a slot in one handle table, with two counters. The generation changes when
// the object dies or is handed back to a pool (`GameObject::RenewHandles`), so an ordinary
// handle reads as null once its target is destroyed or re-used. The life changes only when the
// object dies: a wired handle (`Ref<T>::Wired`, or any handle one part of an object tree takes
// to another while the tree is built) follows the object through every re-use. The table
// belongs to the main thread.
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

    /// Kills every ordinary handle taken so far while the object lives on. For a game object
    /// use GameObject::RenewHandles, which covers its components and children too; this is for
    /// plain objects a pool re-uses.
    void BumpGeneration();

    std::uint32_t HandleIndex() const { return _handleIndex; }
    /// What an ordinary handle taken now remembers.
    std::uint32_t Generation() const;
    /// What a wired handle taken now remembers.
    std::uint32_t LifeStamp() const;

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
/// Set in the stamp of a wired handle; generations and lives use the other 31 bits.
inline constexpr std::uint32_t WIRED_STAMP = 0x8000'0000u;
/// The current stamp of a handle slot of the kind `stamp` is (ordinary or wired); 0 is never
/// a live stamp.
std::uint32_t HandleStamp(std::uint32_t index, std::uint32_t stamp);

/// How many object trees are being wired now (built by a template or scene builder, or woken).
inline int g_wiringDepth = 0;
/// True when `target` belongs to a tree being wired now: a handle taken to it is wired.
bool IsBeingWired(const Object& target);

/// Ends the process: a dead or null handle was dereferenced. Names the handle's type.
[[noreturn]] void DeadHandleDereferenced(const std::type_info& type);
}  // namespace Detail

}  // namespace Engine

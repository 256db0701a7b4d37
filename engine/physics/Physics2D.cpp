/*
 * Ties engine colliders to the slots of one process-wide PhysicsWorld2D. A table indexed by slot
 * turns the ids that queries and trigger callbacks report back into Collider2D pointers. Each step
 * copies transforms and layers into the world, then lets it find contacts, which come back through
 * Deliver. The table holds plain pointers, so a collider must be unregistered before it dies.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"

#include <exception>
#include <string>

namespace Engine {
namespace {

constexpr float DEG_TO_RAD = 0.017453292519943295f;

struct State {
    PhysicsWorld2D world;
    std::vector<Collider2D*> colliders;  // by world slot
    Connection phase;
};

enum class Contact { Enter, Exit };

void Deliver(State& state, Contact contact, int self, int other);

State& Current() {
    static State* state = [] {
        auto* s = new State();  // lives for the process: colliders may unregister during exit
        s->world.SetTriggerCallbacks([s](int a, int b) { Deliver(*s, Contact::Enter, a, b); },
                                     [s](int a, int b) { Deliver(*s, Contact::Exit, a, b); });
        return s;
    }();
    return *state;
}

// Gives null both for an id out of range and for a slot whose collider is gone, so callers need a
// single test.
Collider2D* Lookup(State& state, int id) {
    return id >= 0 && id < static_cast<int>(state.colliders.size()) ? state.colliders[id] : nullptr;
}

// Trigger callbacks go to every live component of the collider's object, the disabled ones
// included, so a component may switch itself on in response.
void Deliver(State& state, Contact contact, int self, int other) {
    Collider2D* mine = Lookup(state, self);
    Collider2D* theirs = Lookup(state, other);
    if (mine == nullptr || theirs == nullptr || mine->gameObject() == nullptr)
        return;
    // Handlers may destroy components while this list is walked. The references are taken up front
    // and resolved again before each call, and those that have become null are skipped.
    std::vector<Ref<Component>> targets;
    for (Component* c : mine->gameObject()->GetComponents<Component>())
        targets.emplace_back(c);
    const Ref<Collider2D> otherRef(theirs);
    for (const Ref<Component>& target : targets) {
        Component* c = target.Get();
        Collider2D* o = otherRef.Get();
        if (c == nullptr)
            continue;
        // With the other collider gone there is nothing to pass on, so the remaining targets are
        // not called either.
        if (o == nullptr)
            return;
        // An exception is logged here and goes no further, so the remaining components and
        // contacts are still served.
        try {
            if (contact == Contact::Enter) {
                c->OnTriggerEnter2D(*o);
            } else {
                c->OnTriggerExit2D(*o);
            }
        } catch (const std::exception& e) {
            Log::Exception(
                std::string(contact == Contact::Enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") +
                " of " + c->Name() + " failed: " + e.what());
        } catch (...) {
            Log::Exception(
                std::string(contact == Contact::Enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") +
                " of " + c->Name() + " failed");
        }
    }
}

// Keeps the order of the ids, which the world has sorted by creation rank.
template <typename Ids>
std::vector<Collider2D*> ToColliders(const Ids& ids) {
    State& state = Current();
    std::vector<Collider2D*> out;
    out.reserve(ids.size());
    for (int id : ids) {
        if (Collider2D* c = Lookup(state, id))
            out.push_back(c);
    }
    return out;
}

}  // namespace

PhysicsWorld2D& Physics2D::World() {
    return Current().world;
}

Collider2D* Physics2D::ColliderOf(int physicsId) {
    return Lookup(Current(), physicsId);
}

int Physics2D::Register(Collider2D* collider, const ColliderShape2D& shape,
                        const ColliderPose2D& pose, int layer, bool isTrigger,
                        std::uint64_t order) {
    State& state = Current();
    // The game object's address serves as the group. The world's step skips pairs of equal group,
    // so colliders on one object do not trigger each other.
    const int id =
        state.world.Create(shape, pose, layer, isTrigger,
                           reinterpret_cast<std::uintptr_t>(collider->gameObject()), order);
    // Freed slots are reused, so the table grows only when the world hands out a new highest id.
    if (id >= static_cast<int>(state.colliders.size()))
        state.colliders.resize(id + 1, nullptr);
    state.colliders[id] = collider;
    EnsureAttached();
    return id;
}

// Called on each registration, so the phase is attached again once an earlier connection has
// ended. Without a current loop it does nothing, and a later call tries again.
void Physics2D::EnsureAttached() {
    State& state = Current();
    if (state.phase.Connected())
        return;
    if (Loop* loop = Loop::Current())
        state.phase = loop->AddSystem(
            Phase::Physics, [] { Physics2D::Step(); }, 0, "physics");
}

void Physics2D::Unregister(int physicsId, bool notify) {
    State& state = Current();
    if (Lookup(state, physicsId) == nullptr)
        return;
    // With `notify`, exits are delivered while the collider is still known by its slot.
    if (!notify)
        state.colliders[physicsId] = nullptr;
    // Ends the open pairs through Deliver. In the silent case the entry is already null, so
    // Deliver returns before it touches a collider that is being destroyed.
    state.world.Destroy(physicsId);
    state.colliders[physicsId] = nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle,
                                               std::uint32_t layerMask) {
    return ToColliders(Current().world.OverlapBox(point, size, angle * DEG_TO_RAD, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 point, float radius,
                                                  std::uint32_t layerMask) {
    return ToColliders(Current().world.OverlapCircle(point, radius, layerMask));
}

std::vector<RaycastHit2D> Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                float distance, std::uint32_t layerMask) {
    State& state = Current();
    std::vector<RaycastHit2D> out;
    for (const CastHit2D& hit :
         state.world.CircleCast(origin, radius, direction, distance, layerMask)) {
        Collider2D* c = Lookup(state, hit.collider);
        if (c == nullptr)
            continue;
        out.push_back({c, hit.point, hit.normal, hit.distance, hit.fraction});
    }
    return out;
}

void Physics2D::SyncTransforms() {
    State& state = Current();
    for (Collider2D* c : state.colliders) {
        if (c != nullptr)
            c->SyncTransform();
    }
}

void Physics2D::Step() {
    // Must come first, or contacts would be tested where the objects stood at the previous sync.
    SyncTransforms();
    Current().world.Step();
}

void Physics2D::DrawColliders() {
    Current().world.DrawColliders();
}

}  // namespace Engine

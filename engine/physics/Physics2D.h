// The game's 2D physics: shape queries over the colliders of the running world and the
// physics step, which moves colliders to their transforms and delivers trigger callbacks.
// Every result lists colliders in creation order, so a battle replays the same way.
//
//   for (Collider2D* c : Physics2D::OverlapCircle(center, 1.5f)) {
//       if (auto* unit = c->GetComponent<Unit>()) ...
//   }
//
// The step runs in the loop's physics phase; queries see colliders where the last step (or
// `SyncTransforms`) put them, and a collider enabled since then where it was enabled.
#pragma once
#include "engine/Vector2.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider2D;

/// One hit of a circle cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// Where the circle first touched the collider (the cast's origin when it started inside).
    Vector2 point;
    Vector2 normal;
    /// World units travelled before the touch; 0 when overlapping at the start.
    float distance = 0.0f;
    /// `distance` over the cast's distance.
    float fraction = 0.0f;
};

class Physics2D {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xffffffffu;

    /// Colliders overlapping or touching a box of full `size` around `point`, turned by
    /// `angle` degrees counter-clockwise, on the layers of `layerMask`.
    static std::vector<Collider2D*> OverlapBox(Vector2 point, Vector2 size, float angle,
                                               std::uint32_t layerMask = ALL_LAYERS);
    /// Colliders overlapping or touching a circle.
    static std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius,
                                                  std::uint32_t layerMask = ALL_LAYERS);
    /// Every collider a circle touches moving from `origin` along `direction` for `distance`
    /// world units (0: only where it stands), the ones it starts inside included.
    static std::vector<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                float distance,
                                                std::uint32_t layerMask = ALL_LAYERS);

    /// Moves every collider to its object's transform and layer now.
    static void SyncTransforms();
    /// The physics phase: sync, then trigger exits and enters, once per pair.
    static void Step();
    /// Collider outlines to the debug-draw sink (nothing without one).
    static void DrawColliders();

    /// The collider world behind the queries (tests and benchmarks).
    static PhysicsWorld2D& World();
    /// The collider in a world slot, or null.
    static Collider2D* ColliderOf(int physicsId);
    /// Attaches the physics phase to the current loop unless it runs there already (the first
    /// collider does this).
    static void EnsureAttached();

private:
    friend class Collider2D;
    static int Register(Collider2D* collider, const ColliderShape2D& shape,
                        const ColliderPose2D& pose, int layer, bool isTrigger, std::uint64_t order);
    /// `notify` false drops the collider's contacts without callbacks (it is being torn down).
    static void Unregister(int physicsId, bool notify);
};

}  // namespace Engine

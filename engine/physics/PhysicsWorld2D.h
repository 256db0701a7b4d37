// The 2D collision world behind colliders: Box2D's dynamic tree for the broad phase and its
// shape tests for the narrow phase, with no bodies and no simulation. Colliders are boxes and
// circles placed by a pose; queries return every hit in collider creation order, and `Step`
// turns the overlaps of trigger colliders into enter and exit events, once per pair.
//
//   PhysicsWorld2D world;
//   int id = world.Create({ColliderShapeKind::Circle, {0, 0}, {}, 0.5f}, pose, 0, true, group);
//   for (int hit : world.OverlapCircle({0, 0}, 1.0f, ~0u)) { ... }
//
// Ids are slot numbers and are reused after `Destroy`; callers keep their own handles.
#pragma once
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class ColliderShapeKind { Box, Circle };

/// A collider's shape in its object's space: a box (offset, full size) or a circle (offset,
/// radius).
struct ColliderShape2D {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector2 offset{0.0f, 0.0f};
    Vector2 size{1.0f, 1.0f};
    float radius = 0.5f;
};

/// Where a collider's object stands: world position, rotation in radians (counter-clockwise)
/// and scale. Box sizes and offsets follow the scale; a circle's radius the largest axis.
struct ColliderPose2D {
    Vector2 position{0.0f, 0.0f};
    float angle = 0.0f;
    Vector2 scale{1.0f, 1.0f};
};

/// One hit of a circle cast. `distance` is how far the circle moved before touching (0 when
/// it overlapped at the start), `fraction` that distance over the cast distance.
struct CastHit2D {
    int collider = -1;
    Vector2 point{0.0f, 0.0f};
    Vector2 normal{0.0f, 0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;
};

class PhysicsWorld2D {
public:
    /// Called with (collider, other) for each side of a pair; the world may be changed inside.
    using TriggerCallback = std::function<void(int collider, int other)>;

    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// Receives trigger enters and exits: each event is delivered as (a, b), then (b, a).
    void SetTriggerCallbacks(TriggerCallback onEnter, TriggerCallback onExit);

    /// Adds an enabled collider. `layer` is 0..31; colliders of one `group` (an object) never
    /// form trigger pairs with each other. `order` ranks it in every result (unique per
    /// collider; 0 takes the next of the world's own count). Returns its id.
    int Create(const ColliderShape2D& shape, const ColliderPose2D& pose, int layer, bool isTrigger,
               std::uint64_t group, std::uint64_t order = 0);
    /// Removes a collider; its open trigger pairs end with exit events first.
    void Destroy(int id);
    /// A disabled collider is invisible to queries and triggers; disabling ends its pairs with
    /// exit events at once, so no exit is ever lost when an object is switched off.
    void SetEnabled(int id, bool enabled);
    void SetShape(int id, const ColliderShape2D& shape);
    void SetPose(int id, const ColliderPose2D& pose);
    void SetLayer(int id, int layer);
    void SetTrigger(int id, bool isTrigger);

    bool IsValid(int id) const;
    bool IsEnabled(int id) const;
    bool IsTrigger(int id) const;
    int Layer(int id) const;
    const ColliderShape2D& Shape(int id) const;
    const ColliderPose2D& Pose(int id) const;
    /// Rank of a live collider; the order every query result follows.
    std::uint64_t Order(int id) const;
    int Count() const;

    /// Colliders overlapping (or touching) a box of full `size` centred on `center`, turned by
    /// `angle` radians; only layers whose bit is set in `layerMask`.
    std::vector<int> OverlapBox(Vector2 center, Vector2 size, float angle,
                                std::uint32_t layerMask) const;
    /// Colliders overlapping (or touching) a circle.
    std::vector<int> OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) const;
    /// Every collider that a circle moving from `origin` along `direction` for `distance` world
    /// units touches, the ones it overlaps at the start included (distance 0).
    std::vector<CastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                      float distance, std::uint32_t layerMask) const;

    /// Finds the overlapping pairs with at least one trigger and delivers the exits of pairs that
    /// ended, then the enters of pairs that began, each list in creation order of the pair.
    void Step();

    /// True while a trigger pair of the two colliders is open.
    bool IsTouching(int a, int b) const;

    /// Sends the outline of every enabled collider to `DebugDraw` (nothing without a sink).
    void DrawColliders(Color solid = {0, 1, 0, 1}, Color trigger = {1, 1, 0, 1}) const;

private:
    // Box2D's shapes, transforms and tree stay behind this.
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine

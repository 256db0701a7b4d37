/*
 * Keeps colliders in numbered slots and answers overlap, cast and trigger questions about them.
 * Box2D supplies the shapes, the tree that narrows candidates by bounding box and the exact tests,
 * but no bodies are simulated. A slot caches its scaled shape and its transform, and owns a tree
 * proxy while enabled. Step compares the trigger pairs that touch now with those already open and
 * reports the differences. Results and callbacks follow creation rank, not slot number, because
 * slots are reused.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/physics/DebugDraw.h"

namespace Engine {
namespace {

b2Vec2 ToB2(Vector2 v) {
    return b2Vec2(v.x, v.y);
}
Vector2 FromB2(b2Vec2 v) {
    return Vector2(v.x, v.y);
}

// Box2D skins polygons by a small radius; the engine's boxes are exact, so touching means
// touching and a box one hundredth outside is outside.
void SetBox(b2PolygonShape& box, b2Vec2 halfSize, b2Vec2 center) {
    box.SetAsBox(std::max(halfSize.x, 0.0f), std::max(halfSize.y, 0.0f), center, 0.0f);
    box.m_radius = 0.0f;
}

// Collects slot ids from the tree. The tree's boxes are fattened, so a candidate may still miss
// the shape and needs an exact test afterwards. Returning true keeps the search going.
struct TreeCollector {
    const b2DynamicTree* tree;
    std::vector<int>* out;
    bool QueryCallback(int proxyId) {
        out->push_back(
            static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(proxyId))));
        return true;
    }
};

b2AABB CircleBounds(b2Vec2 c, float r) {
    b2AABB box;
    box.lowerBound = b2Vec2(c.x - r, c.y - r);
    box.upperBound = b2Vec2(c.x + r, c.y + r);
    return box;
}

// A slot can be live yet switched off: its id stays valid, but it has no proxy and queries skip
// it. Only one of `box` and `circle` is current, chosen by `shape.kind`.
struct Slot {
    bool live = false;
    bool enabled = false;
    bool isTrigger = false;
    int layer = 0;
    int proxy = -1;
    std::uint64_t order = 0;
    std::uint64_t group = 0;
    ColliderShape2D shape;
    ColliderPose2D pose;
    b2PolygonShape box;
    b2CircleShape circle;
    b2Transform xf;
};

// Compared by rank alone, since a slot id may pass to another collider. The older side goes in
// `low`, so (a, b) and (b, a) are the same entry.
struct Pair {
    std::uint64_t lowOrder;
    std::uint64_t highOrder;
    int low;
    int high;
    bool operator<(const Pair& o) const {
        return lowOrder != o.lowOrder ? lowOrder < o.lowOrder : highOrder < o.highOrder;
    }
    bool operator==(const Pair& o) const {
        return lowOrder == o.lowOrder && highOrder == o.highOrder;
    }
};

}  // namespace

struct PhysicsWorld2D::Impl {
    b2DynamicTree tree;
    std::vector<Slot> slots;
    std::vector<int> free;
    std::set<Pair> pairs;
    std::vector<int> scratch;  // broad-phase candidates of one query
    // Starts at 1 because an order of 0 passed to Create asks for a rank from this counter.
    std::uint64_t nextOrder = 1;
    int liveCount = 0;
    TriggerCallback onEnter;
    TriggerCallback onExit;

    bool IsValid(int id) const {
        return id >= 0 && id < static_cast<int>(slots.size()) && slots[id].live;
    }
    bool IsEnabled(int id) const { return IsValid(id) && slots[id].enabled; }

    static const b2Shape& ShapeOf(const Slot& s) {
        if (s.shape.kind == ColliderShapeKind::Circle)
            return s.circle;
        return s.box;
    }

    // Bakes the scale into the shape, as b2Transform holds only position and rotation. A negative
    // scale mirrors the offset but not the size: size (2, 1), offset (1, 0) and scale (-3, 2) give
    // half sizes (3, 1) around (-3, 0).
    static void Rebuild(Slot& s) {
        const b2Vec2 scale = ToB2(s.pose.scale);
        const b2Vec2 offset(s.shape.offset.x * scale.x, s.shape.offset.y * scale.y);
        if (s.shape.kind == ColliderShapeKind::Circle) {
            s.circle.m_p = offset;
            // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under
            // scale (2, 3) becomes 1.5.
            s.circle.m_radius =
                std::max(s.shape.radius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
        } else {
            SetBox(s.box,
                   b2Vec2(0.5f * s.shape.size.x * std::fabs(scale.x),
                          0.5f * s.shape.size.y * std::fabs(scale.y)),
                   offset);
        }
        s.xf.Set(ToB2(s.pose.position), s.pose.angle);
    }

    static b2AABB Bounds(const Slot& s) {
        b2AABB box;
        ShapeOf(s).ComputeAABB(&box, s.xf, 0);
        return box;
    }

    void InsertProxy(int id) {
        Slot& s = slots[id];
        if (s.proxy >= 0 || !s.enabled)
            return;
        // The slot id itself is stored in the user-data pointer; there is no object behind it.
        s.proxy =
            tree.CreateProxy(Bounds(s), reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
    }

    void RemoveProxy(int id) {
        Slot& s = slots[id];
        if (s.proxy < 0)
            return;
        tree.DestroyProxy(s.proxy);
        s.proxy = -1;
    }

    // Indexes the slots directly, so both ids must be in range.
    Pair MakePair(int a, int b) const {
        if (slots[a].order > slots[b].order)
            std::swap(a, b);
        return Pair{slots[a].order, slots[b].order, a, b};
    }

    void EndPairsOf(int id) {
        const std::uint64_t order = slots[id].order;
        // Copied out first, because an exit handler may change the set while it is being walked.
        std::vector<Pair> ended;
        for (const Pair& p : pairs) {
            if (p.lowOrder == order || p.highOrder == order)
                ended.push_back(p);
        }
        for (const Pair& p : ended) {
            // Erased before the callbacks, so IsTouching is already false inside them and a nested
            // call cannot report the same exit twice.
            if (pairs.erase(p) == 0)
                continue;  // a handler ended it meanwhile
            if (onExit) {
                onExit(p.low, p.high);
                onExit(p.high, p.low);
            }
        }
    }

    void SortByOrder(std::vector<int>& ids) const {
        std::sort(ids.begin(), ids.end(),
                  [this](int a, int b) { return slots[a].order < slots[b].order; });
    }

    // Narrows by tree, then by layer and exact test, and sorts what is left. The candidate list is
    // shared by the whole world, so `test` must not start another query on it, and queries must
    // not run in parallel even though the public methods are const.
    template <typename Test>
    std::vector<int> Query(const b2AABB& box, std::uint32_t layerMask, Test test) {
        std::vector<int>& candidates = scratch;
        candidates.clear();
        TreeCollector collector{&tree, &candidates};
        tree.Query(&collector, box);
        std::vector<int> hits;
        for (int id : candidates) {
            const Slot& s = slots[id];
            // Layers are clamped to 0..31 wherever they are stored, which keeps the shift defined.
            // Layer 3 is let through by mask bit 8.
            if (!s.enabled || (layerMask & (1u << s.layer)) == 0)
                continue;
            if (test(s))
                hits.push_back(id);
        }
        SortByOrder(hits);
        return hits;
    }
};

PhysicsWorld2D::PhysicsWorld2D() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetTriggerCallbacks(TriggerCallback onEnter, TriggerCallback onExit) {
    _impl->onEnter = std::move(onEnter);
    _impl->onExit = std::move(onExit);
}

int PhysicsWorld2D::Create(const ColliderShape2D& shape, const ColliderPose2D& pose, int layer,
                           bool isTrigger, std::uint64_t group, std::uint64_t order) {
    Impl& w = *_impl;
    int id;
    if (!w.free.empty()) {
        id = w.free.back();
        w.free.pop_back();
    } else {
        id = static_cast<int>(w.slots.size());
        w.slots.emplace_back();
    }
    // Taken after any growth, since emplace_back may move all the slots.
    Slot& s = w.slots[id];
    // Fields one by one: Box2D's shapes leave their vertex arrays unset until built.
    s.proxy = -1;
    s.live = true;
    s.enabled = true;
    s.isTrigger = isTrigger;
    s.layer = std::clamp(layer, 0, 31);
    s.order = order != 0 ? order : w.nextOrder++;
    s.group = group;
    s.shape = shape;
    s.pose = pose;
    // Must precede InsertProxy, which takes its bounds from the cached shape and transform.
    Impl::Rebuild(s);
    w.InsertProxy(id);
    ++w.liveCount;
    return id;
}

void PhysicsWorld2D::Destroy(int id) {
    Impl& w = *_impl;
    if (!w.IsValid(id))
        return;
    // Exits go out while the collider still answers to its id.
    w.EndPairsOf(id);
    if (!w.IsValid(id))
        return;  // an exit handler destroyed it already
    w.RemoveProxy(id);
    w.slots[id].live = false;
    w.slots[id].enabled = false;
    // Only now may Create reuse the id. Freed before the handlers ran, it could go to a collider
    // that one of them creates.
    w.free.push_back(id);
    --w.liveCount;
}

// Switching off ends open pairs at once with exit callbacks; after switching on, enters wait for
// the next Step.
void PhysicsWorld2D::SetEnabled(int id, bool enabled) {
    Impl& w = *_impl;
    if (!w.IsValid(id) || w.slots[id].enabled == enabled)
        return;
    w.slots[id].enabled = enabled;
    if (enabled) {
        w.InsertProxy(id);
    } else {
        // Done before the exits go out, so a handler that queries the world no longer finds this
        // collider.
        w.RemoveProxy(id);
        w.EndPairsOf(id);
    }
}

void PhysicsWorld2D::SetShape(int id, const ColliderShape2D& shape) {
    Impl& w = *_impl;
    if (!w.IsValid(id))
        return;
    w.slots[id].shape = shape;
    Impl::Rebuild(w.slots[id]);
    // A new proxy fits the tree's box to the new shape. A disabled slot has no proxy and gets one
    // when it is switched on.
    if (w.slots[id].proxy >= 0) {
        w.RemoveProxy(id);
        w.InsertProxy(id);
    }
}

void PhysicsWorld2D::SetPose(int id, const ColliderPose2D& pose) {
    Impl& w = *_impl;
    if (!w.IsValid(id))
        return;
    Slot& s = w.slots[id];
    const b2Vec2 oldPosition = ToB2(s.pose.position);
    // Moving or turning changes only the transform; a new scale changes the cached shape too and
    // needs a full rebuild.
    const bool rescaled = pose.scale.x != s.pose.scale.x || pose.scale.y != s.pose.scale.y;
    s.pose = pose;
    if (rescaled) {
        Impl::Rebuild(s);
    } else {
        s.xf.Set(ToB2(pose.position), pose.angle);
    }
    // The displacement lets the tree stretch its box ahead along the motion, so steady movement
    // needs fewer reinsertions.
    if (s.proxy >= 0)
        w.tree.MoveProxy(s.proxy, Impl::Bounds(s), ToB2(pose.position) - oldPosition);
}

// The tree does not depend on the layer, so the next query simply sees the new one. Trigger pairs
// ignore layers.
void PhysicsWorld2D::SetLayer(int id, int layer) {
    if (_impl->IsValid(id))
        _impl->slots[id].layer = std::clamp(layer, 0, 31);
}

// Open pairs stay as they are until the next Step, which ends those where neither side is a
// trigger any more.
void PhysicsWorld2D::SetTrigger(int id, bool isTrigger) {
    if (!_impl->IsValid(id))
        return;
    _impl->slots[id].isTrigger = isTrigger;
}

bool PhysicsWorld2D::IsValid(int id) const {
    return _impl->IsValid(id);
}
bool PhysicsWorld2D::IsEnabled(int id) const {
    return _impl->IsEnabled(id);
}
bool PhysicsWorld2D::IsTrigger(int id) const {
    return _impl->IsValid(id) && _impl->slots[id].isTrigger;
}
// Here and in Shape and Pose, `at` throws for an id outside the slots, while a freed slot still
// answers with its last values.
int PhysicsWorld2D::Layer(int id) const {
    return _impl->slots.at(id).layer;
}
const ColliderShape2D& PhysicsWorld2D::Shape(int id) const {
    return _impl->slots.at(id).shape;
}
const ColliderPose2D& PhysicsWorld2D::Pose(int id) const {
    return _impl->slots.at(id).pose;
}
std::uint64_t PhysicsWorld2D::Order(int id) const {
    return _impl->IsValid(id) ? _impl->slots[id].order : 0;
}
int PhysicsWorld2D::Count() const {
    return _impl->liveCount;
}

// Looks up the pairs that Step recorded and tests no geometry, so an overlap that arose since then
// does not show yet.
bool PhysicsWorld2D::IsTouching(int a, int b) const {
    const Impl& w = *_impl;
    if (!w.IsValid(a) || !w.IsValid(b) || a == b)
        return false;
    return w.pairs.count(w.MakePair(a, b)) > 0;
}

std::vector<int> PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angle,
                                            std::uint32_t layerMask) const {
    b2PolygonShape box;
    SetBox(box, b2Vec2(0.5f * std::fabs(size.x), 0.5f * std::fabs(size.y)), b2Vec2(0.0f, 0.0f));
    b2Transform xf(ToB2(center), b2Rot(angle));
    b2AABB bounds;
    box.ComputeAABB(&bounds, xf, 0);
    return _impl->Query(bounds, layerMask, [&](const Slot& s) {
        return b2TestOverlap(&box, 0, &Impl::ShapeOf(s), 0, xf, s.xf);
    });
}

std::vector<int> PhysicsWorld2D::OverlapCircle(Vector2 center, float radius,
                                               std::uint32_t layerMask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const b2Vec2 c = ToB2(center);
    b2Transform xf(c, b2Rot(0.0f));
    return _impl->Query(CircleBounds(c, circle.m_radius), layerMask, [&](const Slot& s) {
        if (s.shape.kind == ColliderShapeKind::Circle) {
            // Circle against circle needs no GJK.
            const float reach = circle.m_radius + s.circle.m_radius;
            // Squared values avoid a square root: radii 1 and 0.5 touch up to a squared distance
            // of 2.25.
            return b2DistanceSquared(c, b2Mul(s.xf, s.circle.m_p)) <= reach * reach;
        }
        return b2TestOverlap(&circle, 0, &Impl::ShapeOf(s), 0, xf, s.xf);
    });
}

std::vector<CastHit2D> PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                  float distance, std::uint32_t layerMask) const {
    const Impl& w = *_impl;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const b2Vec2 from = ToB2(origin);
    const b2Transform start(from, b2Rot(0.0f));
    b2Vec2 dir = ToB2(direction);
    const float length = dir.Normalize();
    // Normalize returns 0 for a direction too short to use. That, or a distance that is infinite
    // or not a number, reduces the cast to an overlap test at the origin.
    const float travel =
        (length > 0.0f && std::isfinite(distance)) ? std::max(distance, 0.0f) : 0.0f;
    const b2Vec2 translation = travel * dir;

    b2AABB bounds = CircleBounds(from, circle.m_radius);
    // The start and end circles together bound the whole sweep.
    bounds.Combine(CircleBounds(from + translation, circle.m_radius));
    std::vector<CastHit2D> hits;
    // The test records the hits itself and the returned ids are ignored, so the hits need their
    // own sort below.
    _impl->Query(bounds, layerMask, [&](const Slot& s) {
        CastHit2D hit;
        // A collider touched at the start needs no cast; its normal points back against the
        // direction.
        if (b2TestOverlap(&circle, 0, &Impl::ShapeOf(s), 0, start, s.xf)) {
            hit.point = origin;
            hit.normal = length > 0.0f ? FromB2(-dir) : Vector2(0.0f, 0.0f);
        } else {
            if (travel <= 0.0f)
                return false;
            b2ShapeCastInput input;
            input.proxyA.Set(&Impl::ShapeOf(s), 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = s.xf;
            input.transformB = start;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input))
                return false;
            hit.point = FromB2(output.point);
            hit.normal = FromB2(output.normal);
            hit.fraction = output.lambda;
            // `lambda` is the fraction of the translation covered before the touch: 0.25 of a
            // travel of 8 gives a distance of 2.
            hit.distance = output.lambda * travel;
        }
        hits.push_back(hit);
        // The test receives only the slot, so its id is worked out from its position in the
        // vector.
        hits.back().collider = static_cast<int>(&s - w.slots.data());
        return true;
    });
    std::sort(hits.begin(), hits.end(), [&w](const CastHit2D& a, const CastHit2D& b) {
        return w.slots[a.collider].order < w.slots[b.collider].order;
    });
    return hits;
}

// Gathers all touching pairs before any handler runs, so handlers cannot disturb the search. Exits
// are reported before enters.
void PhysicsWorld2D::Step() {
    Impl& w = *_impl;
    std::vector<Pair> now;
    std::vector<int> candidates;
    for (int id = 0; id < static_cast<int>(w.slots.size()); ++id) {
        const Slot& t = w.slots[id];
        // Only triggers start a search, so two solid colliders do not form a pair.
        if (!t.live || !t.enabled || !t.isTrigger)
            continue;
        candidates.clear();
        TreeCollector collector{&w.tree, &candidates};
        w.tree.Query(&collector, Impl::Bounds(t));
        for (int other : candidates) {
            if (other == id)
                continue;
            const Slot& o = w.slots[other];
            if (!o.enabled || o.group == t.group)
                continue;
            // Two triggers meet once, from the older one's side.
            if (o.isTrigger && o.order < t.order)
                continue;
            if (b2TestOverlap(&Impl::ShapeOf(t), 0, &Impl::ShapeOf(o), 0, t.xf, o.xf))
                now.push_back(w.MakePair(id, other));
        }
    }
    // set_difference needs both ranges sorted alike, and the set uses the same operator<.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> ended;
    // With A and B open and B and C touching now, A has ended and C has begun; B stays open
    // without a callback.
    std::set_difference(w.pairs.begin(), w.pairs.end(), now.begin(), now.end(),
                        std::back_inserter(ended));
    std::vector<Pair> began;
    std::set_difference(now.begin(), now.end(), w.pairs.begin(), w.pairs.end(),
                        std::back_inserter(began));

    for (const Pair& p : ended) {
        if (w.pairs.erase(p) == 0)
            continue;
        if (w.onExit) {
            w.onExit(p.low, p.high);
            w.onExit(p.high, p.low);
        }
    }
    // Ranks are checked as well, because a slot freed by a handler may already hold a new
    // collider.
    for (const Pair& p : began) {
        // A handler may have switched either side off since the pairs were found.
        if (!w.IsEnabled(p.low) || !w.IsEnabled(p.high) || w.slots[p.low].order != p.lowOrder ||
            w.slots[p.high].order != p.highOrder)
            continue;
        // Inserted before the callbacks, so IsTouching is already true inside an enter handler.
        if (!w.pairs.insert(p).second)
            continue;
        if (w.onEnter) {
            w.onEnter(p.low, p.high);
            w.onEnter(p.high, p.low);
        }
    }
}

void PhysicsWorld2D::DrawColliders(Color solid, Color trigger) const {
    if (!DebugDraw::Enabled())
        return;
    for (const Slot& s : _impl->slots) {
        if (!s.live || !s.enabled)
            continue;
        const Color color = s.isTrigger ? trigger : solid;
        if (s.shape.kind == ColliderShapeKind::Circle) {
            DebugDraw::Circle(FromB2(b2Mul(s.xf, s.circle.m_p)), s.circle.m_radius, 24, color);
        } else {
            std::vector<Vector2> corners;
            // The cached vertices already include scale and offset; the transform adds only turn
            // and position.
            for (int i = 0; i < s.box.m_count; ++i)
                corners.push_back(FromB2(b2Mul(s.xf, s.box.m_vertices[i])));
            DebugDraw::Polygon(corners, color);
        }
    }
}

}  // namespace Engine

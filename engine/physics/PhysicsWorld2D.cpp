#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Box2D skins polygons by a small radius; the engine's boxes are exact, so touching means
// touching and a box one hundredth outside is outside.
void SetBox(b2PolygonShape& box, b2Vec2 halfSize, b2Vec2 center) {
    box.SetAsBox(std::max(halfSize.x, 0.0f), std::max(halfSize.y, 0.0f), center, 0.0f);
    box.m_radius = 0.0f;
}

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

}  // namespace

void PhysicsWorld2D::SetTriggerCallbacks(TriggerCallback onEnter, TriggerCallback onExit) {
    _onEnter = std::move(onEnter);
    _onExit = std::move(onExit);
}

int PhysicsWorld2D::Create(const ColliderShape2D& shape, const ColliderPose2D& pose, int layer,
                           bool isTrigger, std::uint64_t group, std::uint64_t order) {
    int id;
    if (!_free.empty()) {
        id = _free.back();
        _free.pop_back();
    } else {
        id = static_cast<int>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[id];
    // Fields one by one: Box2D's shapes leave their vertex arrays unset until built.
    s.proxy = -1;
    s.live = true;
    s.enabled = true;
    s.isTrigger = isTrigger;
    s.layer = std::clamp(layer, 0, 31);
    s.order = order != 0 ? order : _nextOrder++;
    s.group = group;
    s.shape = shape;
    s.pose = pose;
    Rebuild(s);
    InsertProxy(id);
    ++_liveCount;
    return id;
}

void PhysicsWorld2D::Destroy(int id) {
    if (!IsValid(id))
        return;
    // Exits go out while the collider still answers to its id.
    EndPairsOf(id);
    if (!IsValid(id))
        return;  // an exit handler destroyed it already
    RemoveProxy(id);
    _slots[id].live = false;
    _slots[id].enabled = false;
    _free.push_back(id);
    --_liveCount;
}

void PhysicsWorld2D::SetEnabled(int id, bool enabled) {
    if (!IsValid(id) || _slots[id].enabled == enabled)
        return;
    _slots[id].enabled = enabled;
    if (enabled) {
        InsertProxy(id);
    } else {
        RemoveProxy(id);
        EndPairsOf(id);
    }
}

void PhysicsWorld2D::SetShape(int id, const ColliderShape2D& shape) {
    if (!IsValid(id))
        return;
    _slots[id].shape = shape;
    Rebuild(_slots[id]);
    if (_slots[id].proxy >= 0) {
        RemoveProxy(id);
        InsertProxy(id);
    }
}

void PhysicsWorld2D::SetPose(int id, const ColliderPose2D& pose) {
    if (!IsValid(id))
        return;
    Slot& s = _slots[id];
    const b2Vec2 oldPosition = s.pose.position;
    const bool rescaled = pose.scale.x != s.pose.scale.x || pose.scale.y != s.pose.scale.y;
    s.pose = pose;
    if (rescaled) {
        Rebuild(s);
    } else {
        s.xf.Set(pose.position, pose.angle);
    }
    if (s.proxy >= 0)
        _tree.MoveProxy(s.proxy, Bounds(s), pose.position - oldPosition);
}

void PhysicsWorld2D::SetLayer(int id, int layer) {
    if (IsValid(id))
        _slots[id].layer = std::clamp(layer, 0, 31);
}

void PhysicsWorld2D::SetTrigger(int id, bool isTrigger) {
    if (!IsValid(id))
        return;
    _slots[id].isTrigger = isTrigger;
}

bool PhysicsWorld2D::IsValid(int id) const {
    return id >= 0 && id < static_cast<int>(_slots.size()) && _slots[id].live;
}
bool PhysicsWorld2D::IsEnabled(int id) const {
    return IsValid(id) && _slots[id].enabled;
}
bool PhysicsWorld2D::IsTrigger(int id) const {
    return IsValid(id) && _slots[id].isTrigger;
}
int PhysicsWorld2D::Layer(int id) const {
    return _slots.at(id).layer;
}
const ColliderShape2D& PhysicsWorld2D::Shape(int id) const {
    return _slots.at(id).shape;
}
const ColliderPose2D& PhysicsWorld2D::Pose(int id) const {
    return _slots.at(id).pose;
}
std::uint64_t PhysicsWorld2D::Order(int id) const {
    return IsValid(id) ? _slots[id].order : 0;
}

const b2Shape& PhysicsWorld2D::ShapeOf(const Slot& s) const {
    if (s.shape.kind == ColliderShapeKind::Circle)
        return s.circle;
    return s.box;
}

void PhysicsWorld2D::Rebuild(Slot& s) {
    const b2Vec2 scale = s.pose.scale;
    const b2Vec2 offset(s.shape.offset.x * scale.x, s.shape.offset.y * scale.y);
    if (s.shape.kind == ColliderShapeKind::Circle) {
        s.circle.m_p = offset;
        s.circle.m_radius =
            std::max(s.shape.radius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else {
        SetBox(s.box,
               b2Vec2(0.5f * s.shape.size.x * std::fabs(scale.x),
                      0.5f * s.shape.size.y * std::fabs(scale.y)),
               offset);
    }
    s.xf.Set(s.pose.position, s.pose.angle);
}

b2AABB PhysicsWorld2D::Bounds(const Slot& s) const {
    b2AABB box;
    ShapeOf(s).ComputeAABB(&box, s.xf, 0);
    return box;
}

void PhysicsWorld2D::InsertProxy(int id) {
    Slot& s = _slots[id];
    if (s.proxy >= 0 || !s.enabled)
        return;
    s.proxy = _tree.CreateProxy(Bounds(s), reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
}

void PhysicsWorld2D::RemoveProxy(int id) {
    Slot& s = _slots[id];
    if (s.proxy < 0)
        return;
    _tree.DestroyProxy(s.proxy);
    s.proxy = -1;
}

PhysicsWorld2D::Pair PhysicsWorld2D::MakePair(int a, int b) const {
    if (_slots[a].order > _slots[b].order)
        std::swap(a, b);
    return Pair{_slots[a].order, _slots[b].order, a, b};
}

void PhysicsWorld2D::EndPairsOf(int id) {
    const std::uint64_t order = _slots[id].order;
    std::vector<Pair> ended;
    for (const Pair& p : _pairs) {
        if (p.lowOrder == order || p.highOrder == order)
            ended.push_back(p);
    }
    for (const Pair& p : ended) {
        if (_pairs.erase(p) == 0)
            continue;  // a handler ended it meanwhile
        if (_onExit) {
            _onExit(p.low, p.high);
            _onExit(p.high, p.low);
        }
    }
}

bool PhysicsWorld2D::IsTouching(int a, int b) const {
    if (!IsValid(a) || !IsValid(b) || a == b)
        return false;
    return _pairs.count(MakePair(a, b)) > 0;
}

void PhysicsWorld2D::SortByOrder(std::vector<int>& ids) const {
    std::sort(ids.begin(), ids.end(),
              [this](int a, int b) { return _slots[a].order < _slots[b].order; });
}

template <typename Test>
std::vector<int> PhysicsWorld2D::Query(const b2AABB& box, std::uint32_t layerMask,
                                       Test test) const {
    std::vector<int>& candidates = _scratch;
    candidates.clear();
    TreeCollector collector{&_tree, &candidates};
    _tree.Query(&collector, box);
    std::vector<int> hits;
    for (int id : candidates) {
        const Slot& s = _slots[id];
        if (!s.enabled || (layerMask & (1u << s.layer)) == 0)
            continue;
        if (test(s))
            hits.push_back(id);
    }
    SortByOrder(hits);
    return hits;
}

std::vector<int> PhysicsWorld2D::OverlapBox(b2Vec2 center, b2Vec2 size, float angle,
                                            std::uint32_t layerMask) const {
    b2PolygonShape box;
    SetBox(box, b2Vec2(0.5f * std::fabs(size.x), 0.5f * std::fabs(size.y)), b2Vec2(0.0f, 0.0f));
    b2Transform xf(center, b2Rot(angle));
    b2AABB bounds;
    box.ComputeAABB(&bounds, xf, 0);
    return Query(bounds, layerMask,
                 [&](const Slot& s) { return b2TestOverlap(&box, 0, &ShapeOf(s), 0, xf, s.xf); });
}

std::vector<int> PhysicsWorld2D::OverlapCircle(b2Vec2 center, float radius,
                                               std::uint32_t layerMask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf(center, b2Rot(0.0f));
    return Query(CircleBounds(center, circle.m_radius), layerMask, [&](const Slot& s) {
        if (s.shape.kind == ColliderShapeKind::Circle) {
            // Circle against circle needs no GJK.
            const float reach = circle.m_radius + s.circle.m_radius;
            return b2DistanceSquared(center, b2Mul(s.xf, s.circle.m_p)) <= reach * reach;
        }
        return b2TestOverlap(&circle, 0, &ShapeOf(s), 0, xf, s.xf);
    });
}

std::vector<CastHit2D> PhysicsWorld2D::CircleCast(b2Vec2 origin, float radius, b2Vec2 direction,
                                                  float distance, std::uint32_t layerMask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform start(origin, b2Rot(0.0f));
    b2Vec2 dir = direction;
    const float length = dir.Normalize();
    const float travel =
        (length > 0.0f && std::isfinite(distance)) ? std::max(distance, 0.0f) : 0.0f;
    const b2Vec2 translation = travel * dir;

    b2AABB bounds = CircleBounds(origin, circle.m_radius);
    bounds.Combine(CircleBounds(origin + translation, circle.m_radius));
    std::vector<CastHit2D> hits;
    Query(bounds, layerMask, [&](const Slot& s) {
        CastHit2D hit;
        if (b2TestOverlap(&circle, 0, &ShapeOf(s), 0, start, s.xf)) {
            hit.point = origin;
            hit.normal = length > 0.0f ? -dir : b2Vec2(0.0f, 0.0f);
        } else {
            if (travel <= 0.0f)
                return false;
            b2ShapeCastInput input;
            input.proxyA.Set(&ShapeOf(s), 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = s.xf;
            input.transformB = start;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input))
                return false;
            hit.point = output.point;
            hit.normal = output.normal;
            hit.fraction = output.lambda;
            hit.distance = output.lambda * travel;
        }
        hits.push_back(hit);
        hits.back().collider = static_cast<int>(&s - _slots.data());
        return true;
    });
    std::sort(hits.begin(), hits.end(), [this](const CastHit2D& a, const CastHit2D& b) {
        return _slots[a.collider].order < _slots[b.collider].order;
    });
    return hits;
}

void PhysicsWorld2D::Step() {
    std::vector<Pair> now;
    std::vector<int> candidates;
    for (int id = 0; id < static_cast<int>(_slots.size()); ++id) {
        const Slot& t = _slots[id];
        if (!t.live || !t.enabled || !t.isTrigger)
            continue;
        candidates.clear();
        TreeCollector collector{&_tree, &candidates};
        _tree.Query(&collector, Bounds(t));
        for (int other : candidates) {
            if (other == id)
                continue;
            const Slot& o = _slots[other];
            if (!o.enabled || o.group == t.group)
                continue;
            // Two triggers meet once, from the older one's side.
            if (o.isTrigger && o.order < t.order)
                continue;
            if (b2TestOverlap(&ShapeOf(t), 0, &ShapeOf(o), 0, t.xf, o.xf))
                now.push_back(MakePair(id, other));
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> ended;
    std::set_difference(_pairs.begin(), _pairs.end(), now.begin(), now.end(),
                        std::back_inserter(ended));
    std::vector<Pair> began;
    std::set_difference(now.begin(), now.end(), _pairs.begin(), _pairs.end(),
                        std::back_inserter(began));

    for (const Pair& p : ended) {
        if (_pairs.erase(p) == 0)
            continue;
        if (_onExit) {
            _onExit(p.low, p.high);
            _onExit(p.high, p.low);
        }
    }
    for (const Pair& p : began) {
        // A handler may have switched either side off since the pairs were found.
        if (!IsEnabled(p.low) || !IsEnabled(p.high) || _slots[p.low].order != p.lowOrder ||
            _slots[p.high].order != p.highOrder)
            continue;
        if (!_pairs.insert(p).second)
            continue;
        if (_onEnter) {
            _onEnter(p.low, p.high);
            _onEnter(p.high, p.low);
        }
    }
}

void PhysicsWorld2D::DrawColliders(DebugColor solid, DebugColor trigger) const {
    if (!DebugDraw::Enabled())
        return;
    for (const Slot& s : _slots) {
        if (!s.live || !s.enabled)
            continue;
        const DebugColor color = s.isTrigger ? trigger : solid;
        if (s.shape.kind == ColliderShapeKind::Circle) {
            DebugDraw::Circle(b2Mul(s.xf, s.circle.m_p), s.circle.m_radius, 24, color);
        } else {
            std::vector<b2Vec2> corners;
            for (int i = 0; i < s.box.m_count; ++i)
                corners.push_back(b2Mul(s.xf, s.box.m_vertices[i]));
            DebugDraw::Polygon(corners, color);
        }
    }
}

}  // namespace Engine

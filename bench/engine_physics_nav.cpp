// Per-frame cost of the battle's physics queries and navigation agents, on a field the size of
// a 15-wave stage (12 x 300 world units) with 40 obstacle boxes.
//   bench_engine_physics_nav --benchmark_filter=Agents
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Transform.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace Engine;

constexpr float FIELD_WIDTH = 12.0f;
constexpr float FIELD_HEIGHT = 300.0f;  // 15 waves of 20
// The simulated step is fixed, so the agents move equally far per iteration however long the
// iteration takes.
constexpr float DT = 1.0f / 60.0f;

// Describes the field as one walkable rectangle, x from -6 to 6 and y from 0 to 300, minus 40
// boxes. The seed is fixed, so each call returns the same layout and the benchmarks that use it
// work on the same obstacles.
NavMeshBuildInput Battlefield() {
    NavMeshBuildInput input;
    input.AddRectangle({0, FIELD_HEIGHT / 2}, {FIELD_WIDTH, FIELD_HEIGHT});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f), size(0.6f, 2.0f);
    for (int i = 0; i < 40; ++i) {
        // One box every 7.3 units, from y = 5 to 5 + 7.3 * 39 = 289.7. Boxes are at most 2 wide
        // and centred within 4 of the middle, so they reach x = 5 at most and leave a passage on
        // both sides.
        const float y = 5.0f + 7.3f * static_cast<float>(i);
        input.obstacles.push_back({{x(rng), y}, {size(rng), size(rng)}, 0.0f});
    }
    return input;
}

// Built on the first call and shared by later ones, so the runs of both agent benchmarks use one
// mesh and don't pay for the build again.
std::shared_ptr<NavMeshData> BattlefieldMesh() {
    static std::shared_ptr<NavMeshData> mesh = NavMeshData::Build(Battlefield(), {}).Value();
    return mesh;
}

void BM_NavMeshBuild(benchmark::State& state) {
    // Prepared outside the loop, so the timing covers the build alone and not the random layout.
    const NavMeshBuildInput input = Battlefield();
    for (auto _ : state) {
        auto mesh = NavMeshData::Build(input, {});
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// 500 agents in fights spread up the field, each walking to a point a few units away, and
// picking a new one on arrival. With `chase`, every agent re-aims at a moving point every
// frame, as units chasing their nearest enemy do.
void Agents(benchmark::State& state, bool chase) {
    NavCrowd crowd(512);
    crowd.SetMesh(BattlefieldMesh());
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-5.0f, 5.0f), dy(-4.0f, 4.0f);
    std::vector<int> agents;
    std::vector<Vector2> goals;
    for (int i = 0; i < 500; ++i) {
        // Spreads the starts evenly along the field, from y = 2 to 2 + 0.59 * 499 = 296.41. The
        // agent ids and their goals are kept in two vectors that share an index.
        const float y = 2.0f + 0.59f * static_cast<float>(i);
        NavAgentParams p;
        p.speed = 2.0f;
        p.acceleration = 8.0f;
        p.radius = 0.3f;
        agents.push_back(crowd.Add({x(rng), y}, p));
        goals.emplace_back(x(rng), y + dy(rng));
        crowd.SetDestination(agents.back(), goals.back());
    }
    // Thirty steps are half a simulated second. Without them the first timed frames would also
    // carry the path searches of all 500 agents starting at once.
    for (int i = 0; i < 30; ++i)
        crowd.Update(DT);  // paths found, agents under way
    float t = 0.0f;
    for (auto _ : state) {
        t += DT;
        for (size_t i = 0; i < agents.size(); ++i) {
            // The stored goal stays put while chasing; the target circles around it within 0.5 on
            // each axis. Agent 0 at t = 0 aims at its goal plus (0, 0.5). This makes 500 new
            // destinations per frame, whereas the other branch sets one only for agents that have
            // arrived.
            if (chase) {
                crowd.SetDestination(
                    agents[i], goals[i] + Vector2(0.5f * std::sin(t + i), 0.5f * std::cos(t)));
            } else if (crowd.RemainingDistance(agents[i]) < 0.1f) {
                // The new goal is chosen around the agent's present height, so an agent at y = 100
                // gets one between 96 and 104 and its paths stay short.
                goals[i] = Vector2(x(rng), crowd.Position(agents[i]).y + dy(rng));
                crowd.SetDestination(agents[i], goals[i]);
            }
        }
        // Runs once after all destinations are set, so a frame's new targets are in place before
        // the agents move.
        crowd.Update(DT);
    }
    state.SetLabel("per frame, 500 agents");
}
void BM_Agents500(benchmark::State& state) {
    Agents(state, false);
}
void BM_Agents500Chasing(benchmark::State& state) {
    Agents(state, true);
}
BENCHMARK(BM_Agents500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Agents500Chasing)->Unit(benchmark::kMillisecond);

// The same agents as components: a whole loop frame, with the transforms written back, the
// colliders on the units following them, and the physics step.
void BM_AgentObjects500Frame(benchmark::State& state) {
    Loop loop;
    const NavMeshBuildInput input = Battlefield();
    // The floor and the rocks repeat the rectangle and boxes of Battlefield as scene objects,
    // since here the mesh is built by a component and not from that input directly.
    GameObject::Create("floor")->AddComponent<NavMeshModifier2D>(
        NavArea::Walkable, Vector2{FIELD_WIDTH, FIELD_HEIGHT});
    GameObject::Find("floor")->transform()->SetPosition({0, FIELD_HEIGHT / 2, 0});
    for (const NavMeshObstacleBox& box : input.obstacles) {
        GameObject* rock = GameObject::Create("rock");
        rock->transform()->SetPosition({box.center.x, box.center.y, 0});
        rock->AddComponent<NavMeshModifier2D>(NavArea::NotWalkable,
                                              Vector2{box.size.x, box.size.y});
    }
    (void)GameObject::Create("NavMesh")->AddComponent<NavMeshSurface2D>()->Build();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-5.0f, 5.0f), dy(-4.0f, 4.0f);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 500; ++i) {
        const float y = 2.0f + 0.59f * static_cast<float>(i);
        GameObject* unit = GameObject::Create("unit");
        unit->transform()->SetPosition({x(rng), y, 0});
        unit->AddComponent<CircleCollider2D>(0.3f);
        // Only speed and radius are set; acceleration keeps its default here, while Agents sets it
        // to 8. The two benchmarks' times therefore differ by more than the cost of the
        // components.
        NavAgentParams p;
        p.speed = 2.0f;
        p.radius = 0.3f;
        agents.push_back(unit->AddComponent<NavMeshAgent>(p));
        agents.back()->SetDestination({x(rng), y + dy(rng), 0});
    }
    // Runs the same 30 frames of warm-up as Agents, but through the whole loop.
    loop.RunHeadless(30);
    for (auto _ : state) {
        for (NavMeshAgent* a : agents) {
            if (a->RemainingDistance() < 0.1f) {
                const Vector3 at = a->transform()->Position();
                a->SetDestination({x(rng), at.y + dy(rng), 0});
            }
        }
        loop.Tick();
    }
    state.SetLabel("per frame, 500 agent objects with colliders");
}
BENCHMARK(BM_AgentObjects500Frame)->Unit(benchmark::kMillisecond);

// 1 000 circle overlaps (radius 1.5, as hit areas) against 500 unit colliders, and the
// trigger step of 20 trigger areas among them.
void BM_OverlapCircle1000(benchmark::State& state) {
    PhysicsWorld2D world;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-6.0f, 6.0f), y(0.0f, FIELD_HEIGHT);
    for (int i = 0; i < 500; ++i) {
        // Every third collider is a box, the rest are circles: 167 boxes and 333 circles, so the
        // queries meet both shapes.
        const ColliderShape2D shape =
            (i % 3 == 0) ? ColliderShape2D{ColliderShapeKind::Box, {0, 0.2f}, {0.6f, 0.8f}, 0}
                         : ColliderShape2D{ColliderShapeKind::Circle, {0, 0}, {}, 0.3f};
        world.Create(shape, {{x(rng), y(rng)}, 0.0f, {1, 1}}, i % 2, false,
                     static_cast<std::uint64_t>(i + 1));
    }
    // The query points are drawn before the loop so that random number generation isn't timed.
    std::vector<Vector2> centers;
    for (int i = 0; i < 1000; ++i)
        centers.emplace_back(x(rng), y(rng));
    size_t hits = 0;
    for (auto _ : state) {
        for (const Vector2& c : centers)
            hits += world.OverlapCircle(c, 1.5f, ~0u).size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("per frame, 1000 queries");
}
BENCHMARK(BM_OverlapCircle1000)->Unit(benchmark::kMillisecond);

void BM_TriggerStep500(benchmark::State& state) {
    PhysicsWorld2D world;
    std::mt19937 rng(5);
    // The units share 40 units of height, not the field's 300, so that the trigger areas have many
    // to deal with: 500 units on 12 x 40 is about one per square unit, or some 13 inside an area
    // of radius 2.
    std::uniform_real_distribution<float> x(-6.0f, 6.0f), y(0.0f, 40.0f), step(-0.05f, 0.05f);
    std::vector<int> units;
    for (int i = 0; i < 500; ++i)
        units.push_back(world.Create({ColliderShapeKind::Circle, {0, 0}, {}, 0.3f},
                                     {{x(rng), y(rng)}, 0.0f, {1, 1}}, 0, false,
                                     static_cast<std::uint64_t>(i + 1)));
    // The areas differ from the units in the flag that is true here. Their last arguments start at
    // 1000, clear of the units' 1 to 500.
    for (int i = 0; i < 20; ++i)
        world.Create({ColliderShapeKind::Circle, {0, 0}, {}, 2.0f},
                     {{x(rng), y(rng)}, 0.0f, {1, 1}}, 0, true,
                     static_cast<std::uint64_t>(1000 + i));
    int events = 0;
    world.SetTriggerCallbacks([&](int, int) { ++events; }, [&](int, int) { ++events; });
    for (auto _ : state) {
        // Each unit drifts by at most 0.05 per axis and frame, so most keep their place relative
        // to an area and only those near an edge cross it.
        for (int id : units) {
            ColliderPose2D pose = world.Pose(id);
            pose.position += Vector2(step(rng), step(rng));
            world.SetPose(id, pose);
        }
        // Called once after all 500 moves, so the step works on the frame's final positions.
        world.Step();
    }
    benchmark::DoNotOptimize(events);
    state.SetLabel("per frame: 500 moves and the trigger step");
}
BENCHMARK(BM_TriggerStep500)->Unit(benchmark::kMillisecond);

}  // namespace

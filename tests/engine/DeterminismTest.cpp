// Two runs of the same headless session must produce the same trace, event for event: the
// frame loop, clocks, task ordering and object lifetimes may not depend on addresses, handle
// slots or anything outside the session. The skirmish below goes further: its trace (every
// position to the bit) hashes to a stored value, so the debug, release and sanitizer builds
// must all compute the same floating-point results.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Task;

// "u" + std::to_string(id) trips GCC 12's -Wrestrict at -O2 (a false positive); appending
// does not.
std::string Tagged(const char* prefix, int id) {
    std::string tag(prefix);
    tag += std::to_string(id);
    return tag;
}

// State shared by the Spawner and its Units. They all draw from one generator, so the order in
// which components and coroutines run decides who gets which number, and a swapped order shows up
// in the trace. It must outlive the loop, since units still log from OnDestroy.
struct Session {
    std::string trace;
    std::uint64_t seed = 12345;
    int nextId = 0;
    Engine::Signal<int> waveCleared;

    // Linear congruential step; the unsigned multiply wraps modulo 2^64 by design. The shift keeps
    // the top 31 bits, because the low bits of such a generator repeat after short periods.
    std::uint32_t Next() {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(seed >> 33);
    }
    // Draws from [lo, hi), so Range(1, 5) gives 1 to 4. hi must be greater than lo: equal bounds
    // would divide by zero.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo));
    }
    // The frame number in front makes an event that comes a frame late change the trace even when
    // the order of events stays the same.
    void Log(const std::string& what) {
        trace += std::to_string(Engine::Time::FrameCount());
        trace += ' ';
        trace += what;
        trace += '\n';
    }
};

class Unit : public Engine::Component {
public:
    Unit(Session& s, int id) : _s(s), _id(id) {}

protected:
    void Start() override {
        _s.Log(Tagged("u", _id) + " start");
        StartCoroutine(Act(), "act");
        // The draw of 1 to 39 becomes a delay of 0.1 to 3.9. It comes from the shared generator,
        // so the order in which units start decides their lifetimes.
        Invoke("Die", static_cast<float>(_s.Range(1, 40)) / 10.0f, [this] {
            _s.Log(Tagged("u", _id) + " dies");
            Destroy(gameObject());
        });
        // Every third wave switches the unit off: wave 3 is raised at frame 1800, and the Spawner
        // switches its children on again at frame 2000.
        _connection = _s.waveCleared.Connect([this](int wave) {
            _s.Log(Tagged("u", _id) + " saw wave " + std::to_string(wave));
            if (wave % 3 == 0)
                gameObject()->SetActive(false);
        });
    }
    // OnEnable runs before Start on the first activation, so that first call just sets the flag
    // and leaves launching Act to Start. Later calls launch Act again, with step back at 0.
    void OnEnable() override {
        if (_started)
            StartCoroutine(Act(), "act");
        _started = true;
    }
    void OnDestroy() override { _s.Log(Tagged("u", _id) + " destroyed"); }

private:
    // Loops without an exit, so it ends only when the coroutine is stopped from outside. The draw
    // picks the kind of wait: 0-9 the next frame, 10-19 a frame count 1 to 4 ahead, 20-29 an
    // unscaled delay of 60 to 87, and 30-119 a scaled delay of that length. Mixing them makes the
    // scheduler order different kinds of wait against each other.
    Task<void> Act() {
        for (int step = 0;; ++step) {
            int ms = _s.Range(0, 120);
            if (ms < 10) {
                co_await Engine::NextFrame();
            } else if (ms < 20) {
                int until = static_cast<int>(Engine::Time::FrameCount()) + _s.Range(1, 5);
                co_await Engine::WaitUntil([until] { return Engine::Time::FrameCount() >= until; });
            } else if (ms < 30) {
                co_await Engine::DelayUnscaled(ms * 3);
            } else {
                co_await Engine::Delay(ms);
            }
            _s.Log(Tagged("u", _id) + " step " + std::to_string(step));
        }
    }

    Session& _s;
    int _id;
    bool _started = false;
    Engine::Connection _connection;
};

class Spawner : public Engine::Component {
public:
    explicit Spawner(Session& s) : _s(s) {}

protected:
    void Update() override {
        std::int64_t frame = Engine::Time::FrameCount();
        // Drawn on each update whether or not a unit follows, with a chance of 8 in 100: about 800
        // units over 10000 frames. Units become children of this object, which lets the
        // reactivation below find them.
        if (_s.Range(0, 100) < 8) {
            int id = _s.nextId++;
            auto* go = Engine::GameObject::Create("unit" + std::to_string(id), gameObject());
            go->AddComponent<Unit>(_s, id);
        }
        if (frame % 600 == 0)
            _s.waveCleared.Raise(static_cast<int>(frame / 600));
        if (frame % 1000 == 0) {
            for (auto* child : gameObject()->Children())
                child->SetActive(true);
        }
        // Each 1500 frames time stands still for 90 frames, runs at half speed up to frame 400 of
        // the cycle, then at full speed: 0 from 1500, 0.5 from 1590, 1 from 1900. Scaled and
        // unscaled waits drift apart meanwhile.
        if (frame % 1500 == 0)
            Engine::Time::SetTimeScale(0.0f);
        if (frame % 1500 == 90)
            Engine::Time::SetTimeScale(0.5f);
        if (frame % 1500 == 400)
            Engine::Time::SetTimeScale(1.0f);
        if (frame % 250 == 0)
            gameObject()->GetScope().Run(Wave(static_cast<int>(frame)));
    }

private:
    Task<int> Part(int wave, int ms) {
        co_await Engine::Delay(ms);
        _s.Log("wave " + std::to_string(wave) + " part " + std::to_string(ms));
        co_return ms;
    }
    // The three delays are drawn while the parts are built, so they do not depend on which part
    // finishes first. WhenAll resumes this task once the parts are done, and the count of 3
    // results gives the "all 3" that the test looks for.
    Task<void> Wave(int wave) {
        std::vector<Task<int>> parts;
        for (int i = 0; i < 3; ++i)
            parts.push_back(Part(wave, _s.Range(10, 400)));
        std::vector<int> done = co_await Engine::WhenAll(std::move(parts));
        _s.Log("wave " + std::to_string(wave) + " all " + std::to_string(done.size()));
    }

    Session& _s;
};

// The inner block destroys the loop before the trace is returned, so lines written during shutdown
// are part of the comparison. The object and pending counts expose leftovers that caused no event
// of their own.
std::string RunSession() {
    Session session;
    {
        Engine::Loop loop;
        auto* root = Engine::GameObject::Create("spawner");
        root->AddComponent<Spawner>(session);
        loop.RunHeadless(10000);
        session.Log("objects " + std::to_string(loop.GetWorld().ObjectCount()));
        session.Log("pending " + std::to_string(loop.Scheduler().PendingCount()));
    }
    return session.trace;
}

TEST(Determinism, TenThousandHeadlessFramesGiveTheSameTraceTwice) {
    std::string first = RunSession();
    // Leave handle slots and scheduler entries in a different state before the second run.
    {
        Engine::Loop noise;
        for (int i = 0; i < 37; ++i)
            Engine::GameObject::Create("noise");
        noise.RunHeadless(3);
    }
    std::string second = RunSession();
    // Two idle sessions would also match, so these checks first require a long trace in which
    // waves, joined tasks and deaths occurred.
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 5000);
    EXPECT_NE(first.find("saw wave"), std::string::npos);
    EXPECT_NE(first.find("all 3"), std::string::npos);
    EXPECT_NE(first.find("dies"), std::string::npos);
    // Comparing sizes first gives a short message on a mismatch. The comparison below uses
    // EXPECT_TRUE because EXPECT_EQ would print both traces, thousands of lines long.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
}

// ---- a skirmish: colliders, triggers, crowd agents, tweens and gameplay draws ---------------

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr std::uint64_t SKIRMISH_SEED = 20240518;
constexpr int SKIRMISH_FRAMES = 900;
constexpr int FIGHTER_LAYER = 8;
constexpr int ROCK_LAYER = 9;
constexpr int MAX_FIGHTERS = 24;
// FNV-1a of the trace of SKIRMISH_FRAMES frames from SKIRMISH_SEED. A change in any engine
// result the skirmish touches changes it; update it only for an intended change of behaviour.
constexpr std::uint64_t SKIRMISH_HASH = 0xae71e61d4be47987ull;

// Writes the bit pattern rather than a rounded decimal, so a difference in the last bit, or
// between 0.0 and -0.0, changes the text: 1.0f becomes 3f800000. The buffer holds eight digits and
// the terminator.
std::string Bits(float v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(v));
    return text;
}

std::string Bits(Vector2 v) {
    return Bits(v.x) + "," + Bits(v.y);
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Reading through unsigned char gives bytes above 127 the same value whether plain char is
    // signed or not.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

class Fighter;

// Shared by Field and its Fighters, and returned after their loop is gone. From then on the trace
// and the counters are what the test reads, not the refs.
struct Skirmish {
    std::string trace;
    // Entries stay after a fighter is destroyed and then yield null, so readers must check each
    // one. Leaving them in place keeps the order of the survivors unchanged.
    std::vector<Engine::Ref<Fighter>> fighters;  // in spawn order
    Engine::Ref<Engine::NavMeshSurface2D> surface;
    Engine::Ref<Engine::Transform> banner;
    int nextId = 0;
    int enters = 0;
    int exits = 0;
    int deaths = 0;
    int queryHits = 0;

    void Log(const std::string& what) {
        trace += std::to_string(Engine::Time::FrameCount());
        trace += ' ';
        trace += what;
        trace += '\n';
    }
    /// A gameplay draw in [lo, hi), written to the trace.
    int Draw(int lo, int hi) {
        // Values go into the trace without a frame number or line break and so pile up in front of
        // the next logged line, as in "57;3;". A draw taken out of turn is visible there.
        const int v = Engine::Random::Range(lo, hi);
        trace += std::to_string(v);
        trace += ';';
        return v;
    }
    // The ranges stop half a unit short of the floor's half extents of 6 and 12. A point may still
    // fall on a rock.
    Vector2 Point() {
        const float x = Engine::Random::Range(-5.5f, 5.5f);
        const float y = Engine::Random::Range(-11.5f, 11.5f);
        return {x, y};
    }
};

class Fighter : public Engine::Component {
public:
    Fighter(Skirmish& s, int id, int team) : _s(s), _id(id), _team(team) {}
    int Team() const { return _team; }
    std::string Tag() const { return Tagged("f", _id); }

protected:
    void Start() override { Walk(); }
    // Each living fighter draws on every update, so the update order decides who gets which
    // number. Values 0 and 1 out of 100 send it to a new destination.
    void Update() override {
        if (_s.Draw(0, 100) < 2)
            Walk();
    }
    // Every contact is counted and logged before the filter, rocks and team mates included. Damage
    // of 1 to 3 against 4 points means that a fighter falls after two to four hits, for example 4
    // - 3 = 1, then 1 - 1 = 0.
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        ++_s.enters;
        _s.Log(Tag() + " enter " + other.Name());
        auto* foe = other.GetComponent<Fighter>();
        // Destroy takes effect at the end of the frame, so a fallen fighter can still receive
        // contacts. The check on _hp keeps it from drawing again or being counted dead twice.
        if (foe == nullptr || foe->Team() == _team || _hp <= 0)
            return;
        _hp -= _s.Draw(1, 4);
        Engine::Tweens::Scale(transform(), 1.25f, 0.15f)
            .SetEase(Engine::Ease::OutBack)
            .SetLoops(2, Engine::LoopType::Yoyo);
        if (_hp <= 0) {
            ++_s.deaths;
            _s.Log(Tag() + " falls");
            Destroy(gameObject());
        }
    }
    void OnTriggerExit2D(Engine::Collider2D& other) override {
        ++_s.exits;
        _s.Log(Tag() + " exit " + other.Name());
    }

private:
    void Walk() {
        const Vector2 to = _s.Point();
        auto* agent = GetComponent<Engine::NavMeshAgent>();
        const bool walking = agent->SetDestination({to.x, to.y, 0.0f});
        _s.Log(Tag() + " to " + Bits(to) + (walking ? "" : " refused"));
    }

    Skirmish& _s;
    int _id;
    int _team;
    int _hp = 4;
};

class Field : public Engine::Component {
public:
    explicit Field(Skirmish& s) : _s(s) {}

protected:
    // The floor and the rocks exist before Build is called, as the mesh is made from their
    // modifiers. A failed build is merely logged here; the test notices it by the missing "mesh
    // built".
    void Awake() override {
        auto* floor = GameObject::Create("floor", gameObject());
        floor->AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::Walkable, Vector2{12, 24});
        Rock("rock0", {-2.0f, 3.0f}, {3.0f, 1.0f});
        Rock("rock1", {2.5f, -4.0f}, {2.0f, 2.0f});
        _moving = Rock("rock2", {0.0f, 8.0f}, {4.0f, 0.8f});
        auto* surface =
            GameObject::Create("navmesh", gameObject())->AddComponent<Engine::NavMeshSurface2D>();
        _s.surface = surface;
        const Engine::Result<void> built = surface->Build();
        _s.Log(built ? "mesh built" : "mesh failed: " + built.Error());

        auto* banner = GameObject::Create("banner", gameObject());
        _s.banner = banner->transform();
        // Steps run one after another: growth ends at 0.5, the pause at 0.75 where the callback
        // logs, and the return to normal size at 1.25.
        Engine::Tweens::CreateSequence()
            .Append(Engine::Tweens::Scale(banner->transform(), 2.0f, 0.5f))
            .AppendInterval(0.25f)
            .AppendCallback([this] { _s.Log("banner raised"); })
            .Append(Engine::Tweens::Scale(banner->transform(), 1.0f, 0.5f)
                        .SetEase(Engine::Ease::InOutCubic));
    }

    void Update() override {
        const std::int64_t frame = Engine::Time::FrameCount();
        // Tries at frames 1, 16, 31 and so on up to 886, which is 60 tries in 900 frames.
        if (frame % 15 == 1)
            Spawn();
        if (frame % 45 == 0)
            Query();
        if (frame % 120 == 0) {
            const Vector2 to = _s.Point();
            Engine::Tweens::Move(_s.banner.Get(), {to.x, to.y, 0.0f}, 1.5f)
                .SetEase(Engine::Ease::InOutQuad);
            // The callback writes each eased value bit for bit, so the easing arithmetic itself
            // becomes part of the hash.
            Engine::Tweens::Value(0.0f, 100.0f, 0.7f, [this](float v) {
                _s.trace += Bits(v);
                _s.trace += ';';
            }).SetEase(Engine::Ease::OutCubic);
        }
        if (frame == 300) {
            // An obstacle moves: the mesh is rebuilt on a later frame and every agent re-placed.
            _moving->transform()->SetPosition({1.5f, 6.0f, 0.0f});
            StartCoroutine(Rebuild(), "rebuild");
        }
        if (frame == 600)
            Engine::Tweens::SetTimeScale(0.5f);  // the game slows down
        if (frame == 750)
            Engine::Tweens::SetTimeScale(1.0f);
    }

    // Runs after the updates and writes the position and scale of every living fighter on each
    // frame, so a divergence shows on the frame where it starts. The x scale is enough because the
    // tweens scale by a single factor.
    void LateUpdate() override {
        std::string line = "at";
        for (const auto& ref : _s.fighters) {
            if (const Fighter* f = ref.Get()) {
                const Vector3 p = f->transform()->Position();
                line += ' ' + f->Tag() + '=' + Bits(Vector2{p.x, p.y}) + '/' +
                        Bits(f->transform()->LocalScale().x);
            }
        }
        const Vector3 b = _s.banner->Position();
        line += " banner=" + Bits(Vector2{b.x, b.y}) + '/' + Bits(_s.banner->LocalScale().x);
        _s.Log(line);
    }

private:
    GameObject* Rock(const std::string& name, Vector2 at, Vector2 size) {
        auto* rock = GameObject::Create(name, gameObject());
        rock->SetLayer(ROCK_LAYER);
        rock->transform()->SetPosition({at.x, at.y, 0.0f});
        rock->AddComponent<Engine::BoxCollider2D>(size);
        rock->AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::NotWalkable);
        return rock;
    }

    void Spawn() {
        // The cap counts living fighters, not past spawns. At the cap nothing is drawn and no id
        // is used up, so nextId equals the number of fighters spawned.
        const auto alive = std::count_if(_s.fighters.begin(), _s.fighters.end(),
                                         [](const auto& ref) { return ref.Get() != nullptr; });
        if (alive >= MAX_FIGHTERS)
            return;
        const int id = _s.nextId++;
        const Vector2 at = _s.Point();
        const int team = _s.Draw(0, 2);
        Engine::NavAgentParams params;
        params.speed = Engine::Random::Range(1.5f, 3.0f);
        params.radius = 0.3f;
        auto* go = GameObject::Create(Tagged("f", id), gameObject());
        go->SetLayer(FIGHTER_LAYER);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        // Fighter::Walk uses the agent without a null check, so every fighter must be given one.
        go->AddComponent<Engine::NavMeshAgent>(params);
        go->AddComponent<Engine::CircleCollider2D>(0.45f, Vector2{}, true);
        _s.fighters.emplace_back(go->AddComponent<Fighter>(_s, id, team));
        _s.Log("spawn " + Tagged("f", id) + " team " + std::to_string(team) + " at " + Bits(at) +
               " speed " + Bits(params.speed));
    }

    // Names are logged in the order the engine returns them, which makes result order part of the
    // hash. The circle and the cast pass no layer mask, while the box passes 1u << 8 and so is
    // limited to fighters.
    void Query() {
        const Vector2 at = _s.Point();
        std::string line = "query " + Bits(at) + " circle";
        for (const Engine::Collider2D* c : Engine::Physics2D::OverlapCircle(at, 2.0f)) {
            line += ' ' + c->Name();
            ++_s.queryHits;
        }
        line += " box";
        const float angle = Engine::Random::Range(0.0f, 90.0f);
        for (const Engine::Collider2D* c :
             Engine::Physics2D::OverlapBox(at, {3.0f, 1.5f}, angle, 1u << FIGHTER_LAYER)) {
            line += ' ' + c->Name();
            ++_s.queryHits;
        }
        line += " cast";
        for (const Engine::RaycastHit2D& hit :
             Engine::Physics2D::CircleCast(at, 0.3f, {0.0f, 1.0f}, 6.0f)) {
            line += ' ' + hit.collider->Name() + '@' + Bits(hit.distance) + ':' + Bits(hit.point) +
                    ':' + Bits(hit.normal);
            ++_s.queryHits;
        }
        _s.Log(line);
    }

    Engine::Task<void> Rebuild() {
        co_await _s.surface->RebuildAsync();
        _s.Log("mesh rebuilt, " + std::to_string(_s.surface->Data()->PolygonCount()) + " polygons");
    }

    Skirmish& _s;
    GameObject* _moving = nullptr;
};

// The random generator and the tween time scale are not owned by the loop, so both are set before
// it starts, and the scale is set again afterwards for whatever runs next.
Skirmish RunSkirmish() {
    Skirmish skirmish;
    Engine::Random::InitState(SKIRMISH_SEED);
    Engine::Tweens::SetTimeScale(1.0f);
    {
        Engine::Loop loop;
        GameObject::Create("field")->AddComponent<Field>(skirmish);
        loop.RunHeadless(SKIRMISH_FRAMES);
        // One more number from the generator reveals an extra or missing draw even if that draw
        // was never logged.
        skirmish.Log("next draw " + std::to_string(Engine::Random::Gameplay().NextUInt()));
    }
    Engine::Tweens::SetTimeScale(1.0f);
    return skirmish;
}

// State a previous battle leaves behind in the same process: free slots of handles, colliders
// and agents taken and given back out of order, tweens left running, draws consumed.
void PlayAnotherBattle() {
    Engine::Loop loop;
    auto* floor = GameObject::Create("floor");
    floor->AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::Walkable, Vector2{8, 8});
    // On failure ASSERT_TRUE returns from this function only; the test that called it carries on
    // with its second run.
    ASSERT_TRUE(GameObject::Create("navmesh")->AddComponent<Engine::NavMeshSurface2D>()->Build());
    std::vector<GameObject*> units;
    for (int i = 0; i < 9; ++i) {
        auto* go = GameObject::Create(Tagged("u", i));
        go->transform()->SetPosition({static_cast<float>(i % 3), static_cast<float>(i / 3), 0});
        go->AddComponent<Engine::NavMeshAgent>()->SetDestination({-3, -3, 0});
        go->AddComponent<Engine::CircleCollider2D>(0.4f, Vector2{}, true);
        Engine::Tweens::Scale(go->transform(), 3.0f, 10.0f);
        units.push_back(go);
    }
    for (int i : {4, 1, 7, 0})
        GameObject::Destroy(units[static_cast<std::size_t>(i)]);
    (void)Engine::Random::Range(0, 1000);
    loop.RunHeadless(30);
}

TEST(Determinism, SkirmishOfAgentsTriggersTweensAndDrawsHashesToItsStoredValue) {
    const Skirmish first = RunSkirmish();
    PlayAnotherBattle();
    const Skirmish second = RunSkirmish();

    // The skirmish does what it is meant to exercise.
    EXPECT_NE(first.trace.find("mesh built"), std::string::npos);
    EXPECT_NE(first.trace.find("mesh rebuilt"), std::string::npos);
    EXPECT_NE(first.trace.find("banner raised"), std::string::npos);
    EXPECT_GT(first.nextId, 30);
    EXPECT_GT(first.enters, 20);
    EXPECT_GT(first.exits, 10);
    EXPECT_GT(first.deaths, 3);
    EXPECT_GT(first.queryHits, 10);

    // This comparison catches state leaking from one battle into the next. If it holds and the
    // hash below still fails, both runs agree with each other but differ from the stored result,
    // and the message prints the new hash.
    EXPECT_TRUE(first.trace == second.trace) << "a battle played before changed this one";
    EXPECT_EQ(Fnv1a(first.trace), SKIRMISH_HASH)
        << std::hex << "trace hash 0x" << Fnv1a(first.trace) << " over " << std::dec
        << first.trace.size() << " bytes";
}

}  // namespace

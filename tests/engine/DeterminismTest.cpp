// Two runs of the same headless session must produce the same trace, event for event: the
// frame loop, clocks, task ordering and object lifetimes may not depend on addresses, handle
// slots or anything outside the session.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Signal.h"
#include "engine/Time.h"

namespace {

using Engine::Task;

struct Session {
    std::string trace;
    std::uint64_t seed = 12345;
    int nextId = 0;
    Engine::Signal<int> waveCleared;

    std::uint32_t Next() {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(seed >> 33);
    }
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo));
    }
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
        _s.Log("u" + std::to_string(_id) + " start");
        StartCoroutine(Act(), "act");
        Invoke("Die", static_cast<float>(_s.Range(1, 40)) / 10.0f, [this] {
            _s.Log("u" + std::to_string(_id) + " dies");
            Destroy(gameObject());
        });
        _connection = _s.waveCleared.Connect([this](int wave) {
            _s.Log("u" + std::to_string(_id) + " saw wave " + std::to_string(wave));
            if (wave % 3 == 0)
                gameObject()->SetActive(false);
        });
    }
    void OnEnable() override {
        if (_started)
            StartCoroutine(Act(), "act");
        _started = true;
    }
    void OnDestroy() override { _s.Log("u" + std::to_string(_id) + " destroyed"); }

private:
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
            _s.Log("u" + std::to_string(_id) + " step " + std::to_string(step));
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
    Task<void> Wave(int wave) {
        std::vector<Task<int>> parts;
        for (int i = 0; i < 3; ++i)
            parts.push_back(Part(wave, _s.Range(10, 400)));
        std::vector<int> done = co_await Engine::WhenAll(std::move(parts));
        _s.Log("wave " + std::to_string(wave) + " all " + std::to_string(done.size()));
    }

    Session& _s;
};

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
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 5000);
    EXPECT_NE(first.find("saw wave"), std::string::npos);
    EXPECT_NE(first.find("all 3"), std::string::npos);
    EXPECT_NE(first.find("dies"), std::string::npos);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
}

}  // namespace

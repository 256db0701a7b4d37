// Shared by the engine object-model tests: a trace of what ran, and a component that writes
// each of its hooks to it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace EngineTest {

// Collects lines in call order, so a test can compare a whole sequence of hooks with one string.
struct Trace {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Puts a space between entries and none at the ends; an empty trace gives "", which tests use
    // to show that nothing ran.
    std::string Joined() const {
        std::string out;
        for (auto& l : lines) {
            if (!out.empty())
                out += ' ';
            out += l;
        }
        return out;
    }
    void Clear() { lines.clear(); }
};

// Keeps a reference to the trace, which must therefore outlive the probe, including its OnDestroy.
// Per-frame hooks stay silent unless updates is true, so tests about other hooks can tick without
// extra entries.
class Probe : public Engine::Component {
public:
    Probe(Trace& trace, std::string tag, bool updates = false)
        : _trace(trace), _tag(std::move(tag)), _updates(updates) {}
    const std::string& Tag() const { return _tag; }

protected:
    void Awake() override { _trace.Add(_tag + ".Awake"); }
    void OnEnable() override { _trace.Add(_tag + ".OnEnable"); }
    void Start() override { _trace.Add(_tag + ".Start"); }
    void Update() override {
        if (_updates)
            _trace.Add(_tag + ".Update");
    }
    void LateUpdate() override {
        if (_updates)
            _trace.Add(_tag + ".LateUpdate");
    }
    void OnDisable() override { _trace.Add(_tag + ".OnDisable"); }
    void OnDestroy() override { _trace.Add(_tag + ".OnDestroy"); }

private:
    Trace& _trace;
    std::string _tag;
    bool _updates;
};

}  // namespace EngineTest

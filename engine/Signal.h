// An event with any number of handlers. `Connect` returns a Connection that unsubscribes when
// destroyed. Changing the handlers while the signal fires is safe: a handler connected during
// a raise runs from the next raise on, and a disconnected one is not called again (not even
// later in the same raise). Handlers run in the order they connected. Main thread only.
//
//   Engine::Signal<int> OnValueChanged;
//   _connection = OnValueChanged.Connect([this](int v) { Refresh(v); });
//   OnValueChanged.Raise(3);
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Connection.h"

namespace Engine {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : _state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        // Connections that outlive the signal must read as disconnected.
        for (auto& slot : _state->slots)
            slot->connected = false;
    }

    Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        std::weak_ptr<Detail::ConnectionSlot> weak = slot;
        _state->Compact();
        _state->slots.push_back(std::move(slot));
        return Connection(std::move(weak));
    }

    /// Calls every connected handler. A handler may connect, disconnect, raise again, or even
    /// destroy the signal. An exception from a handler stops the raise and propagates.
    void Raise(const Args&... args) {
        std::shared_ptr<State> state = _state;  // survives the signal's destruction mid-raise
        std::size_t count = state->slots.size();
        ++state->raising;
        struct Unwind {
            State& s;
            ~Unwind() {
                if (--s.raising == 0)
                    s.Compact();
            }
        } unwind{*state};
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->connected)
                slot->handler(args...);
        }
    }
    void operator()(const Args&... args) { Raise(args...); }

    /// Ends every subscription.
    void DisconnectAll() {
        for (auto& slot : _state->slots)
            slot->connected = false;
        _state->Compact();
    }
    /// Handlers still connected.
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& slot : _state->slots)
            n += slot->connected ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot : Detail::ConnectionSlot {
        Handler handler;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
        void Compact() {
            if (raising != 0)
                return;
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine

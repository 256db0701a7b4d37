// The subscription returned by `Signal::Connect` and `Loop::AddSystem`: it ends the
// subscription when it is destroyed, so a handler never outlives the object that holds it.
// Store it as a member of the subscriber. Safe to destroy after the signal itself is gone.
#pragma once
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
struct ConnectionSlot {
    virtual ~ConnectionSlot() = default;
    bool connected = true;
};
}  // namespace Detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::ConnectionSlot> slot) : _slot(std::move(slot)) {}
    ~Connection() { Disconnect(); }

    Connection(Connection&& other) noexcept : _slot(std::move(other._slot)) { other._slot.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
            other._slot.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Ends the subscription; the handler is not called again, even within the current raise.
    void Disconnect() {
        if (auto slot = _slot.lock())
            slot->connected = false;
        _slot.reset();
    }
    bool Connected() const {
        auto slot = _slot.lock();
        return slot && slot->connected;
    }
    /// Lets the subscription live as long as its source; this object no longer ends it.
    void Release() { _slot.reset(); }

private:
    std::weak_ptr<Detail::ConnectionSlot> _slot;
};

}  // namespace Engine

#include "integration/rpc/CancellationToken.h"

#include <map>
#include <mutex>

namespace Integration {

// Callbacks run under the lock, so disposing of a registration waits for a running callback.
struct CancellationToken::State {
    std::mutex mutex;
    bool cancelled = false;
    long nextId = 1;
    std::map<long, std::function<void()>> callbacks;
};

CancellationToken::Registration::Registration(Registration&& other) noexcept
    : _state(std::move(other._state)), _id(other._id) {
    other._id = 0;
}

CancellationToken::Registration& CancellationToken::Registration::operator=(
    Registration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

CancellationToken::Registration::~Registration() {
    Dispose();
}

void CancellationToken::Registration::Dispose() {
    if (_state) {
        std::lock_guard lock(_state->mutex);
        _state->callbacks.erase(_id);
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    if (!_state)
        return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

CancellationToken::Registration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback)
        return {};
    std::unique_lock lock(_state->mutex);
    if (_state->cancelled) {
        lock.unlock();
        callback();
        return {};
    }
    long id = _state->nextId++;
    _state->callbacks.emplace(id, std::move(callback));
    return Registration(_state, id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(_state);
}

void CancellationSource::Cancel() {
    std::lock_guard lock(_state->mutex);
    if (_state->cancelled)
        return;
    _state->cancelled = true;
    for (auto& [id, callback] : _state->callbacks)
        callback();
    _state->callbacks.clear();
}

bool CancellationSource::IsCancellationRequested() const {
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

}  // namespace Integration

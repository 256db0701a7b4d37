// A cancellation signal for calls: a CancellationSource fires once, and every token taken from
// it sees the signal and runs the callbacks registered on it. A default token never fires.
//
//   CancellationSource source;
//   auto pending = client.LookupAsync(request, {}, std::nullopt, source.Token());
//   source.Cancel();  // the call ends with CANCELLED
#pragma once
#include <functional>
#include <memory>

namespace Integration {

class CancellationToken {
public:
    struct State;

    /// Unregisters its callback when destroyed; waits for it if it is running right then.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

        void Dispose();

    private:
        friend class CancellationToken;
        Registration(std::shared_ptr<State> state, long id) : _state(std::move(state)), _id(id) {}
        std::shared_ptr<State> _state;
        long _id = 0;
    };

    /// The token that never fires.
    CancellationToken() = default;

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const;

    /// Runs `callback` when the token fires, on the thread that cancels; at once when it
    /// already has. The callback must not dispose of its own registration.
    [[nodiscard]] Registration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const;
    /// Fires the tokens once; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<CancellationToken::State> _state;
};

/// The token that never fires, as a default argument that makes no temporary.
inline const CancellationToken NEVER_CANCELLED{};

}  // namespace Integration

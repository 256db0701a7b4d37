// One scripted SDK call of a headless stand-in: each call takes the next queued answer (or the
// fallback once the queue is empty) and completes its future as the answer says: at once on
// the caller's thread, on the stand-in's worker thread, when a test completes it, never, or by
// throwing from the call itself. An answer's Make may throw, nested exceptions included; the
// future then completes with that exception.
//
//   ScriptedCall<std::string> idToken{Answer<std::string>::Value("token")};
//   idToken.Push(Answer<std::string>::Value("late", Completion::OnWorker));
//   SdkFuture<std::string> f = idToken.Call(worker);
#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

#include "framework/sdk/SdkFuture.h"
#include "framework/sdk/SdkWorker.h"

namespace TamselFramework::Sdk {

enum class Completion {
    /// On the calling thread, before the call returns.
    Immediately,
    /// On the stand-in's worker thread.
    OnWorker,
    /// When a test calls CompleteNext, on that test's thread.
    Manually,
    /// Never: the future stays pending.
    Never,
    /// The call itself throws what Make throws; there is no future.
    ThrowOnCall,
};

template <typename T>
struct Answer {
    std::function<T()> Make;
    Completion When = Completion::Immediately;

    static Answer Value(T value, Completion when = Completion::Immediately) {
        return Answer{[value] { return value; }, when};
    }
    template <typename E>
    static Answer Throw(E error, Completion when = Completion::Immediately) {
        return Answer{[error]() -> T { throw error; }, when};
    }
    /// Throws `outer` carrying `inner` as its nested exception.
    template <typename Outer, typename Inner>
    static Answer ThrowNested(Outer outer, Inner inner, Completion when = Completion::Immediately) {
        return Answer{[outer, inner]() -> T {
                          try {
                              throw inner;
                          } catch (...) {
                              std::throw_with_nested(outer);
                          }
                      },
                      when};
    }
};

template <typename T>
class ScriptedCall {
public:
    explicit ScriptedCall(Answer<T> fallback) : _fallback(std::move(fallback)) {}

    /// Any thread. Queues the answer of a later call.
    void Push(Answer<T> answer) {
        std::lock_guard lock(_mutex);
        _answers.push_back(std::move(answer));
    }
    void SetFallback(Answer<T> answer) {
        std::lock_guard lock(_mutex);
        _fallback = std::move(answer);
    }

    SdkFuture<T> Call(SdkWorker& worker) {
        Answer<T> answer;
        {
            std::lock_guard lock(_mutex);
            ++_calls;
            if (_answers.empty()) {
                answer = _fallback;
            } else {
                answer = std::move(_answers.front());
                _answers.pop_front();
            }
        }
        if (answer.When == Completion::ThrowOnCall) {
            answer.Make();
            throw std::logic_error("a ThrowOnCall answer that did not throw");
        }
        SdkPromise<T> promise;
        SdkFuture<T> future = promise.GetFuture();
        switch (answer.When) {
            case Completion::Immediately:
                Settle(promise, answer.Make);
                break;
            case Completion::OnWorker:
                worker.Run([promise, make = answer.Make]() mutable { Settle(promise, make); });
                break;
            case Completion::Manually: {
                std::lock_guard lock(_mutex);
                _pending.push_back({promise, answer.Make});
                break;
            }
            case Completion::Never:
            case Completion::ThrowOnCall:
                break;
        }
        return future;
    }

    /// Any thread. Completes the oldest call waiting for a test; false when none waits.
    bool CompleteNext() {
        Pending next;
        {
            std::lock_guard lock(_mutex);
            if (_pending.empty())
                return false;
            next = std::move(_pending.front());
            _pending.pop_front();
        }
        Settle(next.promise, next.make);
        return true;
    }

    int Calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    int PendingCount() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_pending.size());
    }

private:
    struct Pending {
        SdkPromise<T> promise;
        std::function<T()> make;
    };

    static void Settle(SdkPromise<T>& promise, const std::function<T()>& make) {
        try {
            promise.SetValue(make());
        } catch (...) {
            promise.SetException(std::current_exception());
        }
    }

    mutable std::mutex _mutex;
    Answer<T> _fallback;
    std::deque<Answer<T>> _answers;
    std::deque<Pending> _pending;
    int _calls = 0;
};

}  // namespace TamselFramework::Sdk

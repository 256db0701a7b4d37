// A value whose observers are called, in subscription order, whenever it changes. A subscriber
// may tie its subscription to a component: once that component is destroyed the observer is
// dropped and never called again. Observers are identified by their handle, made with
// MakeObserver; the same handle cannot be subscribed twice at once.
//
//   ReactiveProperty<int> gold{100};
//   auto onGold = ReactiveProperty<int>::MakeObserver([](int v) { Show(v); });
//   gold.Subscribe(onGold, this);   // called at once with 100
//   gold.SetValue(120);             // called with 120
//
// Observers may subscribe or unsubscribe anyone while a notification runs: the round goes over
// the observers present when it began, skipping any removed meanwhile. An exception from an
// observer ends the round (the value is already set) and reaches the setter's caller.
// Main thread only.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace TamselFramework::Common {

template <typename T>
class ReactiveProperty {
public:
    using Observer = std::shared_ptr<const std::function<void(const T&)>>;

private:
    struct Entry {
        Observer observer;
        Engine::Ref<Engine::Component> component;
        bool watched;
    };
    using List = std::vector<Entry>;

public:
    static Observer MakeObserver(std::function<void(const T&)> callback) {
        return std::make_shared<const std::function<void(const T&)>>(std::move(callback));
    }

    /// Ends one subscription; disposing twice does nothing.
    class Unsubscriber {
    public:
        Unsubscriber(std::weak_ptr<List> observers, Observer observer)
            : _observers(std::move(observers)), _observer(std::move(observer)) {}
        void Dispose() {
            if (!_observer)
                return;
            if (auto list = _observers.lock())
                RemoveFrom(*list, _observer);
            _observer.reset();
        }

    private:
        std::weak_ptr<List> _observers;
        Observer _observer;
    };
    using Handle = std::shared_ptr<Unsubscriber>;

    ReactiveProperty() : _observers(std::make_shared<List>()) {}
    /// Starts at `initialValue` without notifying anybody.
    explicit ReactiveProperty(T initialValue)
        : _value(std::move(initialValue)), _observers(std::make_shared<List>()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }  // NOLINT: reads like the value

    /// Changes the value and notifies; an equal value changes nothing and calls nobody.
    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        NotifyObservers();
    }

    /// Adds `observer` and calls it at once with the value. Null when `observer` is already
    /// subscribed (it is not called again). With `component`, the subscription ends when that
    /// component is destroyed.
    Handle Subscribe(const Observer& observer, Engine::Component* component = nullptr) {
        if (!observer)
            return nullptr;
        DropDestroyed();
        auto& list = *_observers;
        if (Find(list, observer) != list.end())
            return nullptr;
        Entry entry{observer, Engine::Ref<Engine::Component>(component), component != nullptr};
        list.push_back(entry);
        (*observer)(_value);
        auto handle = std::make_shared<Unsubscriber>(std::weak_ptr<List>(_observers), observer);
        _subscriptions[observer.get()] = handle;
        return handle;
    }

    /// Ends the subscription made for `observer`, if there is one.
    void Unsubscribe(const Observer& observer) {
        auto it = _subscriptions.find(observer.get());
        if (it == _subscriptions.end())
            return;
        it->second->Dispose();
        _subscriptions.erase(it);
    }

    /// Calls every observer, in subscription order, with the current value.
    void NotifyObservers() {
        DropDestroyed();
        auto round = *_observers;
        for (const auto& entry : round) {
            // Removed by an earlier observer of this round, or its component died meanwhile.
            if (Find(*_observers, entry.observer) == _observers->end())
                continue;
            if (entry.watched && !entry.component.IsAlive()) {
                RemoveFrom(*_observers, entry.observer);
                continue;
            }
            (*entry.observer)(_value);
        }
    }

    /// Observers subscribed now.
    std::size_t ObserverCount() {
        DropDestroyed();
        return _observers->size();
    }

private:
    static typename List::iterator Find(List& list, const Observer& observer) {
        return std::find_if(list.begin(), list.end(),
                            [&](const Entry& e) { return e.observer == observer; });
    }
    static void RemoveFrom(List& entries, const Observer& observer) {
        auto it = Find(entries, observer);
        if (it != entries.end())
            entries.erase(it);
    }
    void DropDestroyed() {
        std::erase_if(*_observers,
                      [](const Entry& e) { return e.watched && !e.component.IsAlive(); });
    }

    T _value{};
    std::shared_ptr<List> _observers;
    std::map<const void*, Handle> _subscriptions;
};

}  // namespace TamselFramework::Common

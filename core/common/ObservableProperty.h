// A value that raises OnValueChanged when it changes; the save data, the sound settings and
// the battle's wave, score, gold, cost, level and experience are held in these, and screens
// subscribe to them.
//
//   ObservableProperty<int> gold{2250};
//   Engine::Connection c = gold.OnValueChanged.Connect([](int v) { ShowGold(v); });
//   gold.SetValue(2300);   // raises once with 2300
//   gold.SetValue(2300);   // equal: raises nothing
//
// Equality: numbers and bools by value, with NaN equal to NaN; other types by operator==.
// Containers are held by shared pointer, so they compare by identity: assigning another
// list raises, changing an element of the held list in place raises nothing.
#pragma once
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/Signal.h"

namespace Quillmoor::Common {

template <typename T>
class ObservableProperty {
public:
    ObservableProperty() : _value() {}
    /// Holds `value`; creation raises nothing.
    explicit ObservableProperty(T value) : _value(std::move(value)) {}
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    const T& Value() const { return _value; }

    /// Stores `value` and then raises OnValueChanged with it, unless it equals the current one.
    /// A handler reading Value() sees the new value.
    void SetValue(T value) {
        if (Equal(_value, value))
            return;
        _value = std::move(value);
        // Raise a copy: a handler may set the value again while the raise runs.
        T raised = _value;
        OnValueChanged.Raise(raised);
    }

    /// Raised with the new value after each change. A handler connected twice runs twice.
    Engine::Signal<T> OnValueChanged;

private:
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    T _value;
};

}  // namespace Quillmoor::Common

namespace Quillmoor {
// Game code in every Quillmoor namespace names it without qualification.
using Common::ObservableProperty;
}  // namespace Quillmoor

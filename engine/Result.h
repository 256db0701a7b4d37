// A value or an error message: how operations at the edges (files, assets, settings, network)
// report failure without throwing into the frame loop.
//
//   Engine::Result<Settings> r = LoadSettings(key);
//   if (!r) { Engine::Log::Error(r.Error()); return; }
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _data(std::move(value)) {}
    Result(Engine::Error error) : _data(std::move(error)) {}

    static Result Fail(std::string message) { return Result(Engine::Error{std::move(message)}); }

    bool Ok() const { return std::holds_alternative<T>(_data); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<T>(_data); }
    const T& Value() const& { return std::get<T>(_data); }
    T&& Value() && { return std::get<T>(std::move(_data)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    /// The error message; empty when the result holds a value.
    const std::string& Error() const {
        static const std::string kNone;
        return Ok() ? kNone : std::get<Engine::Error>(_data).message;
    }

    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

private:
    std::variant<T, Engine::Error> _data;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Engine::Error error) : _error(std::move(error.message)) {}

    static Result Fail(std::string message) { return Result(Engine::Error{std::move(message)}); }
    static Result Success() { return Result(); }

    bool Ok() const { return !_error.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const {
        static const std::string kNone;
        return _error ? *_error : kNone;
    }

private:
    std::optional<std::string> _error;
};

inline Result<void> Ok() {
    return Result<void>();
}

}  // namespace Engine

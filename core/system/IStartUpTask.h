// A job awaited once at start-up, after the managers (the object pools prepare themselves
// this way). The composition root lists the task classes in a StartUpTaskRegistry; the boot
// makes one instance of each, keeps those not yet done, and awaits them one by one by
// descending priority, marking each done.
//
//   StartUpTaskRegistry::Register<MinionPool>();
//   for (auto& task : StartUpTaskRegistry::CreateAll()) ...
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/system/ManagerTypeName.h"
#include "core/system/StartUpPriority.h"
#include "engine/Task.h"

namespace Quillmoor::System {

class IStartUpTask {
public:
    virtual ~IStartUpTask() = default;

    virtual bool IsDone() const = 0;
    virtual void SetIsDone(bool done) = 0;
    virtual StartUpPriority Priority() const = 0;
    virtual Engine::Task<void> StartUp() = 0;
};

/// The start-up task classes of the game, in the order they were registered.
class StartUpTaskRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<IStartUpTask>()> make;
    };

    /// Lists T (made with its parameterless constructor) under its simple class name. A
    /// name listed twice is refused: false, and an error in the log.
    template <typename T>
    static bool Register() {
        static_assert(std::is_base_of_v<IStartUpTask, T>);
        return Add({SimpleTypeName<T>(), [] { return std::unique_ptr<IStartUpTask>(new T()); }});
    }

    /// One new instance of every listed class, in registration order.
    static std::vector<std::unique_ptr<IStartUpTask>> CreateAll();
    static const std::vector<Entry>& Entries();

    /// For tests only: forgets every listed class.
    static void ResetForTesting();

private:
    static bool Add(Entry entry);
};

}  // namespace Quillmoor::System

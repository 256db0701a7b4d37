// The base of the game's managers. The manager hub makes one child object per registered
// manager class, starts them in ascending priority (each StartUp awaited before the next
// begins) and then marks each ready.
//
//   class SaveManager final : public Manager {
//   public:
//       ManagerPriority Priority() const override { return ManagerPriority::Save; }
//       Engine::Task<void> StartUp() override;
//   };
#pragma once
#include "core/system/ManagerPriority.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace Quillmoor::System {

class Manager : public Engine::Component {
public:
    /// False until the hub has finished this manager's StartUp; never false again after.
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }

    virtual ManagerPriority Priority() const = 0;
    /// Runs once, after every manager of a lower priority has finished its own.
    virtual Engine::Task<void> StartUp() = 0;

protected:
    Manager() = default;

private:
    bool _isReady = false;
};

}  // namespace Quillmoor::System

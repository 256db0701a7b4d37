// What the runtime core reads of the tutorial's progress: the start-up chooses the first scene
// from it. The tutorial manager (a manager of the lobby library, above the core) implements it,
// and the core finds it on the manager hub, so the core never includes the lobby:
//
//   const ITutorialProgress* tutorial = ManagerHub::TutorialProgress();
//   if (tutorial && !tutorial->IsClearTutorial() && !tutorial->IsClearInGameTutorial()) ...
#pragma once
#include <cstdint>

namespace Quillmoor::System {

class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;

    /// True once the whole tutorial is cleared.
    virtual bool IsClearTutorial() const = 0;
    /// The group now running or next to run.
    virtual std::int32_t CurrentTutorialGroup() const = 0;
    /// The battle lessons are done and the lobby ones are not.
    virtual bool IsClearInGameTutorial() const = 0;

protected:
    ITutorialProgress() = default;
    ITutorialProgress(const ITutorialProgress&) = default;
    ITutorialProgress& operator=(const ITutorialProgress&) = default;
};

}  // namespace Quillmoor::System

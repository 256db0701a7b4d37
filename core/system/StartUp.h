// The component on the first scene's start-up object that boots the game once per process:
// project settings, the player's settings (player preferences, read before any manager starts
// and written when the application quits), the attribution service, the manager hub and its
// managers, the start-up tasks, the game-flow loop, and then the first real scene behind a
// fade. Nothing awaits
// it; a step that faults ends the boot there, logged with the step's name, and is reported
// through OnBootFailed so the composition root can end the run instead of idling in the
// start-up scene. A step that takes long is named in a warning, so the boot never waits
// silently.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Signal.h"
#include "engine/Task.h"

namespace Quillmoor::System {

struct ProjectDataBase;

class StartUp final : public Engine::Component {
public:
    /// The scene to enter when the tutorial does not apply (from the "StartUp" settings).
    std::string nextSceneName;

    /// Raised once when a boot step faults, with the step's name and the fault's text.
    static inline Engine::Signal<std::string, std::string> OnBootFailed;
    /// Raised once when the first scene change has been started. The boot still watches that
    /// change: if it fails, OnBootFailed follows.
    static inline Engine::Signal<> OnBootFinished;

    /// The tutorial's battle scene, where a player whose battle lessons are not done starts.
    static constexpr const char* TUTORIAL_SCENE_NAME = "TutorialScene";

    /// Seconds of unscaled time a step may take before a warning names it.
    static constexpr float SLOW_STEP_SECONDS = 10.0f;

    /// Runs every listed start-up task not yet done, by descending priority, one after another,
    /// marking each done.
    static Engine::Task<void> StartUpTasks();
    /// Applies the vertical-sync count, the target frame rate and the sleep time-out, in that
    /// order, to the running loop.
    static void SetProjectData(const ProjectDataBase& data);
    /// Reads the player preferences ("playerprefs.json" in the player's data folder) and has
    /// the running loop write them when the application quits. A file that cannot be parsed
    /// is kept aside and the defaults apply.
    static void LoadPlayerSettings();

    /// The step now running; empty before the boot starts and once it has failed. The last
    /// step lasts until the first scene change leaves the start-up scene.
    const std::string& CurrentStep() const { return _step; }
    /// From creation until the start-up scene is left, or the boot failed.
    bool IsBooting() const { return _booting; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task<void> Boot();
    void BeginStep(std::string step);
    /// Ends the boot at the current step: logged and reported.
    void Fail(const std::string& fault);

    Engine::Connection _firstChangeFailed;
    std::string _step;
    float _stepStarted = 0.0f;
    bool _warned = false;
    bool _booting = false;
};

}  // namespace Quillmoor::System

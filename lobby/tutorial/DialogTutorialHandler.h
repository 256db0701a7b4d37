// A dialog step: a speech box with a portrait on the left or the right that types its text
// out. A touch on the dim during typing shows the whole text; once the arrow shows
// (_setNextDelay later) the next touch completes the step. Typing and that delay run on engine
// time, so they go on while the game speed is 0 (a battle lesson freezes the battle).
#pragma once
#include <memory>
#include <string>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tutorial/TutorialHandlerBase.h"

namespace Quillmoor::System {

class DialogTutorialHandler final : public TutorialHandlerBase {
public:
    /// Seconds of engine time between two typed characters, and from the whole text to the
    /// moment a touch may complete the step; the template may change both.
    static constexpr float DEFAULT_PRINT_GAP_TIME = 0.05f;
    static constexpr float DEFAULT_SET_NEXT_DELAY = 0.25f;
    static constexpr const char* SET_CAN_COMPLETE = "SetCanComplete";

    /// The template's parts: the full-screen dim button and each side's box, portrait, text
    /// and arrow.
    struct Parts {
        Engine::Button* dimBtn = nullptr;
        Engine::GameObject* rightDialog = nullptr;
        Engine::Image* rightProfile = nullptr;
        Engine::Text* rightText = nullptr;
        Engine::GameObject* rightArrow = nullptr;
        Engine::GameObject* leftDialog = nullptr;
        Engine::Image* leftProfile = nullptr;
        Engine::Text* leftText = nullptr;
        Engine::GameObject* leftArrow = nullptr;
        float printGapTime = DEFAULT_PRINT_GAP_TIME;
        float setNextDelay = DEFAULT_SET_NEXT_DELAY;
    };
    void Setup(const Parts& parts);

    /// Loads the portrait of the row's Key, takes the text of its ExecutionValue, shows the
    /// box of its CharacterPosition with its sound and starts typing. A row without a side
    /// (None or another value) is logged and the step completes at once.
    void Initialize(const TutorialData* data) override;

    /// Types `_printStr` one character (a whole UTF-8 sequence) per _printGapTime, then
    /// PrintDone. Cancelled through _cts without a further PrintDone.
    Engine::Task<void> PrintDialog();
    /// A click on the dim.
    void OnTouch();
    /// Shows the whole text and schedules SetCanComplete after _setNextDelay (engine time).
    void PrintDone();
    /// Shows the arrow; from now on a touch completes the step.
    void SetCanComplete();

    bool AllPrinted() const { return _allPrinted; }
    bool CanComplete() const { return _canComplete; }

protected:
    void Awake() override;
    /// Ends the typing and gives the portrait back.
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _dimBtn;
    float _printGapTime = DEFAULT_PRINT_GAP_TIME;
    float _setNextDelay = DEFAULT_SET_NEXT_DELAY;
    Engine::Ref<Engine::GameObject> _rightDialog;
    Engine::Ref<Engine::Image> _rightProfile;
    Engine::Ref<Engine::Text> _rightText;
    Engine::Ref<Engine::GameObject> _rightArrow;
    Engine::Ref<Engine::GameObject> _leftDialog;
    Engine::Ref<Engine::Image> _leftProfile;
    Engine::Ref<Engine::Text> _leftText;
    Engine::Ref<Engine::GameObject> _leftArrow;
    /// Owns the typing; cancelling it stops the typing where it is.
    Engine::Scope _cts;
    /// The portrait of the current step, held until the next dialog step releases it.
    std::shared_ptr<const Engine::Sprite> _currentProfile;
    Engine::Ref<Engine::Text> _printText;
    Engine::Ref<Engine::GameObject> _arrow;
    std::string _printStr;
    bool _allPrinted = false;
    bool _canComplete = false;
    Engine::Connection _dimClick;
};

}  // namespace Quillmoor::System

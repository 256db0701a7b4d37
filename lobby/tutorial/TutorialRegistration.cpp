/*
 * Registers the screen classes first and then the templates and portraits they use, one group
 * after another. The first group that fails ends the sequence and its error goes back to the
 * caller.
 */
#include "lobby/tutorial/TutorialRegistration.h"

#include "core/ui/UIScreenRegistry.h"
#include "lobby/notice/FloatingNotification.h"
#include "lobby/notice/templates/FloatingNotificationTemplate.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/templates/TutorialTemplates.h"

namespace Quillmoor::System {

void RegisterTutorialScreens() {
    UI::UIScreenRegistry::Register<TutorialPopup>();
    UI::UIScreenRegistry::Register<Common::FloatingNotification>();
}

Engine::Result<void> RegisterTutorial(Engine::Assets& assets) {
    RegisterTutorialScreens();
    // Nothing is undone on an error: the screen classes and any group registered before the
    // failing one stay registered.
    if (auto popup = RegisterTutorialPopupTemplate(assets); !popup)
        return popup;
    if (auto hints = RegisterTutorialHintTemplates(assets); !hints)
        return hints;
    if (auto portraits = RegisterTutorialPortraits(assets); !portraits)
        return portraits;
    return Common::RegisterFloatingNotificationTemplate(assets);
}

}  // namespace Quillmoor::System

/*
 * Checks a screen's open and close sequence and its button and toggle handling with one traced
 * screen class. Each hook notes whether the object was active when it ran, so a single list shows
 * both the order of the hooks and where the object is switched on and off.
 */
#include "framework/ui/TamselUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using TamselFramework::UI::TamselUI;

class TracedScreen final : public TamselUI {
public:
    std::vector<std::string> trace;
    void OnButtonEvent(Engine::Button* button) override {
        trace.push_back("button " + button->Name());
    }

protected:
    void PrevOpen() override { Add("PrevOpen"); }
    void PostOpen() override { Add("PostOpen"); }
    void PrevClose() override { Add("PrevClose"); }
    void PostClose() override { Add("PostClose"); }

private:
    // Reads the active state when the hook runs, so a switch moved to the other side of a hook
    // changes the recorded text.
    void Add(const std::string& hook) {
        trace.push_back(hook + (gameObject()->ActiveSelf() ? " (active)" : " (inactive)"));
    }
};

TEST(TamselUI, ShowAndCloseSwitchTheObjectBetweenTheirHooks) {
    Engine::Loop loop;
    auto* screen = Engine::GameObject::Create("Screen")->AddComponent<TracedScreen>();
    // Starts inactive; otherwise PrevOpen would record "(active)" and the switch in Show would not
    // be seen.
    screen->gameObject()->SetActive(false);
    screen->OnClosed = [screen] { screen->trace.push_back("OnClosed"); };
    screen->Show();
    screen->Close();
    EXPECT_EQ(screen->trace,
              (std::vector<std::string>{"PrevOpen (inactive)", "PostOpen (active)",
                                        "PrevClose (active)", "OnClosed", "PostClose (inactive)"}));
}

TEST(TamselUI, BoundButtonsReachTheScreenAndToggleEventsFlipTheToggle) {
    Engine::Loop loop;
    auto* screen = Engine::GameObject::Create("Screen")->AddComponent<TracedScreen>();
    auto* ok =
        Engine::GameObject::Create("BTN_Ok", screen->gameObject())->AddComponent<Engine::Button>();
    auto* unbound = Engine::GameObject::Create("BTN_Unbound", screen->gameObject())
                        ->AddComponent<Engine::Button>();
    screen->BindButton(ok);
    ok->Press();
    // This button is also a child of the screen, so its silence shows that being a child is not
    // enough: a button has to be bound.
    unbound->Press();
    EXPECT_EQ(screen->trace, std::vector<std::string>{"button BTN_Ok"});

    auto* toggle = Engine::GameObject::Create("TGL_Sound", screen->gameObject())
                       ->AddComponent<Engine::Toggle>();
    std::vector<bool> values;
    Engine::Connection changed =
        toggle->OnValueChanged.Connect([&](bool on) { values.push_back(on); });
    screen->OnToggleEvent(toggle);
    screen->OnToggleEvent(toggle);
    // The toggle starts on, so the first event turns it off and the second back on.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    // A destroyed screen no longer hears its buttons.
    Engine::DestroyImmediate(screen);
    ok->Press();
}

}  // namespace

// What the owner registers with the event and notice handlers: an updater per event code or
// notice kind. Each state the hub sends for that code is applied on the main thread: the updater
// records whether its subject is active and runs the owner's activate or deactivate action.
//
//   auto sale = std::make_shared<Network::Logic::NewEventUpdater>();
//   sale->ActivateAction = [](const EventState& s) { ShowSaleBanner(s.Value); };
//   sale->DeactivateAction = [](const EventState&) { HideSaleBanner(); };
//   if (auto added = EventHandler::Instance().Add("Sale", sale); !added) { ... }
//
// Update applies a state and runs one of the two actions; the virtual Activate and Deactivate
// are separate entry points for the owner, and EventUpdater's OnStart and OnEnd run only
// through them. Main thread only, like the handlers that call them.
#pragma once
#include <functional>

#include "integration/hub/HubRecords.h"

namespace Network::Logic {

using ::Integration::Hub::DateTime;
using ::RealTime::Gateway::Shared::EventState;
using ::RealTime::Gateway::Shared::Notice;

/// The kinds of notice; a notice updater is registered under the kind's name ("Line", "Popup").
enum class NoticeTypes { None = 0, Line = 1, Popup = 2 };

template <typename TObject>
class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void Update(const TObject& state) = 0;
};

/// TObject carries `Active` (an event state or a notice).
template <typename TObject>
class UpdaterBase : public IUpdater<TObject> {
public:
    std::function<void(const TObject&)> ActivateAction;
    std::function<void(const TObject&)> DeactivateAction;

    /// Records the state's Active flag, then runs ActivateAction or DeactivateAction (if set).
    void Update(const TObject& state) override {
        SetUpdaterData(state);
        _active = state.Active;
        const auto& action = state.Active ? ActivateAction : DeactivateAction;
        if (action)
            action(state);
    }

    virtual void SetUpdaterData(const TObject& state) { (void)state; }
    virtual void Activate(const TObject& state) = 0;
    virtual void Deactivate(const TObject& state) = 0;

    /// The Active flag of the last state applied; false before the first.
    bool Active() const { return _active; }

protected:
    bool _active = false;
};

/// Marks the event updaters that carry their own start and end actions.
class IEventBase {
public:
    virtual ~IEventBase() = default;
};

class EventUpdater : public UpdaterBase<EventState>, public IEventBase {
public:
    DateTime dueDate;
    DateTime startDate;
    std::function<void()> OnStart;
    std::function<void()> OnEnd;
    std::function<void(const EventState&)> SetUpdaterDataAction;
    /// Maps the recorded Active flag to the owner's notion of active.
    std::function<bool(bool)> IsActiveAction;

    void SetUpdaterData(const EventState& state) override {
        if (SetUpdaterDataAction)
            SetUpdaterDataAction(state);
    }
    /// OnStart for an active state; an inactive one is handed to Deactivate.
    void Activate(const EventState& state) override {
        if (!state.Active) {
            Deactivate(state);
            return;
        }
        if (OnStart)
            OnStart();
    }
    void Deactivate(const EventState& state) override {
        (void)state;
        if (OnEnd)
            OnEnd();
    }
    /// IsActiveAction of the recorded flag; the flag itself when no action is set.
    bool IsActive() const { return IsActiveAction ? IsActiveAction(_active) : _active; }
};

class EventBase : public EventUpdater {};

/// The updater the event handler works with: it also keeps the event's start and due dates.
class NewEventUpdater : public UpdaterBase<EventState> {
public:
    void Activate(const EventState& state) override {
        if (ActivateAction)
            ActivateAction(state);
    }
    void Deactivate(const EventState& state) override {
        if (DeactivateAction)
            DeactivateAction(state);
    }

    void SetStartDate(DateTime date) { startDate = date; }
    void SetDueDate(DateTime date) { dueDate = date; }
    DateTime StartDate() const { return startDate; }
    DateTime DueDate() const { return dueDate; }

private:
    DateTime startDate;
    DateTime dueDate;
};

class NoticeLineUpdater : public UpdaterBase<Notice> {
public:
    void Activate(const Notice& state) override {
        if (ActivateAction)
            ActivateAction(state);
    }
    void Deactivate(const Notice& state) override {
        if (DeactivateAction)
            DeactivateAction(state);
    }
};

class NoticePopupUpdater : public UpdaterBase<Notice> {
public:
    void Activate(const Notice& state) override {
        if (ActivateAction)
            ActivateAction(state);
    }
    void Deactivate(const Notice& state) override {
        if (DeactivateAction)
            DeactivateAction(state);
    }
};

}  // namespace Network::Logic

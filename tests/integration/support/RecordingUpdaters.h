// Updaters for tests, registered as the game registers its own: once per program, never
// removed. Each test points them at its own record and lets go of it when it ends.
//
//   QuillmoorTest::RecordUpdates({"E1", "E2"}, [this](const std::string& what) { Record(what); });
//   ...  // "E:E1" when a state of E1 reaches its updater, "N:Line" for a Line notice
//   QuillmoorTest::StopRecordingUpdates();
//
// Main thread only, like the handlers.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "integration/logic/Updaters.h"

namespace QuillmoorTest {

/// Makes the updaters of `eventCodes` (registered now if they are not yet) and of the "Line" and
/// "Popup" notices call `record` with "E:<code>" or "N:<code>", active or not.
void RecordUpdates(const std::vector<std::string>& eventCodes,
                   std::function<void(const std::string&)> record);

/// The updaters registered through RecordUpdates do nothing again.
void StopRecordingUpdates();

/// The updater RecordUpdates registered for `eventCode`; null if none.
std::shared_ptr<Network::Logic::NewEventUpdater> RecordedEventUpdater(const std::string& eventCode);

}  // namespace QuillmoorTest

/*
 * Keeps one process-wide list of named task factories, which Add fills and CreateAll turns into
 * fresh instances.
 */
#include "core/system/IStartUpTask.h"

#include "engine/Log.h"

namespace Quillmoor::System {
namespace {

// A function-local static is built on first call, so registration works even from another file's
// static initializer.
std::vector<StartUpTaskRegistry::Entry>& List() {
    static std::vector<StartUpTaskRegistry::Entry> entries;
    return entries;
}

}  // namespace

bool StartUpTaskRegistry::Add(Entry entry) {
    for (const Entry& listed : List()) {
        if (listed.name == entry.name) {
            Engine::Log::Error("[StartUp] task '" + entry.name + "' is registered twice");
            return false;
        }
    }
    List().push_back(std::move(entry));
    return true;
}

// Entries stay listed, so a second call makes new, separate tasks.
std::vector<std::unique_ptr<IStartUpTask>> StartUpTaskRegistry::CreateAll() {
    std::vector<std::unique_ptr<IStartUpTask>> tasks;
    tasks.reserve(List().size());
    for (const Entry& entry : List())
        tasks.push_back(entry.make());
    return tasks;
}

const std::vector<StartUpTaskRegistry::Entry>& StartUpTaskRegistry::Entries() {
    return List();
}

void StartUpTaskRegistry::ResetForTesting() {
    List().clear();
}

}  // namespace Quillmoor::System

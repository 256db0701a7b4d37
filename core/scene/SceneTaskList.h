// The registration lists of scene-change tasks (start tasks, loaded-done tasks). An added task
// gets an id, which removes it again; a change calls the tasks in the order they were added,
// over a copy, so a task may add or remove others while it runs.
//
//   int id = SceneLoader::AddOnStartChangeScene(task);
//   SceneLoader::RemoveOnStartChangeScene(id);
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Quillmoor::System {

template <typename F>
class SceneTaskList {
public:
    /// Appends `task`; the id returned removes it.
    int Add(F task) {
        const int id = ++_lastId;
        _entries.push_back({id, std::move(task)});
        return id;
    }
    /// False when no task has this id (removed already).
    bool Remove(int id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->id == id) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    /// The tasks with their ids, in the order they were added.
    std::vector<std::pair<int, F>> SnapshotWithIds() const {
        std::vector<std::pair<int, F>> tasks;
        tasks.reserve(_entries.size());
        for (const Entry& entry : _entries)
            tasks.emplace_back(entry.id, entry.task);
        return tasks;
    }
    /// The tasks in the order they were added.
    std::vector<F> Snapshot() const {
        std::vector<F> tasks;
        tasks.reserve(_entries.size());
        for (const Entry& entry : _entries)
            tasks.push_back(entry.task);
        return tasks;
    }
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        int id;
        F task;
    };
    std::vector<Entry> _entries;
    int _lastId = 0;
};

}  // namespace Quillmoor::System

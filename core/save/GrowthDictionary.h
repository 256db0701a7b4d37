// The growth entries of one kind of card, by item-skill id, in the order they were added: the
// order of the user-data file, which the lobby lists its slots in. Entries are shared, not
// copied, by everything that reads them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/save/GrowthData.h"

namespace Quillmoor::System {

class GrowthDictionary {
public:
    using Entry = std::pair<std::int32_t, std::shared_ptr<GrowthData>>;

    /// The entry of `id`, or null.
    std::shared_ptr<GrowthData> Get(std::int32_t id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : _entries[it->second].second;
    }
    bool Contains(std::int32_t id) const { return _index.count(id) != 0; }

    /// Adds the entry at the end unless the id is present; returns the stored entry.
    std::shared_ptr<GrowthData> Add(std::int32_t id, std::shared_ptr<GrowthData> growth) {
        auto [it, added] = _index.emplace(id, _entries.size());
        if (added)
            _entries.emplace_back(id, std::move(growth));
        return _entries[it->second].second;
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// A dictionary with the same ids in the same order and entries of its own.
    GrowthDictionary DeepCopy() const {
        GrowthDictionary copy;
        for (const auto& [id, growth] : _entries)
            copy.Add(id, std::make_shared<GrowthData>(growth ? *growth : GrowthData()));
        return copy;
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::int32_t, std::size_t> _index;
};

}  // namespace Quillmoor::System

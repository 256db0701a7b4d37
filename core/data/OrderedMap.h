// A hash map that enumerates in insertion order, as the table containers promise. Lookups take
// a string_view for string keys without building a string.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tamsel::DataControl {

namespace Detail {
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    std::size_t operator()(const std::string& s) const { return std::hash<std::string_view>{}(s); }
    std::size_t operator()(std::int32_t v) const { return std::hash<std::int32_t>{}(v); }
};
}  // namespace Detail

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    template <class Q>
    const V* Find(const Q& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    template <class Q>
    V* Find(const Q& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    template <class Q>
    bool Contains(const Q& key) const {
        return _index.find(key) != _index.end();
    }

    /// Adds the entry unless the key is present; returns the stored value.
    V& Insert(const K& key, V value) {
        auto [it, added] = _index.emplace(key, _entries.size());
        if (added)
            _entries.emplace_back(key, std::move(value));
        return _entries[it->second].second;
    }
    /// The value for `key`, added with a default value when missing.
    V& operator[](const K& key) { return Insert(key, V{}); }

    void Clear() {
        _entries.clear();
        _index.clear();
    }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t, Detail::KeyHash, std::equal_to<>> _index;
};

}  // namespace Tamsel::DataControl

// A list kept in ascending order, filled by binary search. A battle unit keeps its pending
// actions in one, so the highest action is always at one end.
//
// Ordering comes from Compare (a strict weak order, std::less<> by default); equality for
// Remove is T's operator==, which for smart pointers is identity. So a list of shared
// pointers ordered by their pointees finds an equal-ranking item with Contains, while
// Remove takes out only that very object:
//
//   SortedList<std::shared_ptr<Action>, ByState> actions;
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace Quillmoor::Common {

template <typename T, typename Compare = std::less<>>
class SortedList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    SortedList() = default;
    explicit SortedList(Compare compare) : _compare(std::move(compare)) {}
    /// The items of `items`, sorted (equal items keep their order).
    explicit SortedList(std::span<const T> items, Compare compare = Compare())
        : _list(items.begin(), items.end()), _compare(std::move(compare)) {
        std::stable_sort(_list.begin(), _list.end(), _compare);
    }

    int Count() const { return static_cast<int>(_list.size()); }
    /// 0 is the smallest item.
    const T& operator[](int index) const { return _list.at(static_cast<std::size_t>(index)); }

    /// Inserts before the equal item the binary search lands on, or where the order needs it.
    void Add(T item) {
        int found = BinarySearch(item);
        int at = found >= 0 ? found : ~found;
        _list.insert(_list.begin() + at, std::move(item));
    }

    /// Removes the first item == `item` (a linear search); false when there is none.
    bool Remove(const T& item) {
        auto it = std::find(_list.begin(), _list.end(), item);
        if (it == _list.end())
            return false;
        _list.erase(it);
        return true;
    }

    /// True when some item ranks equal to `item` (neither orders before the other).
    bool Contains(const T& item) const { return BinarySearch(item) >= 0; }

    void Clear() { _list.clear(); }

    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

private:
    // The index of an equal item, or the bitwise complement of the insertion point.
    int BinarySearch(const T& item) const {
        int lo = 0;
        int hi = Count() - 1;
        while (lo <= hi) {
            int mid = lo + ((hi - lo) >> 1);
            const T& probe = _list[static_cast<std::size_t>(mid)];
            if (_compare(probe, item)) {
                lo = mid + 1;
            } else if (_compare(item, probe)) {
                hi = mid - 1;
            } else {
                return mid;
            }
        }
        return ~lo;
    }

    std::vector<T> _list;
    Compare _compare;
};

}  // namespace Quillmoor::Common

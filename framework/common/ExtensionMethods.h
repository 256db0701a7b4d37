// Small helpers over strings, lists and dictionaries used across the framework.
// GetRandomElement and MoveToEnd throw ArgumentException on bad arguments; the others return a
// default or do nothing on empty input. Random draws default to the engine's cosmetic stream, so
// framework picks never shift a gameplay draw; pass a stream to choose another.
#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Engine {
class ScrollRect;
}

namespace TamselFramework::Common {

/// An invalid argument, naming the parameter when there is one.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = "")
        : std::invalid_argument(message), ParamName(std::move(paramName)) {}
    std::string ParamName;
};

struct ExtensionMethods {
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    template <typename List>
    requires requires(const List& l) { std::size(l); }
    static bool IsNullOrEmpty(const List* list) { return list == nullptr || std::size(*list) == 0; }

    /// The numbers joined with "," and no blanks.
    static std::string ToCommaString(const std::vector<int>& numbers);

    /// Replaces the first element matching `predicate` with `item`, else appends it.
    template <typename T, typename Predicate>
    static void AddOrReplace(std::vector<T>& list, T item, Predicate predicate) {
        auto it = std::find_if(list.begin(), list.end(), predicate);
        if (it != list.end()) {
            *it = std::move(item);
        } else {
            list.push_back(std::move(item));
        }
    }

    /// Element-wise equality; without `isCheckOrder` both lists are sorted in place first, and
    /// stay sorted afterwards.
    template <typename T>
    static bool DeepEquals(std::vector<T>& list1, std::vector<T>& list2, bool isCheckOrder) {
        if (list1.size() != list2.size())
            return false;
        if (!isCheckOrder) {
            std::sort(list1.begin(), list1.end());
            std::sort(list2.begin(), list2.end());
        }
        return std::equal(list1.begin(), list1.end(), list2.begin());
    }

    /// A uniformly chosen element; an empty list throws "리스트가 비어 있습니다.".
    template <typename T, typename Random>
    static const T& GetRandomElement(const std::vector<T>& list, Random& random) {
        if (list.empty())
            throw ArgumentException("리스트가 비어 있습니다.");
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    template <typename T>
    static const T& GetRandomElement(const std::vector<T>& list) {
        return GetRandomElement(list, Engine::Random::Cosmetic());
    }

    /// The same over an array; an empty one throws "배열이 비어 있습니다.".
    template <typename T, std::size_t N, typename Random>
    static const T& GetRandomElement(const T (&array)[N], Random& random) {
        return array[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
    }

    template <typename T, typename Random>
    static const T& GetRandomElementOfArray(const T* array, std::size_t count, Random& random) {
        if (array == nullptr || count == 0)
            throw ArgumentException("배열이 비어 있습니다.");
        return array[static_cast<std::size_t>(random.Range(0, static_cast<int>(count)))];
    }

    /// Moves `item` from its position to the end; an item not in the list throws.
    template <typename T>
    static void MoveToEnd(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            throw ArgumentException("The item does not exist in the list.", "item");
        T moved = std::move(*it);
        list.erase(it);
        list.push_back(std::move(moved));
    }

    /// Removes and returns the last element; an empty list gives T's default.
    template <typename T>
    static T PopBack(std::vector<T>& list) {
        if (list.empty())
            return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    /// Removes and returns the first element; an empty list gives T's default.
    template <typename T>
    static T PopFront(std::vector<T>& list) {
        if (list.empty())
            return T{};
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    /// Fisher-Yates from the end: for i = count..2, swap i-1 with a j drawn in [0, i).
    template <typename List, typename Random>
    static void Shuffle(List& list, Random& random) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) {
            int j = random.Range(0, i);
            swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <typename List>
    static void Shuffle(List& list) {
        Shuffle(list, Engine::Random::Cosmetic());
    }

    /// Scrolls a vertical scroll view so that child `index` of its content is in view (1 - the
    /// position when `isReverse`). A bad index logs "Invalid index" and leaves the view alone.
    static void ScrollToIndex(Engine::ScrollRect& scrollView, int index, bool isReverse);

    /// The vertical normalised scroll position that brings a child into view: content top y `a`,
    /// child y `b` (both in the content's space), and the heights of child, content and viewport.
    /// Content no taller than the viewport cannot scroll and gives the top (1, or 0 reversed).
    static float ScrollToIndexPosition(float contentY, float childY, float childHeight,
                                       float contentHeight, float viewportHeight, bool isReverse);

    /// Sets an existing key's value, else adds the pair.
    template <typename Map, typename Key, typename Value>
    static void Upsert(Map& dictionary, Key&& key, Value&& value) {
        dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    }
};

}  // namespace TamselFramework::Common

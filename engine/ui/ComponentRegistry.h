// A list of the live components of one type in the order they were made, kept by their
// constructors and destructors, so per-frame passes find them without searching the world
// or allocating.
#pragma once
#include <algorithm>
#include <vector>

namespace Engine {

template <typename T>
class ComponentRegistry {
public:
    static std::vector<T*>& All() {
        static std::vector<T*> items;
        return items;
    }
    static void Add(T* item) { All().push_back(item); }
    static void Remove(T* item) {
        auto& items = All();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
};

}  // namespace Engine

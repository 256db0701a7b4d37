// Keeps instances of one asset template for reuse: a released instance is switched off and
// parked, and the next Get switches a parked one on again instead of making a new one. It
// counts its parked instances against its own ceiling; at most 10000 are parked in any case.
//
//   TemplatePool<MinionBase> pool;
//   pool.Bind("Prefab/Minion_01", nullptr, PoolMode::Stack,
//   TemplatePool<MinionBase>::DEFAULT_MAXCAPACITY); MinionBase* minion = pool.Get();
//   pool.Release(minion);
//
// Every instance made here carries a PoolOrigin naming its key, so the start-up pools hand
// it back to the pool it came from. A released instance is out of reach of its last user (its
// handles read null) but keeps its own wiring, and its delayed work goes on: a unit's delayed
// death skills still run after its release, and its next Initialize resets its records.
#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Quillmoor::Pool {

enum class PoolMode { Stack = 0, LinkedList = 1 };

/// The key of the template pool an instance was made by.
class PoolOrigin final : public Engine::Component {
public:
    explicit PoolOrigin(std::string key) : _key(std::move(key)) {}
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

template <typename T>
class TemplatePool {
public:
    static constexpr int DEFAULT_MAXCAPACITY = 2147483646;
    /// The most instances parked whatever the ceiling.
    static constexpr int MAXIMUM_PARKED = 10000;

    /// Sets the key, parent (null: roots of the active scene) and ceiling; the count starts
    /// at 0. A mode other than Stack or LinkedList parks nothing.
    void Bind(std::string prefabKey, Engine::Transform* parent, PoolMode mode, int maxCapacity) {
        _prefabKey = std::move(prefabKey);
        _parent = parent;
        _maxCapacity = maxCapacity;
        _currentCapacity = 0;
        _parked.clear();
        _hasEnginePool = mode == PoolMode::Stack || mode == PoolMode::LinkedList;
    }

    /// A parked instance switched on again, else a new one (null when it cannot be made).
    T* Get() {
        if (_currentCapacity <= 0)
            return Create();
        --_currentCapacity;
        // Parked instances destroyed elsewhere are skipped.
        while (!_parked.empty()) {
            Engine::Ref<T> last = _parked.back();
            _parked.pop_back();
            if (T* item = last.Get()) {
                item->gameObject()->SetActive(true);
                return item;
            }
        }
        return Create();
    }

    /// Parks the instance switched off, or destroys it when the pool is full. A parked
    /// instance is renewed (GameObject::RenewHandles): every handle its user kept to it, its
    /// components or children reads as null from now on, so the next Get hands out an object
    /// nobody still holds. A second release of a parked instance is logged and changes nothing.
    void Release(T* item) {
        if (item == nullptr)
            return;
        if (IsParked(item)) {
            Quillmoor::Debug::LogError("[TemplatePool] " + _prefabKey +
                                       ": released twice; the second release is ignored");
            return;
        }
        if (_currentCapacity >= _maxCapacity || !_hasEnginePool ||
            static_cast<int>(_parked.size()) >= MAXIMUM_PARKED) {
            DestroyItem(item);
            return;
        }
        ++_currentCapacity;
        item->gameObject()->RenewHandles();
        item->gameObject()->SetActive(false);
        _parked.emplace_back(item);  // taken after the renewal, so it lives on
    }

    /// Destroys every parked instance; the pool stays usable.
    void Clear() {
        _currentCapacity = 0;
        auto parked = std::move(_parked);
        _parked.clear();
        for (auto& ref : parked)
            if (T* item = ref.Get())
                DestroyItem(item);
    }

    bool IsParked(const T* item) const {
        return std::any_of(_parked.begin(), _parked.end(),
                           [item](const Engine::Ref<T>& r) { return r.Get() == item; });
    }
    int CurrentCapacity() const { return _currentCapacity; }
    int MaxCapacity() const { return _maxCapacity; }
    const std::string& PrefabKey() const { return _prefabKey; }

private:
    T* Create() {
        T* made = Common::AddressableUtil::Instantiate<T>(_prefabKey, _parent.Get());
        if (made != nullptr && made->template GetComponent<PoolOrigin>() == nullptr)
            made->gameObject()->template AddComponent<PoolOrigin>(_prefabKey);
        return made;
    }
    static void DestroyItem(T* item) { Common::AddressableUtil::Release(item->gameObject()); }

    std::deque<Engine::Ref<T>> _parked;
    std::string _prefabKey;
    Engine::Ref<Engine::Transform> _parent;
    int _maxCapacity = 0;
    int _currentCapacity = 0;
    bool _hasEnginePool = false;
};

}  // namespace Quillmoor::Pool

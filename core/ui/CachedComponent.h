// A component base that keeps its transform, rectangle transform and component look-ups,
// so screens do not search their object on every use. A cached entry whose target was
// destroyed, or whose screen went back to the pool since, is looked up again.
#pragma once
#include <typeindex>
#include <unordered_map>
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::UI {

class CachedComponent : public Engine::Component {
public:
    /// The object's transform, cached.
    Engine::Transform* CachedTransform() {
        if (!_cachedTransform)
            _cachedTransform = Engine::Component::transform();
        return _cachedTransform.Get();
    }

    /// The object's rectangle transform, or null (looked up again on the next use).
    Engine::RectTransform* rectTransform() {
        if (!_cachedRectTransform)
            _cachedRectTransform = GetComponent<Engine::RectTransform>();
        return _cachedRectTransform.Get();
    }

    /// The object's T, cached once found; null (and nothing stored) when it has none.
    template <typename T>
    T* GetCachedComponent() {
        auto it = _cachedComponents.find(std::type_index(typeid(T)));
        if (it != _cachedComponents.end()) {
            if (auto* alive = it->second.Get())
                return static_cast<T*>(alive);
            _cachedComponents.erase(it);
        }
        T* found = GetComponent<T>();
        if (found != nullptr)
            _cachedComponents.emplace(std::type_index(typeid(T)),
                                      Engine::Ref<Engine::Component>(found));
        return found;
    }

protected:
    CachedComponent() = default;

private:
    std::unordered_map<std::type_index, Engine::Ref<Engine::Component>> _cachedComponents;
    Engine::Ref<Engine::Transform> _cachedTransform;
    Engine::Ref<Engine::RectTransform> _cachedRectTransform;
};

}  // namespace Quillmoor::UI

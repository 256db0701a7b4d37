/*
 * Creates popups from their templates and keeps them in `_popupList` for counting, sorting and
 * culling. Create asks TemplateKey where the template lives, instantiates it under this object and
 * appends the popup, still inactive. The list holds references that can outlive their popups, so
 * the counts skip dead entries and the two destroy methods also drop them. Whether a popup is in
 * use is read from its object's active switch, not stored here.
 */
#include "framework/ui/TamselPopupManager.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/debug/TamselDebug.h"

namespace TamselFramework::UI {

namespace {

// The most inactive popups that DestroyInactivePopup leaves for reuse.
constexpr int KEPT_INACTIVE_POPUPS = 2;

bool IsInactive(const Engine::Ref<TamselPopup>& entry) {
    const TamselPopup* popup = entry.Get();
    return popup != nullptr && !popup->gameObject()->ActiveSelf();
}

}  // namespace

// Cuts the leading namespaces but keeps those inside template arguments: "A::B<C::D>" becomes
// "B<C::D>". A name without "::" comes back whole.
std::string PopupType::ShortName(const std::string& fullName) {
    // Namespaces end at the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return fullName.substr(start);
}

void TamselPopupManager::DestroyPopup(TamselPopup* popup) {
    if (popup == nullptr)
        return;
    // The entry is removed before the object is destroyed, so the counts drop at once, whenever
    // the destruction takes effect.
    std::erase_if(_popupList, [popup](const Engine::Ref<TamselPopup>& entry) {
        return entry.Get() == popup || !entry.IsAlive();
    });
    Engine::Destroy(popup->gameObject());
}

// Culls from the front, and Create appends at the back, so popups created earlier go first. With
// A, C and D inactive and B active in the order A, B, C, D, only A is destroyed, since two
// inactive ones may stay.
void TamselPopupManager::DestroyInactivePopup() {
    std::erase_if(_popupList,
                  [](const Engine::Ref<TamselPopup>& entry) { return !entry.IsAlive(); });
    std::size_t i = 0;
    while (i < _popupList.size()) {
        auto inactive = std::count_if(_popupList.begin(), _popupList.end(), IsInactive);
        if (inactive <= KEPT_INACTIVE_POPUPS)
            break;
        if (IsInactive(_popupList[i])) {
            Engine::Destroy(_popupList[i]->gameObject());
            // `i` stays put here because the next entry has moved into this place.
            _popupList.erase(_popupList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Inactive popups count too: a base of 100 with three living popups, one of them closed, gives
// 103.
int TamselPopupManager::GetLastSortingOrder() const {
    return SORT_ORDER() + GetPopupListCount();
}

int TamselPopupManager::GetPopupListCount() const {
    return static_cast<int>(std::count_if(_popupList.begin(), _popupList.end(),
                                          [](const auto& entry) { return entry.IsAlive(); }));
}

int TamselPopupManager::GetActivatedPopupCount() const {
    return static_cast<int>(
        std::count_if(_popupList.begin(), _popupList.end(), [](const Engine::Ref<TamselPopup>& e) {
            const TamselPopup* popup = e.Get();
            return popup != nullptr && popup->gameObject()->ActiveSelf();
        }));
}

// An empty result means no template was found. A bundle that is not set is logged here; a path
// that is not in it is left for Create to log.
std::optional<std::string> TamselPopupManager::TemplateKey(const PopupAttribute& attribute) const {
    auto fromBundle = [&](const std::optional<AssetBundle>& bundle,
                          const char* missing) -> std::optional<std::string> {
        if (!bundle) {
            Engine::Log::Error(missing);
            return std::nullopt;
        }
        if (!bundle->Contains(attribute.path))
            return std::nullopt;
        return bundle->AssetKey(attribute.path);
    };
    constexpr const char* NO_BUNDLE = "[ TamselPopupManager ] 에셋번들이 null 입니다.";
    constexpr const char* NO_PACK = "[ TamselPopupManager ] 에셋팩이 null 입니다.";
    switch (attribute.type) {
        case EPopupLoadType::RESOURCES:
        case EPopupLoadType::ADDRESSABLES:
            // Built-in templates and addressable ones are both keys of the asset catalogue.
            if (attribute.path.empty() || !Engine::Assets::Main().IsValidKey(attribute.path))
                return std::nullopt;
            return std::string(attribute.path);
        case EPopupLoadType::ASSET_BUNDLE:
            return fromBundle(_popupAssetBundle, NO_BUNDLE);
        case EPopupLoadType::ASSET_PACK:
            // Only a SERVICE deployment reads the asset pack; other deployments take the same path
            // from the asset bundle.
            if (BuildSetting::BuildSetting::Deploy() ==
                BuildSetting::BuildSetting::EDeploy::SERVICE)
                return fromBundle(_popupAssetPack, NO_PACK);
            return fromBundle(_popupAssetBundle, NO_BUNDLE);
        case EPopupLoadType::NONE:
            break;
    }
    return std::nullopt;
}

TamselPopup* TamselPopupManager::Create(const PopupType& type) {
    if (!type.attribute) {
        Debug::TamselDebug::LogError("[ TamselPopupManager ] 팝업 로드 실패. " + type.name +
                                     "에 Popup 어트리뷰트를 추가해주세요.");
        return nullptr;
    }
    TamselPopup* popup = nullptr;
    if (std::optional<std::string> key = TemplateKey(*type.attribute)) {
        auto instance = Engine::Assets::Main().Instantiate(*key, gameObject());
        if (instance) {
            Engine::GameObject* object = instance->Get();
            popup = type.component(*object);
            // The instance exists but lacks the wanted component, so it is released before the
            // failure is logged below.
            if (popup == nullptr)
                Engine::Assets::Main().Release(object);  // a template of another class
        }
    }
    if (popup == nullptr) {
        Engine::Log::Error("[ TamselPopupManager ] 팝업 로드 실패. " + type.name +
                           "의 Popup 어트리뷰트 path를 확인해주세요.");
        return nullptr;
    }
    // The popup stays hidden until its opening animation activates it, and until then it counts as
    // inactive for DestroyInactivePopup.
    popup->gameObject()->SetActive(false);
    _popupList.emplace_back(popup);
    return popup;
}

}  // namespace TamselFramework::UI

// One ad slot of the ads manager: it loads its ad from its unit, shows it on request and loads
// the next one after each showing. With ads removed it loads nothing and a rewarded showing counts
// as watched.
//
// The service answers on its own threads; every answer is handed to the main thread through
// `post` before it touches the slot, so the slot itself is main-thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/ads/IMobileAdsSdk.h"

namespace TamselFramework::Ads {

class AdContainer {
public:
    /// Runs a function on the main thread later; callable from any thread.
    using MainThreadPost = std::function<void(std::function<void()>)>;
    /// Whether the ad counts as watched.
    using ShowCallback = std::function<void(bool)>;

    AdContainer(std::shared_ptr<IMobileAdsSdk> sdk, MainThreadPost post);
    virtual ~AdContainer() = default;
    AdContainer(const AdContainer&) = delete;
    AdContainer& operator=(const AdContainer&) = delete;

    /// With ads removed the slot is ready at once and loads nothing; without a unit id it stays
    /// uninitialised; otherwise it drops any old ad and loads a new one.
    void Initialize(bool isAdsRemoved);
    virtual void Show(ShowCallback inCallback) = 0;

    void SetAdsRemoved(bool value) { _isAdsRemoved = value; }
    bool IsInited() const { return _isInited; }
    bool IsAdsRemoved() const { return _isAdsRemoved; }

protected:
    virtual std::string UnitId() const = 0;
    virtual void ReleaseAd() = 0;
    virtual void LoadAd() = 0;

    /// Wraps a service callback so that its body runs on the main thread.
    template <typename... Args>
    std::function<void(Args...)> OnMain(
        std::type_identity_t<std::function<void(Args...)>> body) const {
        return [post = _post, body = std::move(body)](Args... args) {
            post([body, args...] { body(args...); });
        };
    }

    bool _isInited = false;
    bool _isAdsRemoved = false;
    std::shared_ptr<IMobileAdsSdk> _sdk;
    MainThreadPost _post;
};

}  // namespace TamselFramework::Ads

#include "framework/ads/AdContainer.h"

namespace TamselFramework::Ads {

AdContainer::AdContainer(std::shared_ptr<IMobileAdsSdk> sdk, MainThreadPost post)
    : _sdk(std::move(sdk)), _post(post ? std::move(post) : MainThreadPost([](std::function<void()> f) { f(); })) {}

}  // namespace TamselFramework::Ads

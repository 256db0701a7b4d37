/*
 * Ties the sample popup to the Example red dot, raised in PrevOpen and lowered by the first
 * button.
 */
#include "framework/ui/PopupSample.h"

#include "engine/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/Reddot.h"

namespace Tamsel::Duskmarrow::UI {

void PopupSample::PrevOpen() {
    Reddot::Notify(ReddotType::Example, true);
}

void PopupSample::OnButtonEvent(Engine::Button* button) {
    // Null must stop here, since an unwired BTN_Test1 also yields null and would compare equal.
    if (button == nullptr)
        return;
    if (button == BTN_Test1.Get()) {
        if (auto* sound = TamselFramework::Sound::SoundManager::Instance())
            sound->PlaySFX(SAMPLE_SOUND, true, 1.0f);
        Reddot::Notify(ReddotType::Example, false);
    } else if (button == BTN_Test2.Get()) {
        if (auto* ads = TamselFramework::Ads::AdsManager::Instance()) {
            // The callback captures nothing, so it does not depend on the popup still existing.
            ads->ShowRewardedAd([](bool watched) {
                if (watched)
                    Engine::Log::Info(AD_WATCHED);
            });
        }
    }
}

}  // namespace Tamsel::Duskmarrow::UI

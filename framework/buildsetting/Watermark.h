// The build-information overlay of every build that is not a service build: market, deploy level,
// client version and build number, e.g. "[ GOOGLE, DEV, 1.2.0, #45 ]".
#pragma once
#include <string>
#include <string_view>

#include "framework/buildsetting/BuildSetting.h"

namespace TamselFramework::BuildSetting {

class Watermark {
public:
    /// "[ market, deploy, version, #build ]", plus ", IFix #n" before the bracket when n > 0.
    static std::string InfoText(BuildSetting::EMarket market, BuildSetting::EDeploy deploy,
                                std::string_view clientVersion, std::string_view buildNumber, int iFixVersion);

    /// The text for this build's settings.
    static std::string InfoText();
};

}  // namespace TamselFramework::BuildSetting

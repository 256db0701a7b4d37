// The build-information overlay of every build that is not a service build: market, deploy level,
// client version and build number, e.g. "[ GOOGLE, DEV, 1.2.0, #45 ]". It survives scene loads
// and writes its text each time it is enabled.
#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/buildsetting/BuildSetting.h"

namespace TamselFramework::BuildSetting {

class Watermark final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "Watermark";

    /// Instantiates the "Watermark" template and keeps it across scene loads; nothing (null) in a
    /// SERVICE build, or when the template is missing (logged).
    static Watermark* Create();

    /// Writes this build's information into TXT_Info.
    void SetView();

    /// The text that shows the build information; wired by the template.
    Engine::Ref<Engine::Text> TXT_Info;

    /// "[ market, deploy, version, #build ]", plus ", IFix #n" before the bracket when n > 0.
    static std::string InfoText(BuildSetting::EMarket market, BuildSetting::EDeploy deploy,
                                std::string_view clientVersion, std::string_view buildNumber,
                                int iFixVersion);

    /// The text for this build's settings.
    static std::string InfoText();

protected:
    void OnEnable() override { SetView(); }
};

}  // namespace TamselFramework::BuildSetting

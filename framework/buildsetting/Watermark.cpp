#include "framework/buildsetting/Watermark.h"

namespace TamselFramework::BuildSetting {

std::string Watermark::InfoText(BuildSetting::EMarket market, BuildSetting::EDeploy deploy,
                                std::string_view clientVersion, std::string_view buildNumber, int iFixVersion) {
    std::string text = "[ ";
    text += BuildSetting::ToString(market);
    text += ", ";
    text += BuildSetting::ToString(deploy);
    text += ", ";
    text += clientVersion;
    text += ", #";
    text += buildNumber;
    if (iFixVersion > 0) text += ", IFix #" + std::to_string(iFixVersion);
    text += " ]";
    return text;
}

Watermark* Watermark::Create() {
    if (BuildSetting::Deploy() == BuildSetting::EDeploy::SERVICE) return nullptr;
    auto* object = Engine::GameObject::Create(TEMPLATE_NAME);
    auto* watermark = object->AddComponent<Watermark>();
    Engine::DontDestroyOnLoad(object);
    return watermark;
}

void Watermark::SetView() { _info = InfoText(); }

std::string Watermark::InfoText() {
    return InfoText(BuildSetting::Market(), BuildSetting::Deploy(), BuildSetting::ClientVersion(),
                    BuildSetting::BuildNumber(), BuildSetting::IFixVersion);
}

}  // namespace TamselFramework::BuildSetting

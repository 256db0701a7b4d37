/*
 * Creates the build-information overlay and composes its line. Create() instantiates the
 * registered template, checks that it carries this component and keeps the object across scene
 * loads. SetView() rebuilds the text from the current settings through the two InfoText overloads.
 */
#include "framework/buildsetting/Watermark.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace TamselFramework::BuildSetting {

std::string Watermark::InfoText(BuildSetting::EMarket market, BuildSetting::EDeploy deploy,
                                std::string_view clientVersion, std::string_view buildNumber,
                                int iFixVersion) {
    std::string text = "[ ";
    text += BuildSetting::ToString(market);
    text += ", ";
    text += BuildSetting::ToString(deploy);
    text += ", ";
    text += clientVersion;
    text += ", #";
    text += buildNumber;
    // Market GOOGLE, deploy DEV, version 1.2.0, build 45 and fix number 3 give "[ GOOGLE, DEV,
    // 1.2.0, #45, IFix #3 ]"; at 0 or below the last part is left out.
    if (iFixVersion > 0)
        text += ", IFix #" + std::to_string(iFixVersion);
    text += " ]";
    return text;
}

Watermark* Watermark::Create() {
    if (BuildSetting::Deploy() == BuildSetting::EDeploy::SERVICE)
        return nullptr;
    auto instance = Engine::Assets::Main().Instantiate(TEMPLATE_NAME);
    if (!instance)
        return nullptr;  // the catalogue has logged the missing template
    Engine::GameObject* object = instance->Get();
    auto* watermark = object->GetComponent<Watermark>();
    if (watermark == nullptr) {
        Engine::Log::Error("[ Watermark ] the \"Watermark\" template has no Watermark component");
        // The instance already exists here, so it is given back before failing.
        Engine::Assets::Main().Release(object);
        return nullptr;
    }
    Engine::DontDestroyOnLoad(object);
    return watermark;
}

void Watermark::SetView() {
    // An unwired TXT_Info is skipped without a log.
    if (Engine::Text* text = TXT_Info.Get())
        text->SetText(InfoText());
}

std::string Watermark::InfoText() {
    return InfoText(BuildSetting::Market(), BuildSetting::Deploy(), BuildSetting::ClientVersion(),
                    BuildSetting::BuildNumber(), BuildSetting::IFixVersion);
}

}  // namespace TamselFramework::BuildSetting

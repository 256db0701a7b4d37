#include "framework/buildsetting/templates/WatermarkTemplate.h"

#include "engine/GameObject.h"
#include "framework/buildsetting/Watermark.h"

namespace TamselFramework::BuildSetting {

Engine::Result<void> RegisterWatermarkTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(Watermark::TEMPLATE_NAME,
                                   [](Engine::GameObject& root) { root.AddComponent<Watermark>(); });
}

}  // namespace TamselFramework::BuildSetting

#include "lobby/notice/templates/FloatingNotificationTemplate.h"

#include <string>

#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "lobby/notice/FloatingNotification.h"

namespace Quillmoor::Common {
namespace {

constexpr int FONT_SIZE = 44;
constexpr float TEXT_MARGIN = 40.0f;
const Engine::Color BAND_COLOR{0.08f, 0.08f, 0.11f, 0.88f};

}  // namespace

Engine::Result<void> RegisterFloatingNotificationTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(FloatingNotification::UI_PROPERTY.addressableKey),
        [](Engine::GameObject& root) {
            using namespace UI::TemplateKit;
            // The band is the whole toast, placed from the bottom-left corner; nothing of it
            // takes a touch, so the screen below stays usable while it shows.
            AddRect(root, {0.0f, 0.0f}, {0.0f, 0.0f}, NOTICE_SIZE, NOTICE_CENTER);
            AddImage(root, BAND_COLOR, false);
            Engine::GameObject* label =
                Centred(root, "TXT_Notice", {NOTICE_SIZE.x - 2.0f * TEXT_MARGIN, NOTICE_SIZE.y});
            Engine::Text* text = AddText(*label, "", FONT_SIZE, Engine::TextAnchor::MiddleCenter);
            root.AddComponent<FloatingNotification>()->Setup(text);
        });
}

}  // namespace Quillmoor::Common

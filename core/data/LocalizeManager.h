// Turns the text ids of the sheet rows (names, descriptions) into display text in the current
// language, from the localization table. English from start-up on.
//
//   text->SetText(ManagerHub::Local()->GetLocalizedString(row.Name));
#pragma once
#include <cstdint>
#include <string>

#include "core/system/Manager.h"

namespace Quillmoor::System {

enum class Language : std::int32_t {
    EN = 0,
    KO = 1,
};

class LocalizeManager final : public Manager {
public:
    ManagerPriority Priority() const override { return ManagerPriority::Localize; }
    /// Sets the language to English; completes at once.
    Engine::Task<void> StartUp() override;

    /// The row's text in the current language. An id without a row gives "" after the table's
    /// miss line; a language without a column logs "<n> Language is not supported" and gives "".
    std::string GetLocalizedString(std::int32_t localizationId) const;
    /// Later look-ups use `language`.
    void ChangeLanguage(Language language) { _currentLanguage = language; }
    Language CurrentLanguage() const { return _currentLanguage; }

private:
    Language _currentLanguage = Language::EN;
};

}  // namespace Quillmoor::System

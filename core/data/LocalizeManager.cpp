/*
 * Finds a text's row by id and returns the column of the current language, which start-up sets to
 * English.
 */
#include "core/data/LocalizeManager.h"

#include "core/data/GetData.h"
#include "core/data/rows/LocalizationData.h"
#include "core/system/Debug.h"

namespace Quillmoor::System {

Engine::Task<void> LocalizeManager::StartUp() {
    _currentLanguage = Language::EN;
    co_return;
}

std::string LocalizeManager::GetLocalizedString(std::int32_t localizationId) const {
    const auto& row =
        Tamsel::DataControl::GetData<Tamsel::Zqv::LocalizationData>::Find(localizationId);
    // A new Language needs its own case here; until then its look-ups reach the log line and
    // return an empty string.
    switch (_currentLanguage) {
        case Language::KO:
            return row.KO;
        case Language::EN:
            return row.EN;
    }
    Debug::Log(std::to_string(static_cast<std::int32_t>(_currentLanguage)) +
               " Language is not supported");
    return {};
}

}  // namespace Quillmoor::System

/*
 * Holds the process-wide vibration, system and screen services behind accessors that fall back to
 * headless defaults. A getter builds the default when its slot is empty; a setter installs a
 * service and retires the one before it. One mutex guards the slots, but not calls made on the
 * services. The default system info takes its language from the locale.
 */
#include "engine/Platform.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

#ifndef QUILLMOOR_VERSION
#define QUILLMOOR_VERSION "0.0.0"
#endif

namespace Engine {
namespace {

// Joins system name, release and machine with spaces, or gives a plain name when uname fails.
std::string HostDescription() {
    utsname name{};
    if (::uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

struct Services {
    std::mutex mutex;
    // The previous services are kept alive, so a reference handed out before a Set stays
    // valid on a thread that is still using it.
    std::shared_ptr<IVibration> vibration;
    std::shared_ptr<ISystemInfo> system;
    std::shared_ptr<IScreen> screen;
    // A shared_ptr<void> keeps the original deleter, so services of different types can share this
    // list. It grows with each replacement and is not trimmed.
    std::vector<std::shared_ptr<void>> retired;
};

Services& TheServices() {
    static Services services;
    return services;
}

// The lock is held while the default is built, so two threads cannot both create one. A default's
// constructor must therefore not call a Platform getter or setter, as the mutex is not recursive.
template <typename T, typename Default>
T& Get(std::shared_ptr<T>& slot) {
    std::lock_guard lock(TheServices().mutex);
    if (!slot)
        slot = std::make_shared<Default>();
    return *slot;
}

template <typename T>
void Replace(std::shared_ptr<T>& slot, std::shared_ptr<T> service) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    if (slot)
        s.retired.push_back(std::move(slot));
    // A null service leaves the slot empty, and the next Get builds the default again.
    slot = std::move(service);
}

}  // namespace

// An unset LANG is replaced by an empty string because a string_view must not be built from null.
HeadlessSystemInfo::HeadlessSystemInfo()
    : HeadlessSystemInfo(LanguageFromLocale(std::getenv("LANG") ? std::getenv("LANG") : ""),
                         HostDescription(), QUILLMOOR_VERSION) {}

HeadlessSystemInfo::HeadlessSystemInfo(SystemLanguage language, std::string operatingSystem,
                                       std::string appVersion)
    : _language(language),
      _operatingSystem(std::move(operatingSystem)),
      _appVersion(std::move(appVersion)) {}

// For "zh_TW.UTF-8" the base is "zh_TW", the language "zh" and the territory "TW", giving
// ChineseTraditional.
SystemLanguage HeadlessSystemInfo::LanguageFromLocale(std::string_view locale) {
    // "language[_TERRITORY][.codeset][@modifier]"
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::string_view language = base.substr(0, base.find('_'));
    std::string_view territory =
        base.find('_') == std::string_view::npos ? "" : base.substr(base.find('_') + 1);
    std::string lower(language);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string region(territory);
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    // Only Chinese depends on the territory; a missing or unlisted one gives plain Chinese.
    if (lower == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") {
            return SystemLanguage::ChineseTraditional;
        }
        if (region == "CN" || region == "SG")
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    static constexpr std::pair<const char*, SystemLanguage> CODES[] = {
        {"en", SystemLanguage::English},    {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},   {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},
        {"vi", SystemLanguage::Vietnamese},
    };
    // The territory is ignored here, so "pt_BR" gives Portuguese. A code not in the table, such as
    // "c" from the "C" locale, ends as Unknown.
    for (const auto& [code, value] : CODES) {
        if (lower == code)
            return value;
    }
    return SystemLanguage::Unknown;
}

// Each side falls back on its own: 0 by 600 becomes DEFAULT_WIDTH by 600.
HeadlessScreen::HeadlessScreen(int width, int height)
    : _width(width > 0 ? width : DEFAULT_WIDTH), _height(height > 0 ? height : DEFAULT_HEIGHT) {}

IVibration& Platform::Vibration() {
    return Get<IVibration, HeadlessVibration>(TheServices().vibration);
}

const ISystemInfo& Platform::System() {
    return Get<ISystemInfo, HeadlessSystemInfo>(TheServices().system);
}

const IScreen& Platform::Screen() {
    return Get<IScreen, HeadlessScreen>(TheServices().screen);
}

void Platform::SetVibration(std::shared_ptr<IVibration> service) {
    Replace(TheServices().vibration, std::move(service));
}

void Platform::SetSystem(std::shared_ptr<ISystemInfo> service) {
    Replace(TheServices().system, std::move(service));
}

void Platform::SetScreen(std::shared_ptr<IScreen> service) {
    Replace(TheServices().screen, std::move(service));
}

const char* Platform::BuildVersion() {
    return QUILLMOOR_VERSION;
}

}  // namespace Engine

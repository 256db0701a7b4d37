// The device services the game asks of the platform: vibration, the system language, the
// operating-system description, the screen size and the application version. Each is an
// interface with a headless default, so tests and the desktop build run without a phone;
// a test or a presenter swaps in its own with the Set calls.
//
//   Engine::Platform::Vibration().Vibrate();
//   if (Engine::Platform::System().Language() == Engine::SystemLanguage::Korean) ...
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The languages the game tells apart; any other maps to Unknown.
enum class SystemLanguage {
    Unknown,
    English,
    Korean,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

enum class ScreenOrientation { Portrait, Landscape };

class IVibration {
public:
    virtual ~IVibration() = default;
    /// One short buzz of the device. May be called from any thread.
    virtual void Vibrate() = 0;
};

class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    virtual SystemLanguage Language() const = 0;
    /// Free text, as the device reports it (on Android: "Android OS 13 / API-33 (...)").
    virtual std::string OperatingSystem() const = 0;
    /// The application's version text, such as "0.1.0".
    virtual std::string AppVersion() const = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    /// Pixels; never 0.
    virtual int Width() const = 0;
    /// Pixels; never 0.
    virtual int Height() const = 0;
    ScreenOrientation Orientation() const {
        return Height() >= Width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
};

/// Headless vibration: no device, it counts the calls so tests can check them.
class HeadlessVibration final : public IVibration {
public:
    void Vibrate() override { _count.fetch_add(1, std::memory_order_relaxed); }
    int Count() const { return _count.load(std::memory_order_relaxed); }

private:
    std::atomic<int> _count{0};
};

/// Headless system information: the language from LANG, the host's kernel as the operating
/// system, and the version the build was made with.
class HeadlessSystemInfo final : public ISystemInfo {
public:
    HeadlessSystemInfo();
    HeadlessSystemInfo(SystemLanguage language, std::string operatingSystem,
                       std::string appVersion);

    SystemLanguage Language() const override { return _language; }
    std::string OperatingSystem() const override { return _operatingSystem; }
    std::string AppVersion() const override { return _appVersion; }

    /// Maps a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "C") to a language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

private:
    SystemLanguage _language;
    std::string _operatingSystem;
    std::string _appVersion;
};

/// A fixed virtual screen: 1080 x 1920 portrait unless told otherwise.
class HeadlessScreen final : public IScreen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    HeadlessScreen(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    int Width() const override { return _width; }
    int Height() const override { return _height; }

private:
    int _width;
    int _height;
};

class Platform {
public:
    /// The services in use. Any thread; the reference stays valid until the next Set of the
    /// same service, which happens at start-up or in a test, never during a frame.
    static IVibration& Vibration();
    static const ISystemInfo& System();
    static const IScreen& Screen();

    /// Replaces a service; nullptr restores the headless default.
    static void SetVibration(std::shared_ptr<IVibration> service);
    static void SetSystem(std::shared_ptr<ISystemInfo> service);
    static void SetScreen(std::shared_ptr<IScreen> service);

    /// The version text the build was made with (the project version).
    static const char* BuildVersion();
};

}  // namespace Engine

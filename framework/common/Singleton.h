// The framework's plain single instance of T, made with T's parameterless constructor on the
// first read and kept for the process. Readers are on the main thread; the first read is
// nevertheless safe from any thread, being a function-local static.
//
//   class AdjustManager : public Singleton<AdjustManager> { ... };
//   Singleton<AdjustManager>::Instance().Initialize();
#pragma once

namespace TamselFramework::Common {

template <typename T>
class Singleton {
public:
    /// The one instance; never null.
    static T& Instance() {
        // Never destroyed: objects that outlive static destruction may still reach it.
        static T* instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
};

}  // namespace TamselFramework::Common

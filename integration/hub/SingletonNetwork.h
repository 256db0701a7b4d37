// The holder of the real-time hub client: one T per process, made at the first read of
// Instance() (which may happen on the hub's thread; the function-local static makes that safe)
// and never released. T derives from it and has a public default constructor.
//
//   class RealTimeNetworkHandler : public Tamsel::Network::SingletonNetwork<RealTimeNetworkHandler>
#pragma once
#include "integration/hub/RealTimeNetworkBase.h"

namespace Tamsel::Network {

template <typename T>
class SingletonNetwork : public RealTime::Integration::RealTimeNetworkBase {
public:
    /// The single T; its Init() has run once before the first read returns.
    static T& Instance() {
        static T* const instance = Create();
        return *instance;
    }

protected:
    SingletonNetwork() = default;

    /// Called once on the new instance, after T is fully constructed.
    virtual void Init() {}
    /// Hook for derived classes; the holder never calls it.
    virtual void Release() {}

private:
    static T* Create() {
        T* instance = new T();
        static_cast<SingletonNetwork*>(instance)->Init();
        return instance;
    }
};

}  // namespace Tamsel::Network

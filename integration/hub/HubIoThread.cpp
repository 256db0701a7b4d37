#include "integration/hub/HubIoThread.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace Integration::Hub {

HubIoThread::HubIoThread() : _work(_io.get_executor()) {
    _thread = std::thread([this] {
        for (;;) {
            try {
                _io.run();
                return;
            } catch (const std::exception& e) {
                // A handler that throws must not end the network thread.
                Engine::Log::Exception(std::string("[ HubIoThread ] ") + e.what());
            }
        }
    });
}

HubIoThread::~HubIoThread() {
    _work.reset();
    _io.stop();
    if (_thread.joinable())
        _thread.join();
}

}  // namespace Integration::Hub

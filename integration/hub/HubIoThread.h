// The network thread of the hub client: one asio io_context run by one thread, started when
// made and ended (joined) when destroyed. Work still pending then is dropped, not run. Destroy
// it from another thread than its own.
#pragma once
#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <thread>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace Integration::Hub {

class HubIoThread {
public:
    HubIoThread();
    ~HubIoThread();
    HubIoThread(const HubIoThread&) = delete;
    HubIoThread& operator=(const HubIoThread&) = delete;

    boost::asio::any_io_executor Executor() { return _io.get_executor(); }
    bool IsCurrentThread() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    boost::asio::io_context _io{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> _work;
    std::thread _thread;
};

}  // namespace Integration::Hub

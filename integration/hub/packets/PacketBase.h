// A request the client sends to the hub and the answer it awaits. The method called is the
// packet's class name ("Join"). Send never fails: a transport error, the server's error or an
// answer that cannot be read is logged by the method's name and swallowed, and then the
// completion is not called.
#pragma once
#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "engine/Log.h"
#include "integration/hub/HubConnection.h"
#include "integration/hub/packets/ClassName.h"

namespace Network::RealTime::Packets {

template <typename Request, typename Response = void>
class PacketBase {
public:
    /// Receives the answer; nullopt when the server answered without a value.
    using Complete = std::function<void(const std::optional<Response>&)>;

    virtual ~PacketBase() = default;

    /// The hub method this packet calls: the packet's class name.
    virtual std::string MethodName() const { return ClassName(typeid(*this)); }
    /// Send always waits for the answer, whatever this says.
    virtual bool WaitForResponse() const { return true; }
    virtual void Update(const std::optional<Response>& response) { (void)response; }

    /// Calls the method with `request` and hands the answer to Receive.
    boost::asio::awaitable<void> Send(std::shared_ptr<::Integration::Hub::HubConnection> connection,
                                      Request request, Complete complete) {
        std::string failure;
        if (!connection) {
            failure = "there is no hub connection";
        } else {
            auto pending = connection->template Invoke<Response>(MethodName(), std::move(request));
            Engine::Result<std::optional<Response>> answer = co_await pending.Async();
            if (!answer) {
                failure = answer.Error();
            } else {
                try {
                    Receive(answer.Value(), complete);
                } catch (const std::exception& e) {
                    failure = e.what();
                } catch (...) {
                    failure = "the answer could not be handled";
                }
            }
        }
        if (!failure.empty())
            Failed(failure);
    }

    void Receive(const std::optional<Response>& response, const Complete& complete) {
        Update(response);
        if (complete)
            complete(response);
    }

    void Failed(const std::string& reason) {
        Engine::Log::Warning("[ " + MethodName() + " ] The call failed: " + reason);
    }
};

/// The base of a packet without an answer (PacketBase<T>); nothing derives from it.
template <typename T>
class PacketBase<T, void> {
public:
    virtual ~PacketBase() = default;
};

}  // namespace Network::RealTime::Packets

// How every client method makes its unary call. The request is written straight into the
// transport's buffer, the call runs through the channel's generic stub, and the answer is read
// from the received buffer by the client itself, so an answer that cannot be read is a failure
// (INTERNAL) and never an empty success. The blocking forms make the same call and wait for it
// on the calling thread.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <grpcpp/client_context.h>
#include <grpcpp/completion_queue.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/status.h>

#include "integration/rpc/CallOptions.h"
#include "integration/rpc/PendingCall.h"
#include "integration/rpc/RpcResult.h"

namespace Integration::detail {

/// Deadline and headers of `options` onto a fresh context.
grpc::Status PrepareContext(const CallOptions& options, grpc::ClientContext& context);

/// The failure of a client made without a channel.
grpc::Status NoChannelStatus();

/// The request's encoding in a transport buffer.
grpc::Status WriteRequest(const google::protobuf::Message& request, grpc::ByteBuffer& buffer);

/// Reads `buffer` into `response`; a missing or malformed payload is an INTERNAL status.
grpc::Status ReadResponse(grpc::ByteBuffer& buffer, google::protobuf::Message& response);

/// Drops a channel reference off the gRPC threads when it is the last one: a channel must not
/// be destroyed inside one of its own completion callbacks.
void ReleaseChannel(std::shared_ptr<grpc::ChannelInterface> channel);

template <typename Response>
class UnaryCallState final : public PendingCall<Response>::State {
public:
    std::unique_ptr<grpc::ClientContext> context = std::make_unique<grpc::ClientContext>();
    std::shared_ptr<grpc::ChannelInterface> channel;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
    CancellationToken::Registration cancel;
};

/// Starts the unary call of `path` ("/Service/Rpc") on `stub`, made over `channel`; the result
/// arrives through the PendingCall.
template <typename Response>
PendingCall<Response> StartUnaryCall(grpc::GenericStub* stub,
                                     std::shared_ptr<grpc::ChannelInterface> channel,
                                     const char* path, const google::protobuf::Message& request,
                                     const CallOptions& options) {
    if (stub == nullptr)
        return PendingCall<Response>::Completed(NoChannelStatus());
    auto state = std::make_shared<UnaryCallState<Response>>();
    PendingCall<Response> pending(state);
    grpc::Status ready = PrepareContext(options, *state->context);
    if (ready.ok())
        ready = WriteRequest(request, state->request);
    if (!ready.ok()) {
        state->Complete(std::move(ready));
        return pending;
    }
    state->channel = std::move(channel);
    grpc::ClientContext* context = state->context.get();
    // A token that has already fired cancels the call before it starts.
    state->cancel = options.CancellationToken.Register([context] { context->TryCancel(); });
    // The completion callback owns the state until the call has ended. It ends the call's own
    // hold on the channel before anyone learns of the result, so the caller, not a gRPC thread,
    // lets go of the channel last.
    stub->UnaryCall(context, path, grpc::StubOptions(), &state->request, &state->response,
                    [state](grpc::Status status) mutable {
                        state->cancel.Dispose();
                        std::optional<RpcResult<Response>> result;
                        if (!status.ok()) {
                            result.emplace(std::move(status));
                        } else {
                            Response response;
                            grpc::Status read = ReadResponse(state->response, response);
                            if (read.ok()) {
                                result.emplace(std::move(response));
                            } else {
                                result.emplace(std::move(read));
                            }
                        }
                        state->context.reset();
                        ReleaseChannel(std::move(state->channel));
                        state->Complete(std::move(*result));
                        state.reset();
                    });
    return pending;
}

/// The call of StartUnaryCall, waited for on the calling thread: it polls its own completion
/// queue, as a generated stub's blocking call does, so no other thread has to wake it.
template <typename Response>
RpcResult<Response> BlockingUnaryCall(grpc::GenericStub* stub,
                                      std::shared_ptr<grpc::ChannelInterface> channel,
                                      const char* path, const google::protobuf::Message& request,
                                      const CallOptions& options) {
    if (stub == nullptr)
        return NoChannelStatus();
    grpc::ClientContext context;
    grpc::ByteBuffer requestBuffer;
    grpc::Status ready = PrepareContext(options, context);
    if (ready.ok())
        ready = WriteRequest(request, requestBuffer);
    if (!ready.ok())
        return ready;
    grpc::ByteBuffer responseBuffer;
    grpc::Status status;
    {
        grpc::CompletionQueue queue;
        // A token that has already fired cancels the call before it starts.
        CancellationToken::Registration cancel =
            options.CancellationToken.Register([&context] { context.TryCancel(); });
        auto call = stub->PrepareUnaryCall(&context, path, requestBuffer, &queue);
        call->StartCall();
        call->Finish(&responseBuffer, &status, &queue);
        void* tag = nullptr;
        bool ok = false;
        while (queue.Next(&tag, &ok) && tag != &queue) {
        }
        // No canceller may reach the context once the call has ended.
        cancel.Dispose();
        queue.Shutdown();
        while (queue.Next(&tag, &ok)) {
        }
    }
    (void)channel;  // the client holds it for as long as the call runs on this thread
    if (!status.ok())
        return status;
    Response response;
    grpc::Status read = ReadResponse(responseBuffer, response);
    if (!read.ok())
        return read;
    return response;
}

}  // namespace Integration::detail

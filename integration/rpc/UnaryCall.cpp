/*
 * Supplies the steps that StartUnaryCall and BlockingUnaryCall share around a unary call.
 * PrepareContext and then WriteRequest run before it, and a failure in either ends the call
 * unsent; ReadResponse runs only after an OK status. ReleaseChannel serves the asynchronous form
 * alone, just before the result is published.
 */
#include "integration/rpc/UnaryCall.h"

#include <thread>

#include <grpcpp/support/proto_buffer_reader.h>
#include <grpcpp/support/proto_buffer_writer.h>

#include "engine/Log.h"

namespace Integration::detail {

grpc::Status PrepareContext(const CallOptions& options, grpc::ClientContext& context) {
    // Without a deadline the context keeps gRPC's default, which is to wait without limit.
    if (options.Deadline)
        context.set_deadline(*options.Deadline);
    return AddMetadata(options.Headers, context);
}

grpc::Status NoChannelStatus() {
    return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "the client has no channel");
}

void ReleaseChannel(std::shared_ptr<grpc::ChannelInterface> channel) {
    // Nobody else can take a new reference from a sole owner, so the count is reliable here.
    if (channel && channel.use_count() == 1) {
        // The reference moves into the thread, so the channel is destroyed there and not on the
        // calling thread.
        std::thread([last = std::move(channel)]() mutable { last.reset(); }).detach();
    }
}

grpc::Status WriteRequest(const google::protobuf::Message& request, grpc::ByteBuffer& buffer) {
    bool ownBuffer = false;
    grpc::Status status =
        grpc::GenericSerialize<grpc::ProtoBufferWriter, google::protobuf::Message>(request, &buffer,
                                                                                   &ownBuffer);
    if (!status.ok()) {
        return grpc::Status(grpc::StatusCode::INTERNAL,
                            "the " + request.GetTypeName() + " could not be written");
    }
    return status;
}

grpc::Status ReadResponse(grpc::ByteBuffer& buffer, google::protobuf::Message& response) {
    if (!buffer.Valid()) {
        std::string message = "the server sent no " + response.GetTypeName();
        Engine::Log::Error("[ Integration ] " + message);
        return grpc::Status(grpc::StatusCode::INTERNAL, message);
    }
    grpc::ProtoBufferReader reader(&buffer);
    if (!reader.status().ok() || !response.ParseFromZeroCopyStream(&reader)) {
        // A failed parse can leave some fields filled, so they are wiped before the error returns.
        response.Clear();
        std::string message = "malformed " + response.GetTypeName() + " in the response";
        Engine::Log::Error("[ Integration ] " + message);
        return grpc::Status(grpc::StatusCode::INTERNAL, message);
    }
    return grpc::Status::OK;
}

}  // namespace Integration::detail

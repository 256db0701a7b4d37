// Encoding and decoding of the login exchange, the one the game makes at every start.
#include <benchmark/benchmark.h>

#include "integration/wire/MessageRules.h"
#include "integration/wire/Messages.h"

namespace {

// The token is 900 of the 923 bytes of text set here, so it makes up nearly all of the encoded
// message.
Integration::MultiChannelLookUpLoginRequest LoginRequest() {
    Integration::MultiChannelLookUpLoginRequest request;
    request.set_projectcode("quillmoor");
    request.set_countrycode("KR");
    request.set_ostypecode("Android");
    request.set_appversion("1.4.2");
    request.set_firebasetoken(std::string(900, 'f'));  // an identity token is about a kilobyte
    return request;
}

// Mixes several kinds of field: numbers, strings, messages nested two deep, a repeated message and
// text outside ASCII.
Integration::MultiChannelLookUpLoginResponse LoginResponse() {
    Integration::MultiChannelLookUpLoginResponse response;
    response.set_resultcode(Integration::Values::ResultCodes::Success);
    response.set_serverutctime(1700000000000);
    response.set_clientutchour(9);
    Integration::ServerStatus* status = response.mutable_serverstatus();
    status->set_patchversion("1.4.2-p3");
    // A mutable_ accessor creates the submessage on first use and returns the same one afterwards,
    // so the two maintenance lines fill one message.
    status->mutable_maintenance()->set_noticemessage("점검 안내");
    status->mutable_maintenance()->mutable_maintenanceendtime()->set_seconds(1700003600);
    for (const char* kind : {"GS", "RE", "CDN"}) {
        Integration::ServerUrl* url = response.add_serverurls();
        url->set_servertypecode(kind);
        url->set_url(std::string(kind) + ".example.net:443");
    }
    response.set_countrycode("KR");
    response.set_serverregioncode("ASIA");
    response.set_channelnumber(3);
    response.set_jwt(std::string(600, 'j'));
    response.set_role("player");
    return response;
}

// The request is built once ahead of the loop, so only encoding is timed. The byte count comes
// from protobuf's own size of the message.
void BM_EncodeLoginRequest(benchmark::State& state) {
    const auto request = LoginRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(Integration::Encode(request));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(request.ByteSizeLong()));
}
BENCHMARK(BM_EncodeLoginRequest);

// The bytes are encoded once beforehand. The parsed message lives inside the loop body, so its
// destruction is timed along with the parse.
void BM_DecodeLoginResponse(benchmark::State& state) {
    const std::string bytes = Integration::Encode(LoginResponse());
    for (auto _ : state) {
        auto parsed = Integration::Parse<Integration::MultiChannelLookUpLoginResponse>(bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeLoginResponse);

// Sets no byte count, so it reports time without a rate.
void BM_EncodeLoginResponse(benchmark::State& state) {
    const auto response = LoginResponse();
    for (auto _ : state)
        benchmark::DoNotOptimize(Integration::Encode(response));
}
BENCHMARK(BM_EncodeLoginResponse);

// Hashes the same message that BM_EncodeLoginResponse encodes, so the two times can be set side by
// side.
void BM_HashLoginResponse(benchmark::State& state) {
    const auto response = LoginResponse();
    for (auto _ : state)
        benchmark::DoNotOptimize(Integration::GetHashCode(response));
}
BENCHMARK(BM_HashLoginResponse);

}  // namespace

// The hub records' MessagePack coding against msgpack-cxx used by hand for the same values, in
// the same run: a Join answer with a full game data (the largest record the hub sends) and a
// pushed event state (the most frequent one). The hand-written side packs the same bytes and
// reads the same fields, so the difference is what the record machinery costs.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "integration/hub/HubRecords.h"

namespace {

using namespace RealTime::Gateway::Shared;
using Packer = msgpack::packer<msgpack::sbuffer>;

// Builds two fixed sample records and runs each through two coders: the records' own MessagePack
// support and plain functions that pack and read the same fields by name. Encode first checks that
// both sides give identical bytes and refuses to time them otherwise, so the hand-written packers
// must follow the records' field order and number formats exactly. Decode gives both readers the
// same bytes, made by the records' side. The packers and readers handle complete values like these
// samples, in which every optional part is filled.
JoinResponse FullAnswer() {
    JoinResponse response;
    response.ResultCode = ResultCodes::Success;
    GameData& data = response.GameData.emplace();
    // The fraction of a second makes this the one sample date that needs the 8-byte timestamp; the
    // others are whole seconds and take 4 bytes.
    data.ServerUtcTime = DateTime::FromUnixSeconds(1700000000, 123000000);
    data.EventStatus.emplace();
    for (int i = 0; i < 20; ++i) {
        EventState state;
        state.EventCode = "EVENT_" + std::to_string(i);
        state.Active = i % 2 == 0;
        state.Value = i * 100;
        state.StartDateTime = DateTime::FromUnixSeconds(1700000000 + i);
        state.EndDateTime = DateTime::FromUnixSeconds(1800000000 + i);
        data.EventStatus->push_back(state);
    }
    data.Notices.emplace();
    for (int i = 0; i < 5; ++i) {
        Notice notice;
        notice.NoticeCode = i % 2 == 0 ? "Line" : "Popup";
        // In UTF-8 this is 22 bytes for 10 characters; the string lengths packed below count
        // bytes.
        notice.Description = "정기 점검 안내 " + std::to_string(i);
        notice.Active = true;
        data.Notices->push_back(notice);
    }
    SeasonRanking& season = data.SeasonRanking.emplace();
    season.Id = 7;
    season.SeasonName = "Season 7";
    season.SeasonRankingState = SeasonRankingStates::InProgress;
    for (int i = 0; i < 4; ++i) {
        SeasonRankingLeague league;
        league.Id = i;
        league.SeasonRankingLeagueState = SeasonRankingLeagueStates::InProgress;
        league.LeagueNumber = i + 1;
        league.StartDateTime = DateTime::FromUnixSeconds(1700000000);
        league.EndDateTime = DateTime::FromUnixSeconds(1701000000);
        // Pushed without an emplace, unlike the other lists: a new SeasonRanking already holds its
        // league list. ReadAnswer relies on the same thing.
        season.SeasonRankingLeagues->push_back(league);
    }
    season.StartDateTime = DateTime::FromUnixSeconds(1700000000);
    season.EndDateTime = DateTime::FromUnixSeconds(1701000000);
    season.LeagueSettleSecond = 86400;
    season.AfterShopSecond = 3600;
    data.GameContentBlockStates.emplace();
    for (int i = 0; i < 10; ++i) {
        GameContentBlockStateInfo block;
        block.Block = i == 3;
        block.ContentCode = "CONTENT_" + std::to_string(i);
        data.GameContentBlockStates->push_back(block);
    }
    return response;
}

// The small sample: one event with two whole-second dates an hour apart, so fixed costs weigh more
// here than in the join answer.
EventStateNotify PushedEvent() {
    EventStateNotify notify;
    EventState& state = notify.EventState.emplace();
    state.EventCode = "HOT_TIME";
    state.Active = true;
    state.Value = 2;
    state.StartDateTime = DateTime::FromUnixSeconds(1700000000);
    state.EndDateTime = DateTime::FromUnixSeconds(1700003600);
    return notify;
}

// ---- msgpack-cxx by hand -------------------------------------------------------------------

void Key(Packer& p, std::string_view key) {
    // A MessagePack string is a length header followed by the raw bytes, with no terminator. Both
    // calls must be given the same size, or whatever follows would be read from the wrong place.
    p.pack_str(static_cast<std::uint32_t>(key.size()));
    p.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
}

// Values are packed just like keys; the separate name only shows at the call which of the two is
// being written.
void Text(Packer& p, std::string_view text) {
    Key(p, text);
}

// Writes a MessagePack timestamp, extension type -1, in the shortest of its three forms that can
// hold the date. The choice has to match the records' coder, since a longer form of the same date
// would fail the byte comparison in Encode.
void Date(Packer& p, const DateTime& date) {
    char body[12];
    // Stores the lowest `bytes` bytes of value in big-endian order, filling from the back.
    // 1700000000 is 0x6553F100, so store(0, 1700000000, 4) leaves 65 53 F1 00 in body.
    auto store = [&](int at, std::uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) {
            body[at + i] = static_cast<char>(value & 0xFF);
            value >>= 8;
        }
    };
    // Four bytes hold unsigned seconds only, so this form needs a zero fraction and seconds from 0
    // to 4294967295.
    if (date.Nanoseconds == 0 && date.Seconds >= 0 && date.Seconds <= 0xFFFFFFFFLL) {
        store(0, static_cast<std::uint64_t>(date.Seconds), 4);
        p.pack_ext(4, -1);
        p.pack_ext_body(body, 4);
    } else if (date.Seconds >= 0 && (static_cast<std::uint64_t>(date.Seconds) >> 34) == 0) {
        // One 64-bit number with the nanoseconds in the upper 30 bits and the seconds in the lower
        // 34. A fraction below 1000000000 fits in 30 bits. The nanoseconds are widened before the
        // shift, as a 32-bit value cannot be shifted by 34.
        store(0,
              (static_cast<std::uint64_t>(date.Nanoseconds) << 34) |
                  static_cast<std::uint64_t>(date.Seconds),
              8);
        p.pack_ext(8, -1);
        p.pack_ext_body(body, 8);
    } else {
        // The long form covers dates before 1970 and seconds beyond 34 bits. Here the nanoseconds
        // come first, then the seconds as a 64-bit two's complement number.
        store(0, date.Nanoseconds, 4);
        store(4, static_cast<std::uint64_t>(date.Seconds), 8);
        p.pack_ext(12, -1);
        p.pack_ext_body(body, 12);
    }
}

// The map header promises five pairs, so exactly five keys with their values must follow. A field
// added here needs the count raised too, and a branch in ReadEvent.
void RawEvent(Packer& p, const EventState& e) {
    p.pack_map(5);
    Key(p, "EventCode");
    Text(p, e.EventCode);
    Key(p, "Active");
    p.pack(e.Active);
    Key(p, "Value");
    p.pack(e.Value);
    Key(p, "StartDateTime");
    Date(p, e.StartDateTime);
    Key(p, "EndDateTime");
    Date(p, e.EndDateTime);
}

// Enum values travel as names. The number is taken as an int so that the season's and the league's
// enums can share this function; any value without a case of its own, 1 included, becomes "Stop".
const char* SeasonStateName(int v) {
    switch (v) {
        case 0:
            return "None";
        case 2:
            return "InProgress";
        case 3:
            return "End";
        default:
            return "Stop";
    }
}

// Dereferences the game data, its lists and the season without testing them, so the answer must
// have them all filled, as FullAnswer does. The order of the keys is the records' order, not the
// order in which FullAnswer sets the fields: Notices comes before EventStatus here.
void RawAnswer(Packer& p, const JoinResponse& r) {
    p.pack_map(2);
    Key(p, "ResultCode");
    Text(p, r.ResultCode == ResultCodes::Success ? "Success" : "Abnormal");
    Key(p, "GameData");
    const GameData& d = *r.GameData;
    // Five pairs: server time, notices, events, season and block states. Nested maps and arrays
    // count as one value each, whatever their size.
    p.pack_map(5);
    Key(p, "ServerUtcTime");
    Date(p, d.ServerUtcTime);
    Key(p, "Notices");
    p.pack_array(static_cast<std::uint32_t>(d.Notices->size()));
    for (const Notice& n : *d.Notices) {
        p.pack_map(3);
        Key(p, "NoticeCode");
        Text(p, n.NoticeCode);
        Key(p, "Description");
        Text(p, n.Description);
        Key(p, "Active");
        p.pack(n.Active);
    }
    Key(p, "EventStatus");
    p.pack_array(static_cast<std::uint32_t>(d.EventStatus->size()));
    for (const EventState& e : *d.EventStatus)
        RawEvent(p, e);
    Key(p, "SeasonRanking");
    const SeasonRanking& s = *d.SeasonRanking;
    // Eight pairs, four of them after the league array, so the loop over the leagues must write
    // exactly as many maps as the array header announced.
    p.pack_map(8);
    Key(p, "Id");
    p.pack(s.Id);
    Key(p, "SeasonName");
    Text(p, s.SeasonName);
    Key(p, "SeasonRankingState");
    Text(p, SeasonStateName(static_cast<int>(s.SeasonRankingState)));
    Key(p, "SeasonRankingLeagues");
    p.pack_array(static_cast<std::uint32_t>(s.SeasonRankingLeagues->size()));
    for (const SeasonRankingLeague& l : *s.SeasonRankingLeagues) {
        // The league's own five pairs. Id, StartDateTime and EndDateTime also occur in the
        // season's map; the nesting alone tells them apart.
        p.pack_map(5);
        Key(p, "Id");
        p.pack(l.Id);
        Key(p, "SeasonRankingLeagueState");
        Text(p, SeasonStateName(static_cast<int>(l.SeasonRankingLeagueState)));
        Key(p, "LeagueNumber");
        p.pack(l.LeagueNumber);
        Key(p, "StartDateTime");
        Date(p, l.StartDateTime);
        Key(p, "EndDateTime");
        Date(p, l.EndDateTime);
    }
    Key(p, "StartDateTime");
    Date(p, s.StartDateTime);
    Key(p, "EndDateTime");
    Date(p, s.EndDateTime);
    Key(p, "LeagueSettleSecond");
    p.pack(s.LeagueSettleSecond);
    Key(p, "AfterShopSecond");
    p.pack(s.AfterShopSecond);
    Key(p, "GameContentBlockStates");
    p.pack_array(static_cast<std::uint32_t>(d.GameContentBlockStates->size()));
    for (const GameContentBlockStateInfo& b : *d.GameContentBlockStates) {
        p.pack_map(2);
        Key(p, "Block");
        p.pack(b.Block);
        Key(p, "ContentCode");
        Text(p, b.ContentCode);
    }
}

// Wraps the event in a map with one entry; the notification must hold an event.
void RawPushed(Packer& p, const EventStateNotify& n) {
    p.pack_map(1);
    Key(p, "EventState");
    RawEvent(p, *n.EventState);
}

// A view into the unpacked object without a copy, valid only while that object's memory lives.
// Readers that keep the text make a std::string of it. The object must be a string, as the union
// is read directly.
std::string_view Str(const msgpack::object& o) {
    return std::string_view(o.via.str.ptr, o.via.str.size);
}

// Reverses Date, telling the three layouts apart by the length of the body: 4, 8, or else 12
// bytes.
DateTime ReadDate(const msgpack::object& o) {
    const char* d = o.via.ext.data();
    // Reads a big-endian number. The cast to unsigned char matters where char is signed: the byte
    // F1 in 65 53 F1 00 would otherwise be extended with ones and overwrite the bytes already
    // read.
    auto load = [&](int at, int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | static_cast<unsigned char>(d[at + i]);
        return v;
    };
    switch (o.via.ext.size) {
        case 4:
            return DateTime{static_cast<std::int64_t>(load(0, 4)), 0};
        case 8: {
            std::uint64_t v = load(0, 8);
            // The mask keeps the lower 34 bits as seconds and the shift leaves the nanoseconds.
            // The sample's server time comes back as 1700000000 and 123000000.
            return DateTime{static_cast<std::int64_t>(v & 0x3FFFFFFFFULL),
                            static_cast<std::uint32_t>(v >> 34)};
        }
        default:
            // Seconds start at offset 4, behind the nanoseconds; the cast to a signed type brings
            // back negative values.
            return DateTime{static_cast<std::int64_t>(load(4, 8)),
                            static_cast<std::uint32_t>(load(0, 4))};
    }
}

// Calls f with the key and value of each pair, in the order they were packed. The object must be a
// map with string keys. An empty map makes no call.
template <typename F>
void EachEntry(const msgpack::object& map, F&& f) {
    for (std::uint32_t i = 0; i < map.via.map.size; ++i)
        f(Str(map.via.map.ptr[i].key), map.via.map.ptr[i].val);
}

// Fields are found by name, so their order does not matter, unknown keys are passed over and
// absent ones keep their defaults. Text is copied because the result outlives the unpacked object.
// as<> checks the type and range of a number and throws on a mismatch, while the boolean is read
// straight from the union.
EventState ReadEvent(const msgpack::object& o) {
    EventState e;
    EachEntry(o, [&](std::string_view k, const msgpack::object& v) {
        if (k == "EventCode")
            e.EventCode = std::string(Str(v));
        else if (k == "Active")
            e.Active = v.via.boolean;
        else if (k == "Value")
            e.Value = v.as<std::int32_t>();
        else if (k == "StartDateTime")
            e.StartDateTime = ReadDate(v);
        else if (k == "EndDateTime")
            e.EndDateTime = ReadDate(v);
    });
    return e;
}

// Turns a state's name back into its value. A name that is not listed gives None, whereas
// SeasonStateName falls back to "Stop" for an unlisted number.
SeasonRankingStates SeasonState(std::string_view name) {
    if (name == "InProgress")
        return SeasonRankingStates::InProgress;
    if (name == "End")
        return SeasonRankingStates::End;
    if (name == "Stop")
        return SeasonRankingStates::Stop;
    return SeasonRankingStates::None;
}

// Descends with one nested EachEntry per map level, k to k4 being the keys from the outside in.
// Every level fills its object through references captured from the level above, which hold
// because each callback runs before EachEntry returns.
JoinResponse ReadAnswer(const msgpack::object& o) {
    JoinResponse r;
    EachEntry(o, [&](std::string_view k, const msgpack::object& v) {
        if (k == "ResultCode") {
            r.ResultCode = Str(v) == "Success" ? ResultCodes::Success : ResultCodes::Abnormal;
        } else if (k == "GameData") {
            // Created first and filled in place, so the finished game data needs no copy. If the
            // key is absent, the optional stays empty.
            GameData& d = r.GameData.emplace();
            EachEntry(v, [&](std::string_view k2, const msgpack::object& v2) {
                if (k2 == "ServerUtcTime") {
                    d.ServerUtcTime = ReadDate(v2);
                } else if (k2 == "Notices") {
                    auto& list = d.Notices.emplace();
                    // The array's size is known up front, so the list allocates once and does not
                    // regrow while it is filled.
                    list.reserve(v2.via.array.size);
                    for (std::uint32_t i = 0; i < v2.via.array.size; ++i) {
                        // A fresh object for each element, so a field missing from one notice gets
                        // its default and not the previous notice's value. Moving it into the list
                        // below is fine for the same reason.
                        Notice n;
                        EachEntry(v2.via.array.ptr[i],
                                  [&](std::string_view k3, const msgpack::object& v3) {
                                      if (k3 == "NoticeCode")
                                          n.NoticeCode = std::string(Str(v3));
                                      else if (k3 == "Description")
                                          n.Description = std::string(Str(v3));
                                      else if (k3 == "Active")
                                          n.Active = v3.via.boolean;
                                  });
                        list.push_back(std::move(n));
                    }
                } else if (k2 == "EventStatus") {
                    auto& list = d.EventStatus.emplace();
                    list.reserve(v2.via.array.size);
                    for (std::uint32_t i = 0; i < v2.via.array.size; ++i)
                        list.push_back(ReadEvent(v2.via.array.ptr[i]));
                } else if (k2 == "SeasonRanking") {
                    SeasonRanking& s = d.SeasonRanking.emplace();
                    EachEntry(v2, [&](std::string_view k3, const msgpack::object& v3) {
                        if (k3 == "Id") {
                            s.Id = v3.as<std::int32_t>();
                        } else if (k3 == "SeasonName") {
                            s.SeasonName = std::string(Str(v3));
                        } else if (k3 == "SeasonRankingState") {
                            s.SeasonRankingState = SeasonState(Str(v3));
                        } else if (k3 == "SeasonRankingLeagues") {
                            // The list is used without an emplace, because a new SeasonRanking
                            // already holds one.
                            auto& leagues = *s.SeasonRankingLeagues;
                            leagues.reserve(v3.via.array.size);
                            for (std::uint32_t i = 0; i < v3.via.array.size; ++i) {
                                SeasonRankingLeague l;
                                // The league's state goes through SeasonState and is then cast to
                                // the league's own enum, so both enums must give the same number
                                // to the same state. RawAnswer depends on this as well when it
                                // names both with one function.
                                EachEntry(v3.via.array.ptr[i],
                                          [&](std::string_view k4, const msgpack::object& v4) {
                                              if (k4 == "Id")
                                                  l.Id = v4.as<std::int32_t>();
                                              else if (k4 == "SeasonRankingLeagueState")
                                                  l.SeasonRankingLeagueState =
                                                      static_cast<SeasonRankingLeagueStates>(
                                                          SeasonState(Str(v4)));
                                              else if (k4 == "LeagueNumber")
                                                  l.LeagueNumber = v4.as<std::int32_t>();
                                              else if (k4 == "StartDateTime")
                                                  l.StartDateTime = ReadDate(v4);
                                              else if (k4 == "EndDateTime")
                                                  l.EndDateTime = ReadDate(v4);
                                          });
                                leagues.push_back(l);
                            }
                        } else if (k3 == "StartDateTime") {
                            s.StartDateTime = ReadDate(v3);
                        } else if (k3 == "EndDateTime") {
                            s.EndDateTime = ReadDate(v3);
                        } else if (k3 == "LeagueSettleSecond") {
                            // The two durations are read as 64-bit numbers, unlike the ids and the
                            // league number, which are 32-bit.
                            s.LeagueSettleSecond = v3.as<std::int64_t>();
                        } else if (k3 == "AfterShopSecond") {
                            s.AfterShopSecond = v3.as<std::int64_t>();
                        }
                    });
                } else if (k2 == "GameContentBlockStates") {
                    auto& list = d.GameContentBlockStates.emplace();
                    list.reserve(v2.via.array.size);
                    for (std::uint32_t i = 0; i < v2.via.array.size; ++i) {
                        GameContentBlockStateInfo b;
                        EachEntry(v2.via.array.ptr[i],
                                  [&](std::string_view k3, const msgpack::object& v3) {
                                      if (k3 == "Block")
                                          b.Block = v3.via.boolean;
                                      else if (k3 == "ContentCode")
                                          b.ContentCode = std::string(Str(v3));
                                  });
                        list.push_back(std::move(b));
                    }
                }
            });
        }
    });
    return r;
}

// Without an EventState key the result's optional stays empty.
EventStateNotify ReadPushed(const msgpack::object& o) {
    EventStateNotify n;
    EachEntry(o, [&](std::string_view k, const msgpack::object& v) {
        if (k == "EventState")
            n.EventState = ReadEvent(v);
    });
    return n;
}

// ---- the benchmarks ------------------------------------------------------------------------

template <typename T>
std::string RecordBytes(const T& value) {
    // Packs through the record type's own MessagePack support. These bytes are the reference in
    // Encode and the input in Decode.
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return std::string(buffer.data(), buffer.size());
}

// Runs a hand-written packer on a fresh buffer. The size is passed on explicitly because the bytes
// may contain zeros: 1700000000 ends in one.
template <typename T, typename Raw>
std::string RawBytes(const T& value, Raw raw) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    raw(packer, value);
    return std::string(buffer.data(), buffer.size());
}

// Times one side of the encoding, picked by `records`. The comparison runs before the timed loop
// in both cases, so neither side's time includes it. On a difference the benchmark reports an
// error and returns without measuring.
template <typename T, typename Raw>
void Encode(benchmark::State& state, const T& value, Raw raw, bool records) {
    if (RecordBytes(value) != RawBytes(value, raw)) {
        state.SkipWithError("the hand-packed bytes differ from the records'");
        return;
    }
    msgpack::sbuffer buffer;
    for (auto _ : state) {
        // Clearing resets the length but keeps the memory, so after the first iterations neither
        // side pays for growing the buffer. It also means that the buffer holds a single record
        // after the loop, which the byte count below relies on.
        buffer.clear();
        if (records) {
            msgpack::pack(buffer, value);
        } else {
            Packer packer(buffer);
            raw(packer, value);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(buffer.size()));
}

// Times one side of the decoding. The input is packed once, outside the loop, and is the same for
// both sides.
template <typename T, typename Read>
void Decode(benchmark::State& state, const T& value, Read read, bool records) {
    const std::string bytes = RecordBytes(value);
    for (auto _ : state) {
        // Both sides pay for this step, so the difference between them comes from turning the
        // object tree into a T. The handle owns the memory the tree points into and must live
        // until the reading is done.
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
        if (records) {
            auto decoded = Integration::Hub::DecodeValue<T>(handle.get());
            benchmark::DoNotOptimize(decoded);
        } else {
            T decoded = read(handle.get());
            benchmark::DoNotOptimize(decoded);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

// The sample is built once, before Encode starts its loop, and the temporary lives until the call
// returns. The benchmarks below pass their samples in the same way; the last argument picks the
// side.
void BM_EncodeJoinAnswer_Records(benchmark::State& state) {
    Encode(state, FullAnswer(), RawAnswer, true);
}
void BM_EncodeJoinAnswer_ByHand(benchmark::State& state) {
    Encode(state, FullAnswer(), RawAnswer, false);
}
void BM_DecodeJoinAnswer_Records(benchmark::State& state) {
    Decode(state, FullAnswer(), ReadAnswer, true);
}
void BM_DecodeJoinAnswer_ByHand(benchmark::State& state) {
    Decode(state, FullAnswer(), ReadAnswer, false);
}
void BM_EncodePushedEvent_Records(benchmark::State& state) {
    Encode(state, PushedEvent(), RawPushed, true);
}
void BM_EncodePushedEvent_ByHand(benchmark::State& state) {
    Encode(state, PushedEvent(), RawPushed, false);
}
void BM_DecodePushedEvent_Records(benchmark::State& state) {
    Decode(state, PushedEvent(), ReadPushed, true);
}
void BM_DecodePushedEvent_ByHand(benchmark::State& state) {
    Decode(state, PushedEvent(), ReadPushed, false);
}

// Registered in pairs, so each record result is printed next to its hand-written counterpart.
BENCHMARK(BM_EncodeJoinAnswer_Records);
BENCHMARK(BM_EncodeJoinAnswer_ByHand);
BENCHMARK(BM_DecodeJoinAnswer_Records);
BENCHMARK(BM_DecodeJoinAnswer_ByHand);
BENCHMARK(BM_EncodePushedEvent_Records);
BENCHMARK(BM_EncodePushedEvent_ByHand);
BENCHMARK(BM_DecodePushedEvent_Records);
BENCHMARK(BM_DecodePushedEvent_ByHand);

}  // namespace
